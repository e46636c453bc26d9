# Without a UTF-8 locale the frames come from the terminal's line-drawing set
# and nothing else leaves the ASCII range: on the main screen and in the
# closing panel left after quitting.
source "$(dirname "$0")/lib.sh"

start_lexoma 80 25 LANG=C

# tmux keeps line-drawing cells as the VT100 letters that name them.
top_row() {
    [[ $(screen_row 1) == "l$(printf 'q%.0s' {1..78})k" ]]
}
wait_for "the menu bar frame in line-drawing letters" top_row
row_contains 2 "x      FILE OPTIONS   EVALUATE       F1=HELP        ESC=QUIT" ||
    fail "the menu bar"
row_contains 9 "mvvvnvvvvnvvvvn" || fail "the ruler"
tmx capture-pane -p -e | head -1 | grep -q $'\x0e''lqqq' ||
    fail "the frame is not drawn in the terminal's line-drawing set"
all_ascii() {
    ! screen_text | LC_ALL=C grep -q '[^ -~]'
}
all_ascii || fail "bytes outside ASCII on the screen"

keys F1
wait_for "the help page" row_contains 6 "Help"
all_ascii || fail "bytes outside ASCII on the help page"
keys Escape
wait_for "the bar after help" top_row
keys Escape
wait_for "the quit question" row_contains 10 "Do you want to quit Lexoma?"
keys y
wait_for "Lexoma to end" lexoma_ended
wait_for "the prompt" row_contains 21 '$ '
[[ $(exit_status) == 0 ]] || fail "exit status $(exit_status)"
# The double frame drawn with the single pieces.
row_contains 4 "                  l$(printf 'q%.0s' {1..39})k" || fail "the closing panel's frame"
row_contains 8 "x x               Lexoma              x x" || fail "the closing panel's name"
all_ascii || fail "bytes outside ASCII in the closing panel"
expect_sane_terminal

pass
