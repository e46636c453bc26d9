# A resize while a dialog, the file list, the viewer, a report or the help
# page is open: a larger pane shows the same picture at its top left, a pane
# too small shows the request to enlarge it, and back at 80 x 25 the picture
# is exactly as it was, cursor included, with the dialog still working.
source "$(dirname "$0")/lib.sh"

# First in the list, and long enough to be rated.
for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
    echo "The fox ran into the wood and hid under an old tree."
done >"$WORK/texts/a-story.txt"

BEFORE="$WORK/before.txt"

# The first 80 columns of the first 25 rows read as the picture, and the rest
# of the pane is blank.
larger_shows() {
    [[ $(tmx display -p '#{pane_width}x#{pane_height}') == 100x30 ]] &&
        [[ "$(screen_text | head -25 | sed 's/^\(.\{80\}\).*/\1/; s/ *$//')" == "$(sed 's/ *$//' "$BEFORE")" ]] &&
        [[ -z "$(screen_text | head -25 | sed 's/^.\{80\}//' | tr -d ' \n')" ]] &&
        [[ -z "$(screen_text | sed 1,25d | tr -d ' \n')" ]]
}

cursor_state() {
    read -r x y flag _ <<<"$(pane_state)"
    echo "$x $y $flag"
}

# resize_round WHAT: larger, too small, and back to 80 x 25.
resize_round() {
    local what=$1
    screen_text >"$BEFORE"
    local cursor
    cursor=$(cursor_state)
    tmx resize-window -x 100 -y 30
    wait_for "$what in a larger pane" larger_shows
    tmx resize-window -x 60 -y 20
    wait_for "$what: the request to enlarge" row_contains 1 "(now 60 x 20)"
    tmx resize-window -x 80 -y 25
    wait_for "$what redrawn at 80 x 25" screen_equals "$BEFORE"
    wait_for "$what: the cursor as before ($cursor)" [ "$(cursor_state)" == "$cursor" ]
}

start_at_main_screen
resize_round "the main screen"

# The pull-down, then the directory box with the cursor in its field.
keys Enter
wait_for "the FILE OPTIONS pull-down" row_contains 5 " CHANGE DIRECTORY "
resize_round "the pull-down"
keys Enter
wait_for "the directory box" row_contains 11 "Enter directory path and press"
keys Left Left
resize_round "the directory box"
keys Escape
wait_for "the directory box to close" row_lacks 11 "Enter directory path"

# The file list, with the highlight moved.
keys Down Enter
wait_for "the file list" row_contains 5 " Select Document File "
keys Right
resize_round "the file list"
keys Left Enter
wait_for "a-story.txt chosen" row_contains 24 "Current File : $WORK/texts/a-story.txt"

# The viewer at its prompt.
keys Down Enter
wait_for "the viewer" row_contains 5 "Evaluation Sample of"
resize_round "the viewer"
keys Escape
wait_for "the viewer to close" row_lacks 5 "Evaluation Sample of"

# A report, and the help page over it.
keys Escape
wait_for "the pull-down to close" row_lacks 7 " VIEW FILE "
keys Right Enter
wait_for "the EVALUATE pull-down" row_contains 5 " READING EASE "
keys Enter
wait_for "the report" row_contains 6 "a-story.txt Rudolf Flesh Reading Ease"
resize_round "the report"
keys F1
wait_for "the help page" row_contains 6 " Help "
resize_round "the help page"
keys Escape
wait_for "the help page to close" row_lacks 6 " Help "
keys Escape
wait_for "the report to close" row_lacks 6 "Rudolf Flesh"

# A message box, and the quit question.
keys Escape
wait_for "the pull-down to close" row_lacks 5 " READING EASE "
keys Left Enter
wait_for "the FILE OPTIONS pull-down" row_contains 5 " CHANGE DIRECTORY "
keys Enter
wait_for "the directory box" row_contains 11 "Enter directory path and press"
keys C-End
keys -l nowhere
keys Enter
wait_for "the message box" row_contains 13 "Invalid Path!"
resize_round "a message box"
keys Escape
wait_for "the message box to close" row_lacks 13 "Invalid Path!"
keys Escape
wait_for "the pull-down to close" row_lacks 5 " CHANGE DIRECTORY "
keys Escape
wait_for "the quit question" row_contains 10 "Do you want to quit Lexoma?"
resize_round "the quit question"

# The dialog still answers.
keys y
wait_for "Lexoma to end" lexoma_ended
[[ $(exit_status) == 0 ]] || fail "exit status $(exit_status)"
expect_sane_terminal

pass
