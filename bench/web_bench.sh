#!/bin/bash
# lexoma-web under load on loopback: 10,000 ratings of a 1,000-word text from
# 64 clients at once, each on a kept-alive connection; requests per second
# and the latency percentiles, beside those of a fixed-body server on the
# same library (the floor: what the HTTP side alone costs); then the same
# with the query the page sends on every pause in typing (every sample, the
# evidence, the formulas); then the server's resident memory after 40
# answers of that query on 2 MiB texts, 16 at a time.
# Each server is started on a free port for the run and stopped after it.
# Usage: web_bench.sh LEXOMA-WEB LEXOMA-WEB-LOAD FIXED-PEER [REQUESTS] [CLIENTS]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
web=$(realpath "$1")
load=$(realpath "$2")
peer=$(realpath "$3")
requests=${4:-10000}
clients=${5:-64}

work=$(mktemp -d)
servers=""
cleanup() {
    for pid in $servers; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The rateable samples one after another until there are 1,000 words.
cat "$here"/../samples/{news,easy,dense,dialogue,negative}.txt \
    | tr -s ' \n' '  ' | awk '{ for (i = 1; i <= NF; i++) w[++n] = $i }
        END { for (i = 0; i < 1000; i++) printf "%s%s", w[i % n + 1], (i % 12 == 11 ? "\n" : " ") }' \
    >"$work/text.txt"
# The largest text the server takes.
for _ in $(seq 400); do cat "$work/text.txt"; done | head -c 2097152 >"$work/big.txt"

# start NAME PROGRAM: runs it on a free port; sets pid and address.
start() {
    "$2" --port=0 >"$work/$1.address" 2>"$work/$1.stderr" &
    pid=$!
    servers="$servers $pid"
    for _ in $(seq 100); do
        grep -qs "serving" "$work/$1.address" && break
        sleep 0.05
    done
    address=$(sed -n 's|.*serving http://\([^/]*\):\([0-9]*\)/.*|\1 \2|p' "$work/$1.address")
    [ -n "$address" ] || {
        echo "web_bench: $1 did not start: $(cat "$work/$1.stderr")" >&2
        exit 1
    }
}

# report WHAT FIGURES: one line of the load's figures.
report() {
    awk -v words="$words" -v what="$1" '{
        for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
        printf "%-38s %8s requests/s; p50 %.2f ms, p99 %.2f ms, max %.2f ms (%s requests, %s clients, %d words)\n",
            what, f["per_second"], f["p50_ms"], f["p99_ms"], f["max_ms"], f["requests"], f["clients"], words
    }' <<<"$2"
}

per_second() { sed -n 's/.*per_second=\([0-9]*\).*/\1/p' <<<"$1"; }

words=$(wc -w <"$work/text.txt")
start peer "$peer"
peer_address=$address
start lexoma-web "$web"
web_pid=$pid
# shellcheck disable=SC2086
plain=$("$load" $address "$work/text.txt" "$requests" "$clients" /api/rate)
# shellcheck disable=SC2086
floor=$("$load" $peer_address "$work/text.txt" "$requests" "$clients" /api/rate)
report "web: POST /api/rate on loopback" "$plain"
report "web: a fixed body, same library" "$floor"
# The machine's load moves both figures: the ratio is the median of five
# pairs of shorter runs, one server right after the other.
ratios=""
for _ in 1 2 3 4 5; do
    # shellcheck disable=SC2086
    web_run=$("$load" $address "$work/text.txt" $((requests / 5)) "$clients" /api/rate)
    # shellcheck disable=SC2086
    peer_run=$("$load" $peer_address "$work/text.txt" $((requests / 5)) "$clients" /api/rate)
    ratios="$ratios $(awk -v a="$(per_second "$web_run")" -v b="$(per_second "$peer_run")" \
        'BEGIN { printf "%.4f", a / b }')"
done
tr ' ' '\n' <<<"$ratios" | sed '/^$/d' | sort -g | sed -n 3p | awk '{
    printf "%-38s %8.2f of the fixed-body server, median of 5 pairs (goal: at least 0.75)\n",
        "web: throughput", $1
}'
# shellcheck disable=SC2086
page=$("$load" $address "$work/text.txt" "$requests" "$clients" \
    "/api/rate?samples=all&evidence=yes&formulas=yes")
report "web: the same, as the page asks" "$page"

# shellcheck disable=SC2086
large=$("$load" $address "$work/big.txt" 40 16 "/api/rate?samples=all&evidence=yes&formulas=yes")
words=$(wc -w <"$work/big.txt")
report "web: 2 MiB texts, as the page asks" "$large"
resident=$(awk '/^VmRSS:/ { print $2 }' "/proc/$web_pid/status")
awk -v kb="$resident" 'BEGIN {
    printf "%-38s %8.0f MB resident after 40 answers of 2 MiB texts with every part (goal: at most 300 MB)\n",
        "web: memory", kb / 1024
}'
