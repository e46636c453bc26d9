#!/bin/bash
# Files per second of lexoma-score over many small texts, against the time to
# merely open and read the same bytes.
# Usage: score_bench.sh [lexoma-score] [file-count]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
score=$(realpath "${1:-$here/../build/lexoma-score}")
count=${2:-10000}
[ -x "$score" ] || {
    echo "score_bench: no lexoma-score at $score (build it first)" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# About 1 KB of plain prose per file, in sentences of 6 to 21 words, different
# in every file but the same from run to run.
awk -v count="$count" -v dir="$work" 'BEGIN {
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
rate() { awk -v n="$count" -v t="$1" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }'; }

cd "$work"
# Warm the page cache so both runs read from memory.
cat text*.txt >/dev/null

start=$(now)
printf '%s\0' text*.txt | xargs -0 cat >/dev/null
read_time=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')

start=$(now)
printf '%s\0' text*.txt | xargs -0 "$score" --json >/dev/null || [ $? -le 123 ]
score_time=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')

echo "lexoma-score over $count files of about 1 KB:"
printf '  open and read only : %8s files/s (%.3f s)\n' "$(rate "$read_time")" "$read_time"
printf '  lexoma-score --json: %8s files/s (%.3f s, three scales each)\n' \
    "$(rate "$score_time")" "$score_time"
awk -v a="$read_time" -v b="$score_time" 'BEGIN { if (a > 0) printf "  ratio              : %8.1f x the bare read\n", b / a }'
