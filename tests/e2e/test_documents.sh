# Choosing and viewing documents in a real terminal: the file list and its
# highlight, the chosen path on the status line, the viewer's lines, a change
# of directory into a subdirectory and back, and a file name that holds
# escape sequences and still leaves the screen and the terminal intact.
source "$(dirname "$0")/lib.sh"

TEXTS="$WORK/texts"
cat >"$TEXTS/alpha.txt" <<'EOF'
First line of the alpha text.
Second line, a little longer than the first one.
Third.
EOF
printf 'Crafted name.\n' >"$TEXTS/"$'\e[2J\e[31mred.txt'
printf 'MZ' >"$TEXTS/program.exe"
mkdir "$TEXTS/letters"
printf 'A memo in a subdirectory.\n' >"$TEXTS/letters/memo.txt"

LIST_COLOURS="fg=4 bg=7 bold=0 blink=0 reverse=0"
HIGHLIGHT_COLOURS="fg=7 bg=4 bold=0 blink=0 reverse=0"

status_shows() {
    row_contains 24 "Current File : $1"
}

# The frames of the main screen are whole: nothing cleared or overwrote them.
frames_intact() {
    [[ $(screen_row 1) == "┌$(printf '─%.0s' {1..78})┐" ]] &&
        [[ $(screen_row 25) == "└$(printf '─%.0s' {1..78})┘" ]] &&
        row_contains 2 "FILE OPTIONS" && row_contains 22 "└"
}

cursor_shown() {
    read -r _ _ flag _ _ <<<"$(pane_state)"
    [[ $flag == 1 ]]
}

cursor_hidden() {
    ! cursor_shown
}

# From the main screen's bar: open FILE OPTIONS.
open_file_options() {
    keys Enter
    wait_for "the FILE OPTIONS menu" row_contains 5 " CHANGE DIRECTORY "
}

start_at_main_screen
open_file_options

# SELECT FILE: the sorted list, excluded and hidden names left out.
keys Down Enter
wait_for "the file list" row_contains 5 " Select Document File "
row_contains 6 "?[2J?[31mre~   alpha.txt      garden.txt     notes.txt" ||
    fail "the list row reads: $(screen_row 6)"
row_lacks 6 "program.exe" || fail "an excluded file is listed"
row_lacks 7 "letters" || fail "a directory is listed"
frames_intact || fail "the escape sequences of a name reached the terminal"
expect_attributes 6 12 "$HIGHLIGHT_COLOURS" "the first name, highlighted"
expect_attributes 6 27 "$LIST_COLOURS" "the second name"

keys Right
wait_for "the highlight on alpha.txt" [ "$(attributes_at 6 27)" == "$HIGHLIGHT_COLOURS" ]
expect_attributes 6 12 "$LIST_COLOURS" "the first name after Right"
keys Right Left Right
wait_for "the highlight on garden.txt" [ "$(attributes_at 6 42)" == "$HIGHLIGHT_COLOURS" ]
keys Enter
wait_for "garden.txt on the status line" status_shows "$TEXTS/garden.txt"
row_lacks 5 "Select Document File" || fail "the list stayed on the screen"

# VIEW FILE: the document's lines under its title.
keys Down Enter
wait_for "the viewer" row_contains 5 "Evaluation Sample of $TEXTS/garden.txt"
row_contains 6 "The garden was quiet in the early morning. A thrush sang on the wall." ||
    fail "first viewer line: $(screen_row 6)"
row_contains 7 "We walked along the path and talked about the day ahead." ||
    fail "second viewer line: $(screen_row 7)"
row_contains 2 " ESC=CONTINUE " || fail "no ESC=CONTINUE while the viewer waits"
keys Escape
wait_for "the viewer to close" row_lacks 5 "Evaluation Sample of"

# CHANGE DIRECTORY into the subdirectory, with the cursor in the field.
keys Up Up Enter
wait_for "the directory box" row_contains 11 "Enter directory path and press"
row_contains 14 "$TEXTS/" || fail "the field reads: $(screen_row 14)"
wait_for "the cursor in the field" cursor_shown
read -r cursor_x cursor_y _ _ _ <<<"$(pane_state)"
expected_x=$((10 + ${#TEXTS} + 1))
[[ $cursor_x == "$expected_x" && $cursor_y == 13 ]] ||
    fail "cursor at $cursor_x,$cursor_y, expected $expected_x,13"
keys -l letters
keys Enter
wait_for "the subdirectory on the status line" status_shows "$TEXTS/letters/*.*"
wait_for "the cursor hidden again" cursor_hidden

# The chosen document stays chosen; the list shows the new directory.
keys Down Enter
wait_for "the list of the subdirectory" row_contains 6 "memo.txt"
keys Escape
wait_for "the list to close" row_lacks 5 "Select Document File"

# And back up with a relative path.
keys Up Enter
wait_for "the directory box" row_contains 11 "Enter directory path and press"
keys C-End
keys -l ..
keys Enter
wait_for "the parent on the status line" status_shows "$TEXTS/*.*"

# Choosing the crafted name: shown as glyphs on the status line, in the
# viewer's title, and the screen stays whole.
keys Down Enter
wait_for "the file list" row_contains 5 " Select Document File "
keys Enter
wait_for "the crafted name on the status line" status_shows "$TEXTS/?[2J?[31mred.txt"
frames_intact || fail "the crafted name disturbed the screen"
keys Down Enter
wait_for "the viewer of the crafted file" row_contains 5 "Evaluation Sample of $TEXTS/?[2J?[31mred.txt"
row_contains 6 "Crafted name." || fail "viewer line: $(screen_row 6)"
frames_intact || fail "the crafted name in the title disturbed the screen"
keys Escape
wait_for "the viewer to close" row_lacks 5 "Evaluation Sample of"

# Leave: the terminal is in its normal state afterwards.
keys Escape
wait_for "the bar" row_contains 2 " ESC=QUIT "
quit_from_bar

pass
