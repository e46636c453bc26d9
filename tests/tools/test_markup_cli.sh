#!/bin/bash
# lexoma-score --markup: Markdown and HTML rated as their prose, positions in
# the source, and text (the default) exactly as before.
# Called as: test_markup_cli.sh <lexoma-score> <source-dir>
set -u

score=$(realpath "$1")
fixtures=$(cd "$2/tests/engine/markup" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cp "$fixtures"/* "$work"
# The guide under a name that says nothing of its markup.
cp "$work/guide.md" "$work/guide.notes"

# Runs lexoma-score in the work directory; the status in $status, the
# streams in $work/out and $work/err.
run() {
    (cd "$work" && timeout 20 "$score" "$@" >"$work/out" 2>"$work/err" <"${stdin:-/dev/null}")
    status=$?
}

expect_line() {
    grep -qxF -- "$1" "$work/out" || fail "$2: no line: $1"
}

# Text is the default, and --markup=text is what lexoma-score has always
# printed for a Markdown file: its bytes.
for options in "" "--samples=all --explain --formulas --json"; do
    # shellcheck disable=SC2086
    run $options guide.md
    cp "$work/out" "$work/default"
    # shellcheck disable=SC2086
    run $options --markup=text guide.md
    cmp -s "$work/default" "$work/out" || fail "--markup=text $options differs from the default"
    # shellcheck disable=SC2086
    run $options --markup=markdown guide.md
    cmp -s "$work/default" "$work/out" && fail "--markup=markdown $options reads the bytes"
done
run --formulas guide.md
grep -q "^guide.md: formulas over 176 words, 20 sentences," "$work/out" ||
    fail "the bytes of the guide: $(grep 'formulas over' "$work/out")"

# Each document counts as its plain twin; auto goes by the extension.
for pair in "guide.md guide.txt" "letter.html letter.txt"; do
    read -r document twin <<<"$pair"
    run --formulas "$twin"
    want=$(sed -n "s/^$twin: formulas over //p" "$work/out")
    run --formulas --markup=auto "$document"
    got=$(sed -n "s/^$document: formulas over //p" "$work/out")
    [ -n "$want" ] && [ "$got" = "$want" ] || fail "$document: '$got', its twin '$want'"
done
run --formulas --markup=markdown guide.notes
grep -q "^guide.notes: formulas over 132 words, 20 sentences," "$work/out" ||
    fail "--markup=markdown on any name: $(cat "$work/out")"
run --formulas --markup=auto guide.notes
grep -q "^guide.notes: formulas over 132 words" "$work/out" &&
    fail "--markup=auto read guide.notes as Markdown"

# Positions are those of the source: the line and byte column of each word.
run --explain --markup=auto --scale=human-interest guide.md
expect_line "guide.md:6:3: sample 1: Rudolf Flesh Human Interest" "guide"
expect_line "guide.md:8:65: personal word \"you\"" "guide"
expect_line "guide.md:12:4: sentence 5: 3 words, 3 syllables, a personal sentence" "guide"
run --explain --markup=html --scale=negativity --json letter.html
grep -q '"negative_words":\[{"word":"not","line":17,"column":63,' "$work/out" ||
    fail "letter: $(cat "$work/out")"

# Standard input has no name: auto reads it as text, markdown as asked.
stdin="$work/guide.md" run --formulas --markup=auto
grep -q "^(standard input): formulas over 132 words" "$work/out" && fail "auto on standard input"
stdin="$work/guide.md" run --formulas --markup=markdown -
grep -q "^(standard input): formulas over 132 words" "$work/out" ||
    fail "markdown on standard input: $(cat "$work/out")"

# Plain ratings and tsv take it too.
run --format=tsv --markup=auto --scale=reading-ease guide.md
tsv=$(tail -n 1 "$work/out")
run --format=tsv --scale=reading-ease guide.txt
[ "$(tail -n 1 "$work/out" | cut -f 2-)" = "$(cut -f 2- <<<"$tsv")" ] ||
    fail "tsv of the guide is not that of its twin"

# Errors.
run --markup=md guide.md
[ "$status" -eq 2 ] || fail "--markup=md: exit status $status"
grep -qF "lexoma-score: unknown markup 'md' (choose text, markdown, html or auto)" "$work/err" ||
    fail "--markup=md: $(cat "$work/err")"
run --markup=auto missing.md
[ "$status" -eq 2 ] || fail "missing.md: exit status $status"
grep -qxF "lexoma-score: missing.md: No such file or directory" "$work/err" ||
    fail "missing.md: $(cat "$work/err")"
run --help
grep -q -- "--markup=MARKUP" "$work/out" || fail "--help does not name --markup"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: lexoma-score reads markup as its prose"
