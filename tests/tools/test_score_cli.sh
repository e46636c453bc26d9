#!/bin/bash
# lexoma-score as a script sees it: exit statuses, output on both streams,
# files it must skip without blocking, standard input, and a clean directory.
# Called as: test_score_cli.sh <lexoma-score> <source-dir>
set -u

score=$(realpath "$1")
fixtures=$(cd "$2" && pwd)/tests/tools/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs lexoma-score in an empty directory with a time limit; leaves the
# status in $status and the streams in $work/out and $work/err.
run() {
    (cd "$work/cwd" && timeout 20 "$score" "$@" >"$work/out" 2>"$work/err" </dev/null)
    status=$?
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1"
}

expect_in() {
    grep -qF -- "$2" "$work/$1" || fail "$3: $1 lacks: $2"
}

lines() {
    wc -l <"$work/$1" | tr -d ' '
}

mkdir "$work/cwd"

# Help, version and usage errors.
run --help
expect_status 0 "--help"
expect_in out "Usage: lexoma-score [OPTION]... FILE..." "--help"
run --version
expect_status 0 "--version"
expect_in out "lexoma-score (Lexoma) " "--version"
for bad in "" "--scale=bogus $fixtures/garden.txt" "--bogus $fixtures/garden.txt" \
    "--scale" "-x -"; do
    # shellcheck disable=SC2086
    run $bad
    expect_status 2 "usage error '$bad'"
    expect_in err "Try 'lexoma-score --help' for more information." "usage error '$bad'"
    [ -s "$work/out" ] && fail "usage error '$bad' printed on standard output"
done

# A rateable text: three reports, every one on its own line in JSON.
run "$fixtures/garden.txt"
expect_status 0 "garden.txt"
expect_in out "$fixtures/garden.txt Rudolf Flesh Reading Ease" "garden.txt"
expect_in out "$fixtures/garden.txt Rudolf Flesh Human Interest" "garden.txt"
expect_in out "$fixtures/garden.txt Approximate Negativity" "garden.txt"
expect_in out "Score: " "garden.txt"
[ -s "$work/err" ] && fail "garden.txt wrote to standard error"
run --json "$fixtures/garden.txt"
expect_status 0 "--json garden.txt"
[ "$(lines out)" = 3 ] || fail "--json garden.txt: $(lines out) lines, expected 3"
for scale in reading-ease human-interest negativity; do
    grep -q "^{\"file\":\"$fixtures/garden.txt\",\"scale\":\"$scale\",\"outcome\":\"report\"," "$work/out" ||
        fail "--json garden.txt: no report line for $scale"
done
for key in title score category label bar remarks WordTotal SentenceTotal SyllableTotal \
    RawWordTotal PersonalWordTotal PersonalSentenceTotal NegativeWordTotal NegativeSentenceTotal \
    WordsPerSentence PersonalWordPercent PersonalSentencePercent NegativeWordPercent \
    NegativeSentencePercent ReadingEaseScore HumanInterestScore PositivityScore; do
    [ "$(grep -c "\"$key\":" "$work/out")" = 3 ] || fail "--json garden.txt: key $key missing"
done
cp "$work/out" "$work/garden.jsonl"

# Nothing of one file carries over to the next.
run --json "$fixtures/garden.txt" "$fixtures/short.txt" "$fixtures/no_punctuation.txt" \
    "$work/missing" "$fixtures/garden.txt"
expect_status 2 "garden.txt after other files"
sed -n '13,15p' "$work/out" | cmp -s - "$work/garden.jsonl" ||
    fail "garden.txt rates differently after other files: $(sed -n '13p' "$work/out")"

# Scales in the order asked for, each once.
run --json -s negativity --scale=reading-ease -s negativity "$fixtures/garden.txt"
expect_status 0 "--scale twice"
[ "$(sed -n 's/.*"scale":"\([a-z-]*\)".*/\1/p' "$work/out" | tr '\n' ' ')" = \
    "negativity reading-ease " ] || fail "--scale order: $(cat "$work/out")"

# Refusals: exit status 1 and the interactive program's messages.
run "$fixtures/short.txt"
expect_status 1 "short.txt"
expect_in out "File sampleless than 100 words!  Cannot Evaluate." "short.txt"
run --json --scale human-interest "$fixtures/no_punctuation.txt"
expect_status 1 "no_punctuation.txt"
expect_in out '"outcome":"not-english","message":"Not an English Text File or no Punctuation!   Cannot Evaluate."' \
    "no_punctuation.txt"

