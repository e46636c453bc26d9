#!/bin/bash
# lexoma-score over whole documents: every sample, the evidence behind each
# sample's counts and the standard formulas, as text and as JSON lines.
# Called as: test_document_cli.sh <lexoma-score> <source-dir>
set -u

score=$(realpath "$1")
source_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs lexoma-score in the work directory; the status in $status, the
# streams in $work/out and $work/err.
run() {
    (cd "$work" && timeout 20 "$score" "$@" >"$work/out" 2>"$work/err" <"${stdin:-/dev/null}")
    status=$?
}

expect_line() {
    grep -qxF -- "$1" "$work/out" || fail "$2: no line: $1"
}

# A personal sentence, a question, a negative sentence with "never" (twice in
# the list), then twelve sentences of ten words: the sample ends in the
# twelfth line's sentence, and the last two lines are a part too short to rate.
{
    printf 'She told me the truth.\r\nDid it rain?\r\nCaf\xc3\xa9 is not open, never.\r\n'
    for _ in $(seq 14); do echo "the cat sat on a mat and it was good."; done
} >"$work/doc.txt"

run --explain --scale negativity doc.txt
[ "$status" -eq 0 ] || fail "explain: exit status $status"
expect_line "doc.txt:1:1: sample 1: Approximate Negativity" "explain"
expect_line "doc.txt:3:1: sentence 3: 5 words, 7 syllables, a negative sentence" "explain"
# Columns count bytes: the two of the accented letter put "not" at 10.
expect_line "doc.txt:3:10: negative word \"not\"" "explain"
expect_line "doc.txt:3:20: negative word \"never\" (counts 2)" "explain"
expect_line "doc.txt:12:1: sentence 12: 10 words, 0 syllables" "explain"

run --samples=all --scale reading-ease doc.txt
expect_line "doc.txt:13:1: sample 2: Rudolf Flesh Reading Ease" "samples"
expect_line "File sampleless than 100 words!  Cannot Evaluate." "samples"
grep -q "^doc.txt: reading-ease over 1 sample (1 refused): mean [0-9]*, " "$work/out" ||
    fail "samples: no line for the document"

run --formulas doc.txt
grep -q "^doc.txt: formulas over 153 words, 17 sentences, " "$work/out" ||
    fail "formulas: no line of counts"
grep -q "^doc.txt: SMOG grade 3.13$" "$work/out" || fail "formulas: no SMOG line"

# The first sample alone is what lexoma-score has always printed.
for form in text json; do
    (cd "$source_dir" && "$score" --format=$form samples/*.txt >"$work/plain" 2>/dev/null)
    (cd "$source_dir" && "$score" --format=$form --samples=first samples/*.txt >"$work/first" 2>/dev/null)
    cmp -s "$work/plain" "$work/first" || fail "--samples=first differs from the plain $form output"
done

# Every sample of every text the engine's tests rate, as JSON: the evidence
# adds up to each object's counts, and each file ends with its documents and
# its formulas.
(cd "$source_dir" && "$score" --json --samples=all --explain --formulas samples/*.txt \
    tests/engine/texts/*.txt "$work/doc.txt" >"$work/all.jsonl" 2>/dev/null)
python3 - "$work/all.jsonl" <<'PYEOF' || fail "the JSON of whole documents"
import json, sys
problems = []
def adjusted(raw):
    value = raw + (3 * raw + 50) // 100
    return max(110, min(255, value))
lines = [json.loads(line) for line in open(sys.argv[1])]
reports = 0
for line in lines:
    if "sentences" in line:
        reports += 1
        sentences = line["sentences"]
        if sum(s["words"] for s in sentences) != line["WordTotal"]:
            problems.append(("words", line["file"], line["sample"], line["scale"]))
        if len(sentences) != line["SentenceTotal"]:
            problems.append(("sentences", line["file"], line["sample"]))
        if sum(s["syllables"] for s in sentences) != line["raw_syllable_total"]:
            problems.append(("syllables", line["file"], line["sample"]))
        if adjusted(line["raw_syllable_total"]) != line["SyllableTotal"]:
            problems.append(("adjusted", line["file"], line["sample"]))
        for flag, words, word_total, sentence_total in (
                ("personal", "personal_words", "PersonalWordTotal", "PersonalSentenceTotal"),
                ("negative", "negative_words", "NegativeWordTotal", "NegativeSentenceTotal")):
            if words in line:
                if sum(w["matches"] for w in line[words]) != line[word_total]:
                    problems.append((words, line["file"], line["sample"]))
                if sum(1 for s in sentences if s[flag]) != line[sentence_total]:
                    problems.append((flag, line["file"], line["sample"]))
files = []
for line in lines:
    if not files or files[-1][0] != line["file"]:
        files.append((line["file"], []))
    files[-1][1].append("formulas" if "formulas" in line else "document" if "document" in line else "sample")
for name, kinds in files:
    expected = sorted(kinds, key=["sample", "document", "formulas"].index)
    if kinds != expected or kinds[-1] != "formulas" or kinds.count("document") != 3:
        problems.append(("order", name, kinds))
if reports < 20:
    problems.append(("too few reports", reports))
for problem in problems:
    print("problem:", problem)
sys.exit(1 if problems else 0)
PYEOF

# A document of over a megabyte among small ones: with several jobs it is
# read as a stream on the writing thread, the small ones whole on the
# workers; its output stays in its place and as it is when rated alone.
awk 'BEGIN { for (i = 0; i < 32000; i++) print (i % 7 ? "the cat sat on a mat and it was good." : "We never said no to you, did we?") }' >"$work/large.txt"
for form in text json; do
    : >"$work/alone"
    for name in doc.txt large.txt doc.txt; do
        run --format=$form --samples=all --explain --formulas "$name"
        cat "$work/out" >>"$work/alone"
    done
    run --format=$form --samples=all --explain --formulas -P 4 doc.txt large.txt doc.txt
    cmp -s "$work/out" "$work/alone" || fail "a large document among small ones differs in $form"
done

# Standard input, named "-" in JSON.
stdin=$work/doc.txt run --formulas --json
python3 -c 'import json,sys; o=json.loads(open(sys.argv[1]).read().splitlines()[-1]); sys.exit(0 if o["file"]=="-" and o["counts"]["words"]==153 else 1)' "$work/out" ||
    fail "formulas of standard input"

# A file that cannot be read is reported as ever, whatever is asked.
run --samples=all --explain --formulas --json gone.txt
[ "$status" -eq 2 ] || fail "missing file: exit status $status"
grep -qF "lexoma-score: gone.txt: No such file or directory" "$work/err" || fail "missing file: stderr"
[ "$(grep -c '"outcome":"error"' "$work/out")" -eq 3 ] || fail "missing file: three error objects"
grep -q '"formulas"' "$work/out" && fail "missing file: formulas printed"

# Usage errors.
run --samples=some doc.txt
[ "$status" -eq 2 ] && grep -qF "unknown samples 'some'" "$work/err" || fail "--samples=some"
run --format=tsv --explain doc.txt
[ "$status" -eq 2 ] && grep -qF "not tsv" "$work/err" || fail "--explain with tsv"

if [ "$failures" -gt 0 ]; then
    echo "document cli: $failures failures" >&2
    exit 1
fi
echo "document cli: every case passed"
