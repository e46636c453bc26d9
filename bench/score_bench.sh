#!/bin/bash
# Files per second of lexoma-score over many small texts, against the time to
# merely open and read the same bytes, and beside a readability library for
# Node.js scoring the same files. Each time of lexoma-score and of the bare
# read is the median of three runs; the peer, far slower, runs once.
# Usage: score_bench.sh [lexoma-score] [file-count]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
score=$(realpath "${1:-$here/../build/lexoma-score}")
count=${2:-10000}
runs=3
goal=2
[ -x "$score" ] || {
    echo "score_bench: no lexoma-score at $score (build it first)" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/texts"

# About 1 KB of plain prose per file, in sentences of 6 to 21 words, different
# in every file but the same from run to run.
awk -v count="$count" -v dir="$work/texts" 'BEGIN {
    srand(20240101)
    n = split("the a river town people walked slowly under grey sky while children " \
              "played near old stone bridge and water ran past quiet fields of wheat " \
              "farmers talked about rain market prices new roads their families " \
              "winter came early that year nobody expected such cold mornings " \
              "we you they said never remember beautiful unexpected generally", w, " ")
    ends[1] = "."; ends[2] = "."; ends[3] = "?"; ends[4] = "!"
    for (f = 1; f <= count; f++) {
        path = sprintf("%s/text%05d.txt", dir, f)
        text = ""
        while (length(text) < 1000) {
            words = 6 + int(rand() * 16)
            s = ""
            for (i = 1; i <= words; i++) {
                word = w[1 + int(rand() * n)]
                if (i == 1) word = toupper(substr(word, 1, 1)) substr(word, 2)
                s = s (i > 1 ? " " : "") word
            }
            text = text s ends[1 + int(rand() * 4)] " "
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
rate() { awk -v n="$count" -v t="$1" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }'; }

cd "$work/texts"
printf '%s\0' text*.txt >"$work/names"
# Warm the page cache so that every run reads from memory.
xargs -0 cat <"$work/names" >/dev/null

read_time=$(median_time "$runs" sh -c 'xargs -0 cat <"$1"' sh "$work/names")
score_time=$(median_time "$runs" sh -c 'xargs -0 "$1" --json <"$2"' sh "$score" "$work/names")

awk -v n="$count" -v a="$read_time" -v b="$score_time" -v goal="$goal" \
    -v rs="$(rate "$score_time")" -v rr="$(rate "$read_time")" 'BEGIN {
    ratio = b / a
    printf "%-38s %8s files/s; %.2f x the bare open-and-read (%s files/s); goal <= %d x: %s\n",
        "score: lexoma-score --json, 3 scales", rs, ratio, rr, goal, (ratio <= goal ? "ok" : "OVER THE GOAL")
}'

# The peer: the text-readability package from npm, installed for this run
# only, giving three scores of every file in one Node.js process.
peer=$work/peer
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "peer: skipped (node or npm is not installed)"
    exit 0
fi
if ! npm install --prefix "$peer" text-readability --no-audit --no-fund --loglevel=error \
    >"$work/npm.log" 2>&1; then
    echo "peer: skipped (npm could not install text-readability: $(tail -n 1 "$work/npm.log"))"
    exit 0
fi
cat >"$peer/score.mjs" <<EOF
import { readFileSync } from "node:fs";
import readability from "$peer/node_modules/text-readability/main.js";
let total = 0;
for (const name of readFileSync("$work/names", "latin1").split("\\0")) {
    if (name === "") continue;
    const text = readFileSync(name, "latin1");
    total += readability.fleschReadingEase(text) + readability.fleschKincaidGrade(text) +
             readability.gunningFog(text);
}
console.log(total);
EOF
peer_time=$(median_time 1 node "$peer/score.mjs")
awk -v a="$score_time" -v b="$peer_time" -v rp="$(rate "$peer_time")" 'BEGIN {
    printf "%-38s %8s files/s; the peer takes %.1f x the time of lexoma-score\n",
        "peer: text-readability on Node.js", rp, b / a
}'
