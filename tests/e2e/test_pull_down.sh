# Down on the bar opens the FILE OPTIONS pull-down; Esc closes it and leaves
# the main screen as it was.
source "$(dirname "$0")/lib.sh"

start_at_main_screen

keys Down
wait_for "the FILE OPTIONS pull-down" row_contains 5 "│ CHANGE DIRECTORY │"
row_contains 6 "│ SELECT FILE      │" || fail "SELECT FILE is missing"
row_contains 7 "│ VIEW FILE        │" || fail "VIEW FILE is missing"
row_contains 2 "ESC=CONTINUE" || fail "the bar does not offer ESC=CONTINUE in the pull-down"

keys Escape
wait_for "the main screen after the pull-down" screen_equals "$MAIN_SCREEN"

pass
