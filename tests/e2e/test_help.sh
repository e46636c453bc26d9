# F1 on the menu bar opens the menu help over the main screen; Esc puts the
# screen back as it was.
source "$(dirname "$0")/lib.sh"

start_at_main_screen

keys F1
wait_for "the help page" row_contains 6 "► Help ◄"
row_contains 2 "ESC=CONTINUE" || fail "the bar does not offer ESC=CONTINUE during help"
row_contains 8 "Select a directory and/or file for text evalua-" || fail "the menu help text is missing"
row_contains 18 "ESCAPE    Continue operation or quit program" || fail "the key list is missing"

keys Escape
wait_for "the main screen after help" screen_equals "$MAIN_SCREEN"
expect_attributes 2 8 "fg=15 bg=6 bold=0 blink=0 reverse=0" "the highlighted FILE OPTIONS item"

pass