# Files that are not regular or not there are reported once each and
# skipped; the good file between them is still rated, and nothing blocks.
mkdir "$work/folder"
mkfifo "$work/pipe"
run --json "$work/folder" "$work/pipe" "$fixtures/garden.txt" /dev/null "$work/gone.txt"
expect_status 2 "bad files"
[ "$status" -eq 124 ] && fail "bad files: lexoma-score blocked"
expect_in err "lexoma-score: $work/folder: Access denied to File folder" "directory"
expect_in err "lexoma-score: $work/pipe: Access denied to File pipe" "named pipe"
expect_in err "lexoma-score: /dev/null: Access denied to File null" "device"
expect_in err "lexoma-score: $work/gone.txt: File gone.txt Not Found!" "vanished file"
[ "$(lines err)" = 4 ] || fail "bad files: $(lines err) error lines, expected 4"
[ "$(grep -c '"outcome":"report"' "$work/out")" = 3 ] || fail "bad files: garden.txt not rated"
[ "$(grep -c '"outcome":"error","message":' "$work/out")" = 12 ] ||
    fail "bad files: expected an error object per file and scale"
run "$work/pipe" "$fixtures/short.txt"
expect_status 2 "an error outweighs a refusal"
[ "$(grep -c 'Access denied' "$work/out")" = 0 ] || fail "text output repeats errors on stdout"

# A regular file whose reads fail (the process's own memory at address 0):
# the read error ends the file's rating, once, as an error. Where the system
# does not even let it be opened, the open error stands in.
run --json /proc/self/mem
expect_status 2 "read error"
if ! grep -qF "Access denied to File mem" "$work/err"; then
    expect_in err "lexoma-score: /proc/self/mem: Drive Disk Read Error!" "read error"
    [ "$(grep -c '"outcome":"error","message":"Drive Disk Read Error!"' "$work/out")" = 3 ] ||
        fail "read error: $(cat "$work/out")"
fi
[ "$(lines err)" = 1 ] || fail "read error: reported $(lines err) times"

if [ "$(id -u)" != 0 ]; then
    cp "$fixtures/garden.txt" "$work/locked.txt"
    chmod 000 "$work/locked.txt"
    run "$work/locked.txt"
    expect_status 2 "unreadable file"
    expect_in err "lexoma-score: $work/locked.txt: Access denied to File locked.txt" "unreadable"
fi

# Standard input, from a file and from a pipe, rates like the file itself;
# every "-" rates the same copy.
(cd "$work/cwd" && timeout 20 "$score" --json - - <"$fixtures/garden.txt" >"$work/out" 2>"$work/err")
status=$?
expect_status 0 "- from a file"
sed 's/^{"file":"-",/{"file":"F",/' "$work/out" >"$work/stdin.jsonl"
sed "s|^{\"file\":\"$fixtures/garden.txt\",|{\"file\":\"F\",|" "$work/garden.jsonl" >"$work/expected.jsonl"
cat "$work/expected.jsonl" "$work/expected.jsonl" | cmp -s - "$work/stdin.jsonl" ||
    fail "- - does not rate like the file: $(diff "$work/expected.jsonl" "$work/stdin.jsonl" | head -5)"
(cd "$work/cwd" && cat "$fixtures/garden.txt" | timeout 20 "$score" - >"$work/out" 2>"$work/err")
status=$?
expect_status 0 "- from a pipe"
expect_in out "(standard input) Rudolf Flesh Reading Ease" "- from a pipe"
(cd "$work/cwd" && timeout 20 "$score" - <"$fixtures/short.txt" >"$work/out" 2>"$work/err")
status=$?
expect_status 1 "short text on -"

# An endless producer on standard input does not keep lexoma-score reading.
(cd "$work/cwd" && yes "The cat sat on the mat." | timeout 20 "$score" -s reading-ease - >"$work/out" 2>"$work/err")
status=$?
expect_status 0 "endless standard input"
expect_in out "Very Easy" "endless standard input"

# Nothing is ever written where lexoma-score runs.
[ -z "$(ls -A "$work/cwd")" ] || fail "files left in the working directory: $(ls -A "$work/cwd")"

[ "$failures" -eq 0 ] || exit 1
echo "lexoma-score command line: all checks passed"
