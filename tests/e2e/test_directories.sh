# Current directories the system cannot name in one call: one removed before
# Lexoma started, which gives way to its nearest existing parent along $PWD,
# and one deeper than the longest path the system takes (PATH_MAX), which
# lists, opens, and is left and entered again like any other.
source "$(dirname "$0")/lib.sh"

TEXTS="$WORK/texts"

status_shows() {
    row_contains 24 "Current File : $1"
}
# The status line shows the end of a long path.
status_ends_with() {
    row_contains 24 "$1│"
}
open_file_options() {
    keys Enter
    wait_for "the FILE OPTIONS menu" row_contains 5 " CHANGE DIRECTORY "
}
# From the open FILE OPTIONS menu with CHANGE DIRECTORY highlighted: a new
# text for the field (none: the field as it stands), then Enter.
change_directory() {
    keys Enter
    wait_for "the directory box" row_contains 11 "Enter directory path and press"
    if [[ -n $1 ]]; then
        keys C-End
        keys -l "$1"
    fi
    keys Enter
    wait_for "the directory box to close" row_lacks 11 "Enter directory path and press"
}
no_message() {
    row_lacks 13 "Invalid Path!" && row_lacks 13 "Access denied"
}

# Removed: the shell still names it in $PWD.
next_scenario removed
mkdir -p "$TEXTS/kept/gone"
cat >"$WORK/removed.sh" <<SCRIPT
#!/bin/bash
cd "$TEXTS/kept/gone" && rmdir "$TEXTS/kept/gone" || exit 1
export PWD
exec "$WORK/run.sh"
SCRIPT
chmod +x "$WORK/removed.sh"
LAUNCH="$WORK/removed.sh"
start_lexoma
wait_for "the nearest existing parent on the status line" status_shows "$TEXTS/kept/*.*"
keys Escape
wait_for "the quit question" row_contains 10 "Do you want to quit Lexoma?"
keys y
wait_for "Lexoma to end" lexoma_ended

# Deep: 24 names of 200 characters under texts/, then "bottom".
next_scenario deep
name=$(printf 'd%.0s' {1..200})
cat >"$WORK/deep.sh" <<SCRIPT
#!/bin/bash
for level in \$(seq 24); do
    mkdir -p "$name" && cd -P "$name" || exit 1
done
mkdir -p bottom && cd -P bottom || exit 1
printf 'The first line at the bottom of the deep tree.\nThe second line.\n' >deep.txt
exec "$WORK/run.sh"
SCRIPT
chmod +x "$WORK/deep.sh"
LAUNCH="$WORK/deep.sh"
start_lexoma
wait_for "the deep directory on the status line" status_ends_with "/bottom/*.*"

# It lists and opens.
open_file_options
keys Down Enter
wait_for "the list of the deep directory" row_contains 6 "deep.txt"
keys Enter
wait_for "the document on the status line" status_ends_with "/bottom/deep.txt"
keys Down Enter
wait_for "the viewer" row_contains 6 "The first line at the bottom of the deep tree."
keys Escape
wait_for "the viewer to close" row_lacks 6 "The first line at the bottom"

# It is entered again by its whole path, left for its parent and entered
# once more by its name.
keys Up Up
change_directory ""
no_message || fail "the deep directory cannot be entered again: $(screen_row 13)"
wait_for "the deep directory after entering it again" status_ends_with "/bottom/*.*"
change_directory ".."
no_message || fail "the parent of the deep directory: $(screen_row 13)"
wait_for "the parent on the status line" status_ends_with "ddd/*.*"
change_directory "bottom"
no_message || fail "the deep directory by its name: $(screen_row 13)"
wait_for "the deep directory by its name" status_ends_with "/bottom/*.*"

keys Escape
wait_for "the bar" row_contains 2 " ESC=QUIT "
quit_from_bar

pass
