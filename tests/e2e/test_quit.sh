# Esc on the bar asks the quit question: N goes back to the bar, an unknown
# key sequence ending in "y" is no answer, Y ends Lexoma with the closing
# panel, the prompt on row 21, exit status 0 and a terminal in normal mode.
source "$(dirname "$0")/lib.sh"

start_at_main_screen

question() {
    row_contains 10 "Do you want to quit Lexoma?"
}

keys Escape
wait_for "the quit question" question
row_contains 12 "[Y]/[N]" || fail "the answer line is missing"
expect_attributes 2 53 "fg=15 bg=6 bold=0 blink=0 reverse=0" "the highlighted ESC=QUIT item"

keys n
wait_for "the main screen after N" screen_equals "$MAIN_SCREEN"
expect_attributes 2 8 "fg=15 bg=6 bold=0 blink=0 reverse=0" "FILE OPTIONS highlighted again"
expect_attributes 2 53 "fg=11 bg=4 bold=0 blink=0 reverse=0" "ESC=QUIT no longer highlighted"

keys Escape
wait_for "the quit question again" question
# ESC [ 9 9 y is no key the terminal knows: it must not pass for Y. The
# question only beeps; a lone Esc then still answers it.
raw_keys 1b 5b 39 39 79
keys Escape
wait_for "the main screen after Esc" screen_equals "$MAIN_SCREEN"
lexoma_ended && fail "an unknown key sequence answered the quit question"

keys Escape
wait_for "the quit question a third time" question
keys y
wait_for "Lexoma to end" lexoma_ended
wait_for "the prompt" row_contains 21 '$ '

[[ $(exit_status) == 0 ]] || fail "exit status $(exit_status), expected 0"
expect_sane_terminal

closing_panel() {
    row_contains 4 "╔═══════════════════════════════════════╗" &&
        row_contains 8 "║ │               Lexoma              │ ║" &&
        row_contains 10 "Version 1.0" &&
        row_contains 19 "╚═══════════════════════════════════════╝"
}
closing_panel || fail "the closing panel is not on the normal screen"
for row in 1 2 3 20 22 23 24 25; do
    [[ -z "$(screen_row "$row" | tr -d ' ')" ]] || fail "row $row is not blank after Lexoma"
done
[[ $(screen_row 21 | sed 's/ *$//') == '$' ]] || fail "the prompt is not at column 1 of row 21"
read -r cursor_x cursor_y cursor_flag alternate_on _ <<<"$(pane_state)"
[[ "$cursor_x $cursor_y" == "2 20" ]] || fail "cursor at $cursor_x,$cursor_y after the prompt"
[[ $cursor_flag == 1 ]] || fail "the cursor is hidden after Lexoma"
[[ $alternate_on == 0 ]] || fail "the terminal is left on the alternate screen"
expect_attributes 8 37 "fg=11 bg=4 bold=0 blink=0 reverse=0" "Lexoma on the closing panel"
expect_attributes 21 1 "fg=default bg=default bold=0 blink=0 reverse=0" "the prompt"

pass
