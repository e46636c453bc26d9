# Every file of samples/ rated both ways: on the report screen of the real
# program in tmux, and by lexoma-score --json. Name and title, category and
# label, the bar, the remark lines and the refusals must agree.
source "$(dirname "$0")/lib.sh"

SCORE="$(dirname "$LEXOMA")/lexoma-score"
[[ -x $SCORE ]] || fail "no lexoma-score next to $LEXOMA"
if ! command -v python3 >/dev/null 2>&1; then
    echo "skipped: python3 is not installed (it reads the JSON)"
    exit 0
fi

# The pane's folder holds exactly the samples, so the file list shows them in
# the order of their names.
rm -f "$WORK/texts"/*
cp "$SOURCE_DIR"/samples/* "$WORK/texts/"
mapfile -t NAMES < <(cd "$WORK/texts" && LC_ALL=C ls)
((${#NAMES[@]} > 0)) || fail "no samples"
((${#NAMES[@]} <= 48)) || fail "more samples than one page of the file list"

SCALES=(reading-ease human-interest negativity)

# What the screen must show for one file and scale, one item a line:
# "report", the name-and-title row, the category row, the bar length and the
# remark lines without trailing blanks; or "refused" and the message.
expected_screen() {
    (cd "$WORK/texts" && "$SCORE" --json --scale "$2" "$1") | python3 -c '
import json, os, sys
rating = json.loads(sys.stdin.readline())
if rating["outcome"] == "report":
    print("report")
    print(os.path.basename(rating["file"]) + rating["title"])
    print(rating["category"] + "..." + rating["label"])
    print(rating["bar"])
    for line in rating["remarks"]:
        print(line.rstrip(" "))
else:
    print("refused")
    print(rating["message"])
'
}

# Row r (1-based), columns a to b, trailing blanks removed.
cells() {
    local row
    row=$(screen_row "$1")
    printf '%s' "${row:$(($2 - 1)):$(($3 - $2 + 1))}" | sed 's/ *$//'
}

pull_down_shown() {
    row_contains 5 " READING EASE "
}

# The pull-down hides while a command runs; the bar is the last part of a
# report to be drawn.
report_or_refusal() {
    ! pull_down_shown && { [[ -n $(cells 6 29 79) && -n $(cells 10 15 79) ]] ||
        screen_text | grep -qF "Cannot Evaluate."; }
}

# The pull-down is back and has blanked the report fields it does not cover.
report_fields_blank() {
    pull_down_shown && [[ -z $(cells 6 41 79) && -z $(cells 10 2 79) ]] &&
        ! screen_text | grep -qF "Cannot Evaluate."
}

# The report or refusal now on screen, in the form of expected_screen.
shown_screen() {
    if [[ -n $(cells 6 29 79) ]]; then
        echo "report"
        cells 6 29 79
        echo
        cells 7 29 79
        echo
        local bar
        bar=$(cells 10 15 79)
        bar=${bar//[^█▓]/}
        echo "${#bar}"
        local row
        for row in 14 15 16 17 18 19 20; do
            local line
            line=$(cells $row 7 74)
            [[ -n $line ]] && echo "$line"
        done
    else
        echo "refused"
        screen_text | grep -oE "(File sampleless|Not an English|File not selected)[^│]*Cannot Evaluate\.|File not selected!"
    fi
}

start_at_main_screen

compared=0
for index in "${!NAMES[@]}"; do
    name=${NAMES[index]}
    # FILE OPTIONS, SELECT FILE, then the name's place in the list.
    keys Enter
    wait_for "the FILE OPTIONS menu" row_contains 5 " CHANGE DIRECTORY "
    keys Down Enter
    wait_for "the file list" row_contains 5 " Select Document File "
    for ((i = 0; i < index; i++)); do
        keys Right
    done
    keys Enter
    wait_for "$name on the status line" row_contains 24 "Current File : $WORK/texts/$name"
    wait_for "the file list to close" row_lacks 5 " Select Document File "
    keys Escape
    wait_for "the bar" row_lacks 5 " CHANGE DIRECTORY "
    # EVALUATE: the three scales in menu order; the pull-down keeps the item
    # just run highlighted.
    keys Right Enter
    wait_for "the EVALUATE menu" row_contains 5 " READING EASE "
    for scale in 0 1 2; do
        ((scale > 0)) && keys Down
        keys Enter
        wait_for "$name rated on ${SCALES[scale]}" report_or_refusal
        expected=$(expected_screen "$name" "${SCALES[scale]}")
        shown=$(shown_screen)
        if [[ $shown != "$expected" ]]; then
            diff <(echo "$expected") <(echo "$shown")
            fail "$name on ${SCALES[scale]}: the screen and lexoma-score differ"
        fi
        compared=$((compared + 1))
        keys Escape
        wait_for "the report of $name to close" report_fields_blank
    done
    keys Escape
    wait_for "the bar" row_lacks 5 " READING EASE "
    keys Left
done

((compared == 3 * ${#NAMES[@]})) || fail "compared $compared ratings"
echo "compared $compared ratings of ${#NAMES[@]} samples"
pass
