#!/bin/bash
# lexoma-score as a script sees it: options, exit statuses, both output
# streams, files it must refuse without opening them, standard input, whole
# folders, threads, the three output forms and the summary.
# Called as: test_score_cli.sh <lexoma-score> <source-dir>
set -u

score=$(realpath "$1")
fixtures=$(cd "$2" && pwd)/tests/tools/fixtures
samples=$(cd "$2" && pwd)/samples
work=$(mktemp -d)
# Readable by an unprivileged user, for the rows that drop root's rights.
chmod 755 "$work"
cleanup() {
    # Writers left blocked on named pipes are released before the pipes go.
    for writer in $(jobs -p); do kill "$writer" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs lexoma-score in an empty directory with a time limit and standard
# input from /dev/null (or from $stdin when set); leaves the status in
# $status and the streams in $work/out and $work/err.
run() {
    (cd "$work/cwd" && timeout 20 "$score" "$@" >"$work/out" 2>"$work/err" <"${stdin:-/dev/null}")
    status=$?
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1"
}

expect_in() {
    grep -qF -- "$2" "$work/$1" || fail "$3: $1 lacks: $2"
}

expect_lines() {
    [ "$(lines "$1")" = "$2" ] || fail "$3: $(lines "$1") lines on $1, expected $2: $(head -c 400 "$work/$1")"
}

lines() {
    wc -l <"$work/$1" | tr -d ' '
}

mkdir "$work/cwd"

# --- Help, version and usage errors ---------------------------------------
run --help
expect_status 0 "--help"
expect_in out "Usage: lexoma-score [OPTION]... [FILE]..." "--help"
expect_in out "Report bugs" "--help"
run --version
expect_status 0 "--version"
# The GNU form: name and version, copyright, licence, and no warranty.
head -n 1 "$work/out" | grep -qE '^lexoma-score \(Lexoma\) [0-9]+\.[0-9]+' ||
    fail "--version: first line $(head -n 1 "$work/out")"
sed -n 2p "$work/out" | grep -q "^Copyright (c) [0-9]* The Lexoma authors" || fail "--version: no copyright line"
sed -n 3p "$work/out" | grep -q "^License MIT" || fail "--version: no licence line"
expect_in out "There is NO WARRANTY, to the extent permitted by law." "--version"
# Into a full disk: the failure is said and the status is not success.
for option in --help --version; do
    (cd "$work/cwd" && timeout 20 "$score" "$option" >/dev/full 2>"$work/err" </dev/null)
    status=$?
    expect_status 2 "$option into /dev/full"
    expect_in err "lexoma-score: write error: No space left on device" "$option into /dev/full"
done
for bad in "--scale=bogus $fixtures/garden.txt" "--bogus $fixtures/garden.txt" \
    "--scale" "-x -" "--format=xml -" "-P many -" "--jobs=-2 -"; do
    # shellcheck disable=SC2086
    run $bad
    expect_status 2 "usage error '$bad'"
    expect_in err "Try 'lexoma-score --help' for more information." "usage error '$bad'"
    [ -s "$work/out" ] && fail "usage error '$bad' printed on standard output"
done

# --- One rateable text -----------------------------------------------------
run "$fixtures/garden.txt"
expect_status 0 "garden.txt"
expect_in out "$fixtures/garden.txt Rudolf Flesh Reading Ease" "garden.txt"
expect_in out "$fixtures/garden.txt Rudolf Flesh Human Interest" "garden.txt"
expect_in out "$fixtures/garden.txt Approximate Negativity" "garden.txt"
expect_in out "Score: " "garden.txt"
[ -s "$work/err" ] && fail "garden.txt wrote to standard error"
cp "$work/out" "$work/garden.txt.out"
run --json "$fixtures/garden.txt"
expect_status 0 "--json garden.txt"
expect_lines out 3 "--json garden.txt"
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
run --format=json "$fixtures/garden.txt"
cmp -s "$work/out" "$work/garden.jsonl" || fail "--format=json differs from --json"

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

# --- Files that are not regular or not there -------------------------------
# Each is reported once, in the form coreutils use, and skipped; the good
# file between them is still rated. The JSON keeps the interactive program's
# message and adds the reason. Named pipes and devices are never opened: a
# writer waiting on the pipe stays waiting.
mkdir "$work/folder"
mkfifo "$work/pipe"
(exec 3>"$work/pipe" && echo "released" >"$work/writer-released") &
writer=$!
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/socket" ||
    fail "could not make a socket"
run --json "$work/folder" "$work/pipe" "$fixtures/garden.txt" /dev/null "$work/gone.txt" \
    "$work/socket" /dev/ptmx
expect_status 2 "bad files"
[ "$status" -eq 124 ] && fail "bad files: lexoma-score blocked"
cat >"$work/expected-err" <<EOF
lexoma-score: $work/folder: Is a directory
lexoma-score: $work/pipe: Not a regular file
lexoma-score: /dev/null: Not a regular file
lexoma-score: $work/gone.txt: No such file or directory
lexoma-score: $work/socket: Not a regular file
lexoma-score: /dev/ptmx: Not a regular file
EOF
diff "$work/expected-err" "$work/err" >/dev/null || fail "bad files: $(diff "$work/expected-err" "$work/err")"
[ "$(grep -c '"outcome":"report"' "$work/out")" = 3 ] || fail "bad files: garden.txt not rated"
[ "$(grep -c '"outcome":"error","message":' "$work/out")" = 18 ] ||
    fail "bad files: expected an error object per file and scale"
for pair in "folder|Access denied to File folder|Is a directory" \
    "pipe|Access denied to File pipe|Not a regular file" \
    "null|Access denied to File null|Not a regular file" \
    "gone.txt|File gone.txt Not Found!|No such file or directory" \
    "socket|Access denied to File socket|Not a regular file" \
    "ptmx|Access denied to File ptmx|Not a regular file"; do
    IFS='|' read -r name message reason <<<"$pair"
    grep -q "$name\",\"scale\":\"negativity\",\"outcome\":\"error\",\"message\":\"$message\",\"reason\":\"$reason\"}\$" "$work/out" ||
        fail "bad files: no error object for $name with \"$message\" and \"$reason\""
done
sleep 0.2
kill -0 "$writer" 2>/dev/null || fail "the writer on the named pipe was released"
[ -e "$work/writer-released" ] && fail "the writer on the named pipe wrote its data"
# Nothing special is opened, not even to be refused: opening /dev/ptmx
# allocates a terminal.
if command -v strace >/dev/null 2>&1 &&
    strace -f -qq -e trace=open,openat -o "$work/trace" "$score" "$work/pipe" /dev/ptmx \
        "$work/socket" "$work/folder" </dev/null >/dev/null 2>&1 || [ -s "$work/trace" ]; then
    grep -E "\"(/dev/ptmx|$work/pipe|$work/socket|$work/folder)\"" "$work/trace" &&
        fail "a special file was opened"
fi
run "$work/pipe" "$fixtures/short.txt"
expect_status 2 "an error outweighs a refusal"
[ "$(grep -c 'Access denied' "$work/out")" = 0 ] || fail "text output repeats errors on stdout"
kill -0 "$writer" 2>/dev/null || fail "the writer on the named pipe was released by the text run"

# A regular file whose reads fail (the process's own memory at address 0):
# the read error ends the file's rating, once, as an error. Where the system
# does not even let it be opened, the open error stands in.
run --json /proc/self/mem
expect_status 2 "read error"
if ! grep -qF "Access denied to File mem" "$work/out"; then
    expect_in err "lexoma-score: /proc/self/mem: Input/output error" "read error"
    [ "$(grep -c '"outcome":"error","message":"Drive Disk Read Error!","reason":"Input/output error"' "$work/out")" = 3 ] ||
        fail "read error: $(cat "$work/out")"
fi
expect_lines err 1 "read error"

# An unreadable file. Root reads everything, so as root the row runs with
# the rights of nobody where setpriv can give them.
as_unprivileged() {
    if [ "$(id -u)" != 0 ]; then
        "$@"
    else
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    fi
}
cp "$fixtures/garden.txt" "$work/locked.txt"
chmod 000 "$work/locked.txt"
(cd "$work/cwd" && as_unprivileged timeout 20 "$score" --json "$work/locked.txt" >"$work/out" 2>"$work/err" </dev/null)
status=$?
expect_status 2 "unreadable file"
expect_in err "lexoma-score: $work/locked.txt: Permission denied" "unreadable"
expect_in out '"message":"Access denied to File locked.txt","reason":"Permission denied"}' "unreadable"

# Both streams into one pipe: the message of a file that could not be read
# comes after the ratings printed before it and before those after it, in
# every output form and with several threads.
for form in --format=text --json --format=tsv; do
    for jobs in 1 4; do
        (cd "$work/cwd" && timeout 20 "$score" "$form" -P "$jobs" "$fixtures/garden.txt" \
            "$work/missing.txt" "$fixtures/short.txt" 2>&1 </dev/null | cat >"$work/out")
        message=$(grep -n "^lexoma-score: $work/missing.txt: No such file or directory\$" "$work/out" | cut -d: -f1)
        last_before=$(grep -n "garden.txt" "$work/out" | tail -n 1 | cut -d: -f1)
        first_after=$(grep -n "short.txt" "$work/out" | head -n 1 | cut -d: -f1)
        if [ -z "$message" ] || [ -z "$last_before" ] || [ -z "$first_after" ] ||
            [ "$message" -le "$last_before" ] || [ "$message" -ge "$first_after" ]; then
            fail "$form -P $jobs: the message is out of place: $(cut -c1-60 "$work/out")"
        fi
    done
done

# --- Standard input ---------------------------------------------------------
# By default, as "-", from a file and from a pipe: rated like the file itself;
# every "-" rates the same copy.
stdin=$fixtures/garden.txt run
expect_status 0 "no file: standard input"
sed "s|^$fixtures/garden.txt |(standard input) |" "$work/garden.txt.out" | cmp -s - "$work/out" ||
    fail "no file does not rate standard input: $(head -n 2 "$work/out")"
stdin=$fixtures/garden.txt run --json - -
expect_status 0 "- from a file"
sed 's/^{"file":"-",/{"file":"F",/' "$work/out" >"$work/stdin.jsonl"
sed "s|^{\"file\":\"$fixtures/garden.txt\",|{\"file\":\"F\",|" "$work/garden.jsonl" >"$work/expected.jsonl"
cat "$work/expected.jsonl" "$work/expected.jsonl" | cmp -s - "$work/stdin.jsonl" ||
    fail "- - does not rate like the file: $(diff "$work/expected.jsonl" "$work/stdin.jsonl" | head -5)"
(cd "$work/cwd" && cat "$fixtures/garden.txt" | timeout 20 "$score" - >"$work/out" 2>"$work/err")
status=$?
expect_status 0 "- from a pipe"
expect_in out "(standard input) Rudolf Flesh Reading Ease" "- from a pipe"
stdin=$fixtures/short.txt run -
expect_status 1 "short text on -"

# Every failure of standard input names it and exits 2: a directory, a
# closed descriptor, and after another file's error.
stdin=$work/folder run --json -
expect_status 2 "a directory as standard input"
expect_in err "lexoma-score: (standard input): Is a directory" "a directory as standard input"
expect_in out '{"file":"-","scale":"reading-ease","outcome":"error","message":"Access denied to File (standard input)","reason":"Is a directory"}' \
    "a directory as standard input"
stdin=$work/folder run --json "$work/nonexist.txt" -
expect_status 2 "a missing file, then standard input"
expect_in out '{"file":"-","scale":"negativity","outcome":"error","message":"Access denied to File (standard input)"' \
    "a missing file, then standard input"
grep '"file":"-"' "$work/out" | grep -q nonexist && fail "standard input's error names the file before it"
(cd "$work/cwd" && timeout 20 "$score" --json - >"$work/out" 2>"$work/err" <&-)
status=$?
expect_status 2 "closed standard input"
expect_in err "lexoma-score: (standard input): Bad file descriptor" "closed standard input"
expect_in out '"message":"(standard input) is an Invalid File Handle","reason":"Bad file descriptor"}' \
    "closed standard input"
grep -q '"outcome":"too-few-words"' "$work/out" && fail "closed standard input rated as an empty text"
# No /proc: standard input is read into memory and never reopened by a path.
if command -v strace >/dev/null 2>&1 &&
    (cd "$work/cwd" && strace -f -qq -e trace=open,openat -o "$work/trace" \
        "$score" - <"$fixtures/garden.txt" >"$work/out" 2>"$work/err"); then
    grep -q '"/proc' "$work/trace" && fail "standard input is read through /proc: $(grep '"/proc' "$work/trace" | head -1)"
    expect_in out "(standard input) Rudolf Flesh Reading Ease" "standard input under strace"
fi

# An endless producer on standard input does not keep lexoma-score reading.
(cd "$work/cwd" && yes "The cat sat on the mat." | timeout 20 "$score" -s reading-ease - >"$work/out" 2>"$work/err")
status=$?
expect_status 0 "endless standard input"
expect_in out "Very Easy" "endless standard input"

# --- Names ------------------------------------------------------------------
# Invisible controls never reach the terminal; in JSON two names that differ
# only in bytes that are not UTF-8 stay different, and their bytes come back.
mkdir "$work/names"
for name in $'evil\u202etxt.exe' $'a\xe9.txt' $'a\xe8.txt' $'esc\e[2J.txt'; do
    cp "$fixtures/garden.txt" "$work/names/$name"
done
(cd "$work/names" && timeout 20 "$score" -s reading-ease * >"$work/out" 2>"$work/err")
expect_in out "evil?txt.exe Rudolf Flesh Reading Ease" "a right-to-left override in a name"
expect_in out "esc?[2J.txt Rudolf Flesh Reading Ease" "an escape in a name"
expect_in out "a?.txt Rudolf Flesh Reading Ease" "a name that is not UTF-8"
for byte in $'\e' $'\xe2\x80\xae' $'\xe9' $'\xe8'; do
    LC_ALL=C grep -qF "$byte" "$work/out" && fail "a control or stray byte of a name reached the text output"
done
(cd "$work/names" && timeout 20 "$score" --json -s reading-ease * >"$work/out" 2>"$work/err")
python3 - "$work/out" "$work/names" <<'EOF' || fail "JSON names do not keep their bytes"
import json, os, sys
names = sorted(os.listdir(os.fsencode(sys.argv[2])))
got = [json.loads(line)["file"].encode("utf-8", "surrogateescape") for line in open(sys.argv[1])]
if sorted(got) != names:
    sys.exit(f"names {got} != {names}")
EOF

# --- Folders ----------------------------------------------------------------
# A tree with excluded and hidden files, links, a named pipe with a writer
# waiting on it and an unreadable file: the files the chooser would list,
# in byte order of their paths, with the error in its place.
tree=$work/tree
mkdir -p "$tree/b/c" "$tree/.hidden" "$tree/b.d"
for f in a.txt b/one.txt b/c/two.txt b.d/x.txt b.txt README "sp ace.txt"; do
    cp "$samples/easy.txt" "$tree/$f"
done
cp "$samples/news.txt" "$tree/b/c/three"
cp "$fixtures/short.txt" "$tree/b/short.txt"
for f in prog.exe data.DAT .profile.txt .hidden/x.txt b/c/lib.sys; do
    cp "$samples/easy.txt" "$tree/$f"
done
ln -s b "$tree/link-to-dir"
ln -s a.txt "$tree/link-to-file.txt"
ln -s nowhere "$tree/dangling.txt"
mkfifo "$tree/b/pipe.txt"
(exec 3>"$tree/b/pipe.txt" && echo "released" >"$work/tree-writer-released") &
tree_writer=$!
cp "$samples/easy.txt" "$tree/b/locked.txt"
chmod 000 "$tree/b/locked.txt"
(cd "$tree/.." && find tree -name '.*' -prune -o \( -type f -o -type l -xtype f \) -print |
    grep -viE '\.(exe|dat|sys)$' | LC_ALL=C sort >"$work/expected-paths")
(cd "$work" && as_unprivileged timeout 20 "$score" -r --json -s reading-ease tree >"$work/out" 2>"$work/err" </dev/null)
status=$?
if [ "$status" -eq 77 ]; then
    (cd "$work" && timeout 20 "$score" -r --json -s reading-ease tree >"$work/out" 2>"$work/err" </dev/null)
    status=$?
    locked_rows=0
else
    locked_rows=1
fi
sed 's/^{"file":"\([^"]*\)".*/\1/' "$work/out" >"$work/paths"
diff "$work/expected-paths" "$work/paths" >/dev/null ||
    fail "-r: the files or their order differ: $(diff "$work/expected-paths" "$work/paths" | head -8)"
if [ "$locked_rows" = 1 ]; then
    expect_status 2 "-r with an unreadable file"
    expect_in err "lexoma-score: tree/b/locked.txt: Permission denied" "-r with an unreadable file"
    expect_lines err 1 "-r with an unreadable file"
fi
grep -q 'link-to-dir' "$work/out" && fail "-r followed a link to a directory"
sleep 0.2
kill -0 "$tree_writer" 2>/dev/null || fail "-r released the writer on the tree's named pipe"
[ -e "$work/tree-writer-released" ] && fail "-r took the data of the tree's named pipe"
# Without -r the folder is an error, and the other arguments are still rated.
run "$tree" "$fixtures/garden.txt"
expect_status 2 "a folder without -r"
expect_in err "lexoma-score: $tree: Is a directory" "a folder without -r"
expect_in out "$fixtures/garden.txt Rudolf Flesh Reading Ease" "a folder without -r"

# --- Threads ----------------------------------------------------------------
# A few hundred files of every outcome: every form prints byte for byte the
# same on many threads as on one, and so does standard error.
many=$work/many
mkdir "$many"
for i in $(seq 1 300); do
    case $((i % 10)) in
    0) cp "$fixtures/short.txt" "$many/f$i.txt" ;;
    1) cp "$fixtures/no_punctuation.txt" "$many/f$i.txt" ;;
    2) mkdir "$many/f$i.txt" ;;
    *) sed "s/the/the $i/" "${samples}/$(ls "$samples" | sed -n "$((i % 7 + 1))p")" >"$many/f$i.txt" ;;
    esac
