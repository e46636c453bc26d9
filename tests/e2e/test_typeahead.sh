# Input arriving faster than the screen is drawn: a held arrow key (200 Right
# keys at once) in the file list, a block of text pasted into the directory
# field, and Esc followed at once by another key. No key is lost and each
# takes effect in order.
source "$(dirname "$0")/lib.sh"

TEXTS="$WORK/texts"
rm -f "$TEXTS"/*.txt
for i in $(seq -w 0 299); do
    printf 'File %s. A short text.\n' "$i" >"$TEXTS/f$i.txt"
done
DEEP="$TEXTS/a-directory-with-a-rather-long-name/and another level, with spaces/and-a-third-one-to-pass-the-field"
mkdir -p "$DEEP"
printf 'Deep down. A short text.\n' >"$DEEP/deep.txt"

lexoma_cwd() {
    readlink "/proc/$(lexoma_pid)/cwd"
}

start_lexoma
wait_for "the main screen" row_contains 24 "Current File : $TEXTS/*.*"

# 200 Right keys, sent in one go, from the first name: the 201st is chosen.
keys Enter
wait_for "the FILE OPTIONS pull-down" row_contains 5 " CHANGE DIRECTORY "
keys Down Enter
wait_for "the file list" row_contains 5 " Select Document File "
keys -N 200 Right
keys Enter
wait_for "f200.txt chosen" row_contains 24 "Current File : $TEXTS/f200.txt"

# Held keys in every direction, the list scrolling under them: from the
# first name, 7 Right, 12 lines down, 5 up and one Left, four names to a
# line, is f034.txt.
keys Enter
wait_for "the file list again" row_contains 5 " Select Document File "
keys -N 7 Right
keys -N 12 Down
keys -N 5 Up
keys Left Enter
wait_for "f034.txt chosen" row_contains 24 "Current File : $TEXTS/f034.txt"

# A path pasted into the emptied directory field, longer than the field.
keys Up Enter
wait_for "the directory box" row_contains 11 "Enter directory path and press"
keys C-End
tmx set-buffer -- "$DEEP"
tmx paste-buffer
keys Enter
wait_for "the deep directory on the status line" row_contains 24 "pass-the-field/*.*"
[[ $(lexoma_cwd) == "$DEEP" ]] || fail "Lexoma is in $(lexoma_cwd), not in the pasted path"

# Esc and the next key arriving together: the pull-down closes, the bar moves
# to EVALUATE and opens its pull-down.
keys Escape Right Enter
wait_for "the EVALUATE pull-down" row_contains 5 " READING EASE "
# Esc and F1 together: the pull-down closes and the help page opens.
keys Escape F1
wait_for "the help page" row_contains 6 " Help "
keys Escape
wait_for "the help page to close" row_lacks 6 " Help "
quit_from_bar

pass
