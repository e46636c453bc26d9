# Rates fixtures/counted.txt on all three scales in the real program and reads
# the report off the screen: name and title, category and label, the bar and
# the remark lines, then the blank fields after it; and a short file refused.
#
# Every figure below is worked out by hand from the fixture. Its lines are
# sentences of exactly 10 words. By the vowel-run rule every word has one
# syllable ("the", "we", "so", "no", "you", "came" and "said" too) but for
# the two-syllable "garden", "rabbit", "under", "windows", "basket",
# "yellow", "blanket", "dragon", "kitten", "winter" and "sunset": 2, 3, 3,
# 3, 3, 3, 2, 2 and 3 of them in sentences 1 to 9, 24 in all.
#
# The sample: the 10th sentence brings the words to 100 and ends the reading;
# it adds its words but no syllables and is not searched for personal or
# negative words (its "us" must not count). The 11th line is never read.
#   words 100, sentences 10, syllables 90 + 24 = 114 (sentences 1 to 9),
#   adjusted 114 + (3 * 114 + 50) div 100 = 117;
#   words per sentence 100 div 10 = 10.
# Reading ease: 10 words per sentence is row 9-11, 117 syllables band
#   110-127: score 89, "Easy", "Pulp Magazine Level"; bar 89 div 2 + 1 = 45.
# Human interest: personal words "You", "we" (1), "We", "you" (3), "We" (8)
#   = 5, 5 %, row 4-7; personal sentences 1, 3, 8 and 5 (its "?") = 4, 40 %,
#   column 40-59: score 38, "Interesting", "Trade Level"; bar 20.
# Negativity: "not" (2), "no" "no" (7) = 3 words, 3 %, row 2-3; 2 negative
#   sentences, 20 %, column 20-39: score 72, "Affirmative", "Mostly
#   Positive"; bar 37.
# The remark lines are the pieces of each scale joined and cut at the last
# space before column 68.
source "$(dirname "$0")/lib.sh"

TEXTS="$WORK/texts"
cp "$SOURCE_DIR/tests/e2e/fixtures/counted.txt" "$TEXTS/"

# Row r (1-based), columns a to b, trailing blanks removed.
cells() {
    local row
    row=$(screen_row "$1")
    printf '%s' "${row:$(($2 - 1)):$(($3 - $2 + 1))}" | sed 's/ *$//'
}

# check_report TITLE RATING BAR LINE...: the report as it waits for Esc.
check_report() {
    local title=$1 rating=$2 bar=$3
    shift 3
    [[ $(cells 6 29 79) == "counted.txt $title" ]] || fail "row 6: '$(cells 6 29 79)'"
    [[ $(cells 7 29 79) == "$rating" ]] || fail "row 7: '$(cells 7 29 79)'"
    local row10 blocks
    row10=$(cells 10 15 79)
    blocks=${row10//[^█]/}
    [[ ${#blocks} -eq $bar && ${#row10} -eq $bar ]] || fail "bar of ${#blocks} cells: '$row10'"
    local row=14 line
    for line in "$@" ""; do
        [[ $(cells $row 7 74) == "$line" ]] ||
            fail "row $row: '$(cells $row 7 74)', expected '$line'"
        row=$((row + 1))
        ((row <= 20)) || break
    done
    [[ $(cells 2 52 65) == " ESC=CONTINUE" ]] || fail "no ESC=CONTINUE while the report waits"
}

# From the EVALUATE pull-down with the item highlighted: run it, check the
# report, leave it with Esc.
evaluate() {
    local title=$1
    shift
    keys Enter
    wait_for "the report '$title'" row_contains 6 "$title"
    check_report "$title" "$@"
    keys Escape
    wait_for "the report to close" row_lacks 6 "$title"
}

# SELECT FILE, then the name at the given key path of the list.
choose() {
    local name=$1
    shift
    keys Enter
    wait_for "the FILE OPTIONS menu" row_contains 5 " CHANGE DIRECTORY "
    keys Down Enter
    wait_for "the file list" screen_contains "Select Document File"
    keys "$@" Enter
    wait_for "the status line" row_contains 24 "Current File : $TEXTS/$name"
    keys Escape
    wait_for "the pull-down to close" row_lacks 5 " SELECT FILE "
}

screen_contains() {
    screen_text | grep -qF -- "$1"
}

screen_lacks() {
    ! screen_contains "$1"
}

start_at_main_screen
choose counted.txt
keys Right Enter
wait_for "the EVALUATE menu" row_contains 5 " READING EASE "

evaluate "Rudolf Flesh Reading Ease" "Easy...Pulp Magazine Level" 45 \
    "   The 100 word sample contained 10 sentences and 117 syllables," \
    "averaging 10 words per sentence.  It is rated Easy in an eight" \
    "element range from Very Easy to Ultra Difficult.  It falls into the" \
    "category of material written at the Pulp Magazine Level.  To" \
    "target an audience of greater sophistication, compound sentences" \
    "and use complex words with more syllables."
[[ -z $(cells 10 2 79) ]] || fail "the bar stays after the report"
[[ -z $(cells 14 5 76) ]] || fail "the remarks stay after the report"

keys Down
evaluate "Rudolf Flesh Human Interest" "Interesting...Trade Level" 20 \
    "  The 100 word sample contained 5 personal words and 4 personal" \
    "sentences.  It is rated Interesting in a five element range from" \
    "Dull to Dramatic.  It falls into the category of material written" \
    "at the Trade Level.  To increase reader interest, use more first," \
    "second, and third person pronouns, and more quotes, questions, and" \
    "exclamations."

keys Down Enter
wait_for "the negativity report" row_contains 6 "Approximate Negativity"
check_report "Approximate Negativity" "Affirmative...Mostly Positive" 37 \
    "  The 100 word sample contained 3 negative words and 2 negative" \
    "sentences.  It is rated Affirmative in a five element range from" \
    "Negative to Affirmative.  It would probably be viewed as Mostly" \
    "Positive by an average audience.  This is at or above the 65 %" \
    "range of positivity, and is probably agreeable to the average" \
    "reader."
# Help over the report, then the report is back.
keys F1
wait_for "the help page" screen_contains "Lexoma reads and evaluates the first 100 words"
keys Escape
wait_for "the help page to close" row_lacks 8 "Lexoma reads and evaluates"
[[ $(cells 7 29 79) == "Affirmative...Mostly Positive" ]] || fail "the report is not back after help"
keys Escape
wait_for "the report to close" row_lacks 6 "Approximate Negativity"

# notes.txt, the third name of the list, has 11 words: refused, and the
# screen comes back.
keys Escape
wait_for "the pull-down to close" row_lacks 5 " NEGATIVITY "
keys Left
choose notes.txt Right Right
keys Right Enter
wait_for "the EVALUATE menu" row_contains 5 " READING EASE "
keys Enter
wait_for "the refusal" screen_contains "File sampleless than 100 words!  Cannot Evaluate."
keys Escape
wait_for "the refusal to close" screen_lacks "File sampleless"
keys Escape
wait_for "the pull-down to close" row_lacks 5 " READING EASE "
quit_from_bar
pass