done
mapfile -t many_files < <(ls "$many" | sed "s|^|$many/|")
for form in text json tsv; do
    run --format=$form --summary -P 1 "${many_files[@]}" "$work/nothing-here"
    one_status=$status
    mv "$work/out" "$work/one.out"
    mv "$work/err" "$work/one.err"
    for jobs in 2 8 32; do
        run --format=$form --summary -P $jobs "${many_files[@]}" "$work/nothing-here"
        [ "$status" = "$one_status" ] || fail "-P $jobs --format=$form: status $status, -P 1 gave $one_status"
        cmp -s "$work/one.out" "$work/out" || fail "-P $jobs --format=$form: output differs from -P 1"
        cmp -s "$work/one.err" "$work/err" || fail "-P $jobs --format=$form: errors differ from -P 1"
    done
    cp "$work/one.out" "$work/many.$form"
done
[ "$one_status" = 2 ] || fail "many files: status $one_status"
[ "$(grep -c '"outcome":"report"' "$work/many.json")" -gt 300 ] || fail "many files: too few reports"

# tsv read back by Python's csv module with the tab dialect gives the JSON's
# figures, and the summary the per-file lines' figures.
python3 - "$work/many.tsv" "$work/many.json" <<'EOF' || fail "tsv or summary do not match the JSON lines"
import csv, json, statistics, sys
with open(sys.argv[1], newline="") as f:
    rows = list(csv.reader(f, dialect="excel-tab"))
