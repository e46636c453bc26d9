#!/bin/bash
# lexoma-score over many small texts of real English prose:
#  1. one thread, --format=json, 10,000 files, against a C program that
#     only opens, reads 4 KB of and closes each of the same files and writes
#     a line for each (both run as processes writing into a pipe, in
#     alternating passes, the median ratio of 11 pairs);
#  2. the speed-up of every usable core (the default of -P) over -P 1 on
#     100,000 files (the median of five alternating pairs);
#  3. the most memory lexoma-score holds over 100,000 and over 1,000,000
#     files (hard links to a few texts, a thousand to a folder), which must be
#     flat: past the first files (while the threads' heaps settle) it must not
#     grow with the number of files;
#  4. beside a readability library for Node.js giving the reading ease of the
#     same 10,000 files.
# The texts are those of the engine bench (lexoma_engine_corpus beside the
# floor, or $CORPUS): windows of 120 words of licence and documentation prose.
# Usage: score_bench.sh [lexoma-score] [read-floor] [files] [scaling-files] [memory-files]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
score=$(realpath "${1:-$here/../build/lexoma-score}")
floor=$(realpath "${2:-$here/../build/bench/lexoma_read_floor}")
corpus=$(realpath "${CORPUS:-$(dirname "$floor")/lexoma_engine_corpus}")
count=${3:-10000}
scale_count=${4:-100000}
memory_count=${5:-1000000}
floor_goal=2.5
scaling_goal=0.6
memory_goal=1.25
for program in "$score" "$floor" "$corpus"; do
    [ -x "$program" ] || {
        echo "score_bench: no $program (build the bench target first)" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

make_texts() {
    mkdir -p "$1"
    "$corpus" --write "$1" --files "$2"
}

now() { date +%s.%N; }
seconds_of() {
    local start
    start=$(now)
    "$@" >/dev/null 2>&1 || [ $? -le 2 ]
    awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }'
}
# The same, with the output going into a pipe, as it does for a user.
seconds_into_pipe() {
    local start
    start=$(now)
    { "$@" 2>/dev/null || [ $? -le 2 ]; } | cat >/dev/null
    awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }'
}
median() { sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }'; }

# --- 1. One thread against the floor ------------------------------------------
make_texts "$work/texts" "$count"
cd "$work/texts"
mapfile -t names < <(ls)
# Warm the page cache so that every pass reads from memory.
"$floor" "${names[@]}" >/dev/null
# Each pair's ratio is taken, and the median of the ratios: a pass of the
# floor lasts a tenth of a second, so the machine's moods weigh on single
# passes, but they weigh alike on the two passes of a pair.
floor_times=()
score_times=()
ratios=()
for pair in $(seq 1 11); do
    if [ $((pair % 2)) -eq 0 ]; then
        floor_times+=("$(seconds_into_pipe "$floor" "${names[@]}")")
        score_times+=("$(seconds_into_pipe "$score" -P 1 --format=json "${names[@]}")")
    else
        score_times+=("$(seconds_into_pipe "$score" -P 1 --format=json "${names[@]}")")
        floor_times+=("$(seconds_into_pipe "$floor" "${names[@]}")")
    fi
    ratios+=("$(awk -v a="${floor_times[-1]}" -v b="${score_times[-1]}" 'BEGIN { print b / a }')")
done
floor_time=$(printf '%s\n' "${floor_times[@]}" | median)
score_time=$(printf '%s\n' "${score_times[@]}" | median)
pair_ratio=$(printf '%s\n' "${ratios[@]}" | median)
awk -v n="$count" -v a="$floor_time" -v b="$score_time" -v goal="$floor_goal" -v ratio="$pair_ratio" \
    -v rs="$(rate "$count" "$score_time")" -v rf="$(rate "$count" "$floor_time")" 'BEGIN {
    printf "%-44s %8s files/s; %.2f x the C open+read+close+line floor (%s files/s); goal <= %.1f x: %s\n",
        "score: lexoma-score -P 1 --format=json | ...", rs, ratio, rf, goal, (ratio <= goal ? "ok" : "OVER THE GOAL")
}'

