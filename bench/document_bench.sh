#!/bin/bash
# Whole documents: words per second of lexoma-score --formulas against the
# style command of GNU diction over the same files, side by side in one run,
# and the time of --samples=all against that of --formulas. Every time is the
# median of three runs over the same files, each tool in one process on one
# core (lexoma-score with -P 1), from the page cache; the bytes that
# --formulas reads from the documents, under strace, against their size; and
# the words per second of --check with every rule on against GNU diction's.
# Usage: document_bench.sh [lexoma-score] [file-count]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
score=$(realpath "${1:-$here/../build/lexoma-score}")
count=${2:-10000}
runs=3
style_goal=10
samples_goal=2
check_goal=5
[ -x "$score" ] || {
    echo "document_bench: no lexoma-score at $score (build it first)" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/texts"

# Documents of 150 to 1,650 words in paragraphs of sentences of 6 to 25
# words, different in every file but the same from run to run.
awk -v count="$count" -v dir="$work/texts" 'BEGIN {
    srand(20240202)
    n = split("the a river town people walked slowly under grey sky while children " \
              "played near old stone bridge and water ran past quiet fields of wheat " \
              "farmers talked about rain market prices new roads their families " \
              "winter came early that year nobody expected such cold mornings " \
              "we you they said never remember beautiful unexpected generally " \
              "interesting government announced considerable improvements yesterday", w, " ")
    ends[1] = "."; ends[2] = "."; ends[3] = "?"; ends[4] = "!"
    for (f = 1; f <= count; f++) {
        path = sprintf("%s/doc%05d.txt", dir, f)
        target = 150 + int(rand() * 1500)
        words = 0
        text = ""
        while (words < target) {
            length_ = 6 + int(rand() * 20)
            s = ""
            for (i = 1; i <= length_; i++) {
                word = w[1 + int(rand() * n)]
                if (i == 1) word = toupper(substr(word, 1, 1)) substr(word, 2)
                s = s (i > 1 ? " " : "") word
            }
            words += length_
            text = text s ends[1 + int(rand() * 4)] (rand() < 0.15 ? "\n\n" : " ")
        }
        print text > path
        close(path)
    }
}'

now() { date +%s.%N; }
# The median of the seconds that RUNS runs of the command take.
median_time() {
    local runs=$1 times=()
    shift
    for _ in $(seq "$runs"); do
        local start
        start=$(now)
        "$@" >/dev/null 2>&1 || [ $? -le 123 ]
        times+=("$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

cd "$work/texts"
printf '%s\0' doc*.txt >"$work/names"
# Warm the page cache so that every run reads from memory.
xargs -0 cat <"$work/names" >/dev/null
words=$(xargs -0 cat <"$work/names" | wc -w)
bytes=$(xargs -0 cat <"$work/names" | wc -c)

if ! command -v style >/dev/null 2>&1; then
    echo "documents: style skipped (install the diction package)"
    style_time=
else
    style_time=$(median_time "$runs" sh -c 'xargs -0 style <"$1"' sh "$work/names")
fi
formulas_time=$(median_time "$runs" sh -c 'xargs -0 "$1" -P 1 --formulas --json <"$2"' sh \
    "$score" "$work/names")
# diction reads some ten times slower than style: --check and diction are
# timed on the first thousand files.
head -z -n 1000 "$work/names" >"$work/check-names"
check_words=$(xargs -0 cat <"$work/check-names" | wc -w)
if ! command -v diction >/dev/null 2>&1; then
    echo "documents: diction skipped (install the diction package)"
    diction_time=
else
    diction_time=$(median_time "$runs" sh -c 'xargs -0 diction <"$1"' sh "$work/check-names")
fi
# Every rule --help lists, on.
all_rules=$("$score" --help | awk '/^Rules of --check/ { on = 1; next }
    on && NF == 0 { exit } on { sub(/^ *\*? */, ""); split($0, w, " "); printf "%s%s", sep, w[1]; sep = "," }')
check_time=$(median_time "$runs" sh -c 'xargs -0 "$1" -P 1 --check --fail-level=none \
    --enable="$3" <"$2"' sh "$score" "$work/check-names" "$all_rules")
samples_time=$(median_time "$runs" sh -c 'xargs -0 "$1" -P 1 --samples=all --json <"$2"' sh \
    "$score" "$work/names")

# Bytes read from the documents by one run of --formulas over the first 200,
# against their size: every byte once.
read_once=
if command -v strace >/dev/null 2>&1; then
    head -z -n 200 "$work/names" >"$work/some"
    xargs -0 strace -f -qq -e trace=openat,read -e abbrev=all -s 0 -o "$work/strace" \
        "$score" -P 1 --formulas --json <"$work/some" >/dev/null 2>&1 || true
    read_once=$(python3 - "$work/strace" "$work/some" <<'PYEOF'
import os, re, sys
names = [n for n in open(sys.argv[2], "rb").read().split(b"\0") if n]
size = sum(os.path.getsize(n) for n in names)
wanted = {n.decode() for n in names}
open_files, got = {}, 0
for line in open(sys.argv[1]):
    m = re.match(r'(\d+)\s+openat\(AT_FDCWD, "([^"]*)".*\)\s+=\s+(\d+)', line)
    if m:
        open_files[(m.group(1), m.group(3))] = m.group(2) in wanted
        continue
    m = re.match(r'(\d+)\s+read\((\d+),.*\)\s+=\s+(\d+)', line)
    if m and open_files.get((m.group(1), m.group(2))):
        got += int(m.group(3))
print("%d %d" % (got, size))
PYEOF
)
fi

awk -v words="$words" -v bytes="$bytes" -v files="$count" -v f="$formulas_time" \
    -v s="$samples_time" -v st="$style_time" -v sg="$style_goal" -v pg="$samples_goal" -v once="$read_once" \
    -v c="$check_time" -v dt="$diction_time" -v cg="$check_goal" -v cw="$check_words" 'BEGIN {
    printf "documents: %d files, %d words, %.1f MB\n", files, words, bytes / 1e6
    printf "%-38s %10.0f words/s\n", "formulas: lexoma-score --formulas", words / f
    if (st != "") {
        ratio = st / f
        printf "%-38s %10.0f words/s; formulas %.1f x its words/s; goal >= %d x: %s\n",
            "formulas: style (GNU diction)", words / st, ratio, sg, (ratio >= sg ? "ok" : "BELOW THE GOAL")
    }
    if (once != "") {
        split(once, b, " ")
        printf "%-38s %10d bytes read of %d in 200 files: %s\n", "formulas: bytes read",
            b[1], b[2], (b[1] == b[2] ? "each once" : "NOT EACH ONCE")
    }
    printf "%-38s %10.0f words/s\n", "check: lexoma-score --check, all rules", cw / c
    if (dt != "") {
        ratio = dt / c
        printf "%-38s %10.0f words/s; check %.1f x its words/s; goal >= %d x: %s\n",
            "check: GNU diction", cw / dt, ratio, cg, (ratio >= cg ? "ok" : "BELOW THE GOAL")
    }
    ratio = s / f
    printf "%-38s %10.0f words/s; %.2f x the time of --formulas; goal <= %d x: %s\n",
        "samples: lexoma-score --samples=all", words / s, ratio, pg, (ratio <= pg ? "ok" : "OVER THE GOAL")
}'