blank = rows.index([])
header, records, summary = rows[0], rows[1:blank], rows[blank + 1:]
objects = [json.loads(line) for line in open(sys.argv[2])]
files = [o for o in objects if not o.get("summary")]
totals = [o for o in objects if o.get("summary")]
assert len(records) == len(files), (len(records), len(files))
for row, obj in zip(records, files):
    assert len(row) == len(header), row
    rec = dict(zip(header, row))
    assert rec["file"] == obj["file"] and rec["scale"] == obj["scale"], (rec, obj)
    assert rec["outcome"] == obj["outcome"], (rec, obj)
    if obj["outcome"] == "report":
        for key in ["score", "WordTotal", "SyllableTotal", "PositivityScore", "PersonalSentencePercent"]:
            assert int(rec[key]) == obj[key], (key, rec, obj)
        assert rec["category"] == obj["category"] and rec["label"] == obj["label"]
        assert rec["message"] == "" and rec["reason"] == ""
    else:
        assert rec["score"] == "" and rec["message"] == obj["message"], (rec, obj)
        assert rec["reason"] == obj.get("reason", ""), (rec, obj)
assert summary[0] == ["scale", "rated", "refused", "errors", "lowest", "median", "highest"], summary
for line, total in zip(summary[1:], totals):
    scale = total["scale"]
    mine = [o for o in files if o["scale"] == scale]
    scores = [o["score"] for o in mine if o["outcome"] == "report"]
    expected = {"rated": len(scores),
                "refused": sum(o["outcome"] in ("too-few-words", "not-english") for o in mine),
                "errors": sum(o["outcome"] == "error" for o in mine),
                "lowest": min(scores), "median": statistics.median(scores), "highest": max(scores)}
    for key, value in expected.items():
        assert total[key] == value, (scale, key, total[key], value)
    assert line == [scale] + [("%g" % total[k]) for k in ["rated", "refused", "errors", "lowest", "median", "highest"]], (line, total)
assert len(totals) == 3 and len(summary) == 4
EOF
tail -n 4 "$work/many.text" | head -n 1 | grep -q '^Summary  *rated  *refused  *errors  *lowest  *median  *highest$' ||
    fail "text summary: $(tail -n 4 "$work/many.text")"

# --- Output that cannot be written -------------------------------------------
if [ -w /dev/full ]; then
    (cd "$work/cwd" && timeout 20 "$score" --json "${many_files[@]}" >/dev/full 2>"$work/err" </dev/null)
    status=$?
    expect_status 2 "a full disk"
    expect_in err "lexoma-score: write error: No space left on device" "a full disk"
fi

# Nothing is ever written where lexoma-score runs.
[ -z "$(ls -A "$work/cwd")" ] || fail "files left in the working directory: $(ls -A "$work/cwd")"

[ "$failures" -eq 0 ] || exit 1
echo "lexoma-score command line: all checks passed"
