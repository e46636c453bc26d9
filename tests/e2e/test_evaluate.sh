#!/bin/bash
# Rates samples/dialogue.txt on all three scales in the real program inside
# tmux and reads the report off the screen: file name and title, category and
# label, the bar's length and the remark lines, then the blank fields after.
# Usage: test_evaluate.sh <path-to-lexoma> <source-dir>
set -u
export LC_ALL=C.UTF-8
lexoma=$(realpath "$1")
source_dir=$(realpath "$2")
socket="lexoma-evaluate-$$"
status_file=$(mktemp)
tmx() { tmux -L "$socket" "$@"; }
cleanup() {
    tmx kill-server >/dev/null 2>&1
    rm -f "$status_file"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

screen() { tmx capture-pane -p -N; }
# Row r (1-based), columns a to b, as the terminal shows them.
cells() {
    local row
    row=$(screen | sed -n "${1}p")
    printf '%s' "${row:$(($2 - 1)):$(($3 - $2 + 1))}"
}
wait_for() {
    local deadline=$((SECONDS + 5))
    until screen | grep -qF -- "$1"; do
        if ((SECONDS >= deadline)); then
            echo "timed out waiting for: $1"
            screen
            exit 1
        fi
        sleep 0.02
    done
}
wait_gone() {
    local deadline=$((SECONDS + 5))
    while screen | grep -qF -- "$1"; do
        if ((SECONDS >= deadline)); then
            echo "timed out waiting for the end of: $1"
            screen
            exit 1
        fi
        sleep 0.02
    done
}
trim() { sed 's/ *$//'; }

# Checks the report on screen against the expected name line, category line,
# bar length and remark lines (trailing spaces aside).
check_report() {
    local title=$1 rating=$2 bar=$3
    shift 3
    local shown
    shown=$(cells 6 29 79 | trim)
    [[ $shown == "dialogue.txt $title" ]] || fail "row 6: '$shown'"
    shown=$(cells 7 29 79 | trim)
    [[ $shown == "$rating" ]] || fail "row 7: '$shown'"
    local row10 blocks
    row10=$(cells 10 15 79 | trim)
    blocks=${row10//[^█]/}
    [[ ${#blocks} -eq $bar && ${#row10} -eq $bar ]] || fail "bar of ${#blocks} cells: '$row10'"
    local row=14 line
    for line in "$@" ""; do
        shown=$(cells $row 7 74 | trim)
        [[ $shown == "$line" ]] || fail "row $row: '$shown', expected '$line'"
        row=$((row + 1))
        ((row <= 20)) || break
    done
    [[ $(cells 2 52 65) == " ESC=CONTINUE " ]] || fail "no ESC=CONTINUE while the report waits"
}

cd "$source_dir/samples" || exit 1
# The exit status goes to a file: tmux does not always report a dead pane's.
: >"$status_file"
tmx -f /dev/null new-session -d -x 80 -y 25 -e TERM=tmux-256color -e LANG=C.UTF-8 \
    "'$lexoma'; echo \$? >'$status_file'; sleep 60"
wait_for "FILE OPTIONS"

# SELECT FILE, then the second name of the list.
tmx send-keys Down Down Enter
wait_for "Select Document File"
tmx send-keys Right Enter
wait_for "dialogue.txt  "
wait_gone "Select Document File"
tmx send-keys Escape
wait_gone "ESC=CONTINUE"
tmx send-keys Right Enter
wait_for "READING EASE"

tmx send-keys Enter
wait_for "Rudolf Flesh Reading Ease"
check_report "Rudolf Flesh Reading Ease" "Very Easy...Comic Book Level" 47 \
    "   The 100 word sample contained 15 sentences and 116 syllables," \
    "averaging 6 words per sentence.  It is rated Very Easy in an eight" \
    "element range from Very Easy to Ultra Difficult.  It falls into the" \
    "category of material written at the Comic Book Level.  To target" \
    "an audience of greater sophistication, compound sentences and use" \
    "complex words with more syllables."
tmx send-keys Escape
wait_gone "Rudolf Flesh Reading Ease"
[[ -z $(cells 10 2 79 | trim) ]] || fail "the bar stays after the report"
[[ -z $(cells 14 5 76 | trim) ]] || fail "the remarks stay after the report"

tmx send-keys Down Enter
wait_for "Rudolf Flesh Human Interest"
check_report "Rudolf Flesh Human Interest" "Dramatic...Soap Opera Level" 46 \
    "  The 100 word sample contained 27 personal words and 14 personal" \
    "sentences.  It is rated Dramatic in a five element range from Dull" \
    "to Dramatic.  It falls into the category of material written at" \
    "the Soap Opera Level.  To reduce dramatic slant, use fewer first," \
    "second, and third person pronouns, and fewer quotes, questions," \
    "and exclamations."
tmx send-keys Escape
wait_gone "Rudolf Flesh Human Interest"

tmx send-keys Down Enter
wait_for "Approximate Negativity"
check_report "Approximate Negativity" "Affirmative...Optimistic" 46 \
    "  The 100 word sample contained 1 negative word and 1 negative" \
    "sentence.  It is rated Affirmative in a five element range from" \
    "Negative to Affirmative.  It would probably be viewed as" \
    "Optimistic by an average audience.  This is at or above the 65 %" \
    "range of positivity, and is probably agreeable to the average" \
    "reader."
# Help over the report, then back to it.
tmx send-keys F1
wait_for "Lexoma reads and evaluates the first 100 words"
tmx send-keys Escape
wait_gone "Lexoma reads and evaluates"
[[ $(cells 7 29 52) == "Affirmative...Optimistic" ]] || fail "the report is not back after help"
tmx send-keys Escape
wait_gone "Approximate Negativity"

# A sample that is too short is refused, and the screen comes back. The
# report has already put " ESC=QUIT " back, so wait for the pull-down to go.
tmx send-keys Escape
wait_gone "NEGATIVITY"
tmx send-keys Left Enter
wait_for "SELECT FILE"
tmx send-keys Down Enter
wait_for "Select Document File"
tmx send-keys Down Right Right Enter
wait_for "short.txt  "
wait_gone "Select Document File"
tmx send-keys Escape
wait_gone "ESC=CONTINUE"
tmx send-keys Right Enter
wait_for "READING EASE"
tmx send-keys Enter
wait_for "File sampleless than 100 words!  Cannot Evaluate."
tmx send-keys Escape
wait_gone "File sampleless"

tmx send-keys Escape
wait_gone "ESC=CONTINUE"
tmx send-keys Escape
wait_for "[Y]/[N]"
tmx send-keys y
status=""
deadline=$((SECONDS + 5))
until [[ -n $status ]]; do
    ((SECONDS < deadline)) || break
    status=$(cat "$status_file")
    [[ -n $status ]] || sleep 0.02
done
[[ $status == 0 ]] || fail "the program did not end with status 0 ('$status')"

if ((failures > 0)); then
    screen
    exit 1
fi
echo "evaluate: all checks passed"