# --- 2. Every core against one --------------------------------------------------
make_texts "$work/many" "$scale_count"
find "$work/many" -type f -print0 | xargs -0 cat >/dev/null
one_times=()
all_times=()
speedups=()
for pair in 1 2 3 4 5; do
    if [ $((pair % 2)) -eq 0 ]; then
        all_times+=("$(seconds_of "$score" -r --format=json "$work/many")")
        one_times+=("$(seconds_of "$score" -r -P 1 --format=json "$work/many")")
    else
        one_times+=("$(seconds_of "$score" -r -P 1 --format=json "$work/many")")
        all_times+=("$(seconds_of "$score" -r --format=json "$work/many")")
    fi
    speedups+=("$(awk -v a="${one_times[-1]}" -v b="${all_times[-1]}" 'BEGIN { print a / b }')")
done
one_time=$(printf '%s\n' "${one_times[@]}" | median)
all_time=$(printf '%s\n' "${all_times[@]}" | median)
pair_speedup=$(printf '%s\n' "${speedups[@]}" | median)
awk -v n="$scale_count" -v a="$one_time" -v b="$all_time" -v cores="$cores" -v goal="$scaling_goal" \
    -v speedup="$pair_speedup" \
    -v r1="$(rate "$scale_count" "$one_time")" -v ra="$(rate "$scale_count" "$all_time")" 'BEGIN {
    wanted = goal * (cores < 8 ? cores : 8)
    printf "%-44s %8s files/s; %.2f x the %s files/s of -P 1 on %d cores; goal >= %.1f x: %s\n",
        "score: lexoma-score -r, every core, " n " files", ra, speedup, r1, cores, wanted,
        (speedup >= wanted ? "ok" : "UNDER THE GOAL")
}'
rm -rf "$work/many"

# --- 3. Memory over a million files ---------------------------------------------
# The most resident memory of a run, in KiB.
max_rss() {
    python3 -c '
import os, subprocess, sys
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(child.pid, 0)
print(usage.ru_maxrss)' "$@"
}
make_links() {
    python3 - "$work/texts" "$1" "$2" <<'EOF'
import os, sys
source, folder, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
texts = sorted(os.listdir(source))[:50]
for i in range(count):
    part = os.path.join(folder, "part%04d" % (i // 1000))
    if i % 1000 == 0:
        os.makedirs(part)
    os.link(os.path.join(source, texts[i % len(texts)]), os.path.join(part, "t%07d.txt" % i))
EOF
}
make_links "$work/small" "$scale_count"
make_links "$work/large" "$memory_count"
small_rss=$(max_rss "$score" -r --format=json "$work/small")
large_start=$(now)
large_rss=$(max_rss "$score" -r --format=json "$work/large")
large_time=$(awk -v a="$large_start" -v b="$(now)" 'BEGIN { print b - a }')
awk -v s="$small_rss" -v l="$large_rss" -v n="$scale_count" -v m="$memory_count" -v goal="$memory_goal" \
    -v rl="$(rate "$memory_count" "$large_time")" 'BEGIN {
    ratio = l / s
    printf "%-44s %8s files/s; %d KiB at most over %d files, %d KiB over %d: %.2f x; goal <= %.2f x: %s\n",
        "score: lexoma-score -r memory, " m " files", rl, l, m, s, n, ratio, goal,
        (ratio <= goal ? "ok" : "OVER THE GOAL")
}'
rm -rf "$work/small" "$work/large"

# --- 4. The peer ------------------------------------------------------------------
# The text-readability package from npm, installed for this run only, giving
# the reading ease of every file in one Node.js process, against lexoma-score
# rating reading ease alone on one thread.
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
printf '%s\0' "${names[@]}" >"$work/names"
cat >"$peer/score.mjs" <<EOF
import { readFileSync } from "node:fs";
import readability from "$peer/node_modules/text-readability/main.js";
let total = 0;
for (const name of readFileSync("$work/names", "latin1").split("\\0")) {
    if (name === "") continue;
    total += readability.fleschReadingEase(readFileSync(name, "latin1"));
}
console.log(total);
EOF
ease_time=$(seconds_of "$score" -P 1 --json -s reading-ease "${names[@]}")
peer_time=$(seconds_of node "$peer/score.mjs")
awk -v a="$ease_time" -v b="$peer_time" -v rp="$(rate "$count" "$peer_time")" 'BEGIN {
    printf "%-44s %8s files/s; the peer takes %.1f x the time of lexoma-score -s reading-ease -P 1\n",
        "peer: text-readability on Node.js", rp, b / a
}'
