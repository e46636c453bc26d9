# A pane smaller than 80 x 25 shows a one-line request to enlarge it with the
# current size; growing the pane to 80 x 25
# brings the main screen back, and a larger pane keeps it at the top left.
source "$(dirname "$0")/lib.sh"

MAIN_SCREEN="$WORK/main-screen.txt"
write_main_screen "$MAIN_SCREEN"
start_lexoma 70 20

wait_for "the request to enlarge" row_contains 1 "80 x 25 (now 70 x 20)"
row_contains 1 "enlarge" || fail "the request does not ask to enlarge the terminal"
[[ -z "$(screen_text | sed 1d | tr -d ' \n')" ]] || fail "more than the request is on the screen"

tmx resize-window -x 80 -y 25
wait_for "the main screen after the resize" screen_equals "$MAIN_SCREEN"

tmx resize-window -x 100 -y 30
wider() {
    [[ $(tmx display -p '#{pane_width}x#{pane_height}') == 100x30 ]] &&
        [[ "$(screen_text | head -25 | sed 's/^\(.\{80\}\).*/\1/; s/ *$//')" == "$(sed 's/ *$//' "$MAIN_SCREEN")" ]] &&
        [[ -z "$(screen_text | sed 's/^.\{80\}//' | tr -d ' \n')" ]] &&
        [[ -z "$(screen_text | sed 1,25d | tr -d ' \n')" ]]
}
wait_for "the main screen at the top left of a larger pane" wider

tmx resize-window -x 79 -y 25
wait_for "the request at 79 x 25" row_contains 1 "(now 79 x 25)"
tmx resize-window -x 80 -y 25
wait_for "the main screen once more" screen_equals "$MAIN_SCREEN"

pass
