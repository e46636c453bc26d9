#!/bin/bash
# lexoma-web under load on loopback: 10,000 ratings of a 1,000-word text from
# 32 clients at once, each on a kept-alive connection; requests per second
# and the 99th-percentile latency; then the same with the query the page
# sends on every pause in typing (every sample, the evidence, the formulas).
# The server is started on a free port for the run and stopped after it.
# Usage: web_bench.sh LEXOMA-WEB LEXOMA-WEB-LOAD [REQUESTS] [CLIENTS]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
web=$(realpath "$1")
load=$(realpath "$2")
requests=${3:-10000}
clients=${4:-32}

work=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The rateable samples one after another until there are 1,000 words.
cat "$here"/../samples/{news,easy,dense,dialogue,negative}.txt \
    | tr -s ' \n' '  ' | awk '{ for (i = 1; i <= NF; i++) w[++n] = $i }
        END { for (i = 0; i < 1000; i++) printf "%s%s", w[i % n + 1], (i % 12 == 11 ? "\n" : " ") }' \
    >"$work/text.txt"

"$web" --port=0 >"$work/address" 2>"$work/stderr" &
server=$!
for _ in $(seq 100); do
    grep -q "serving" "$work/address" && break
    sleep 0.05
done
address=$(sed -n 's|.*serving http://\([^/]*\):\([0-9]*\)/.*|\1 \2|p' "$work/address")
[ -n "$address" ] || {
    echo "web_bench: lexoma-web did not start: $(cat "$work/stderr")" >&2
    exit 1
}
words=$(wc -w <"$work/text.txt")
for case in "/api/rate|web: POST /api/rate on loopback" \
    "/api/rate?samples=all&evidence=yes&formulas=yes|web: the same, as the page asks"; do
    # shellcheck disable=SC2086
    figures=$("$load" $address "$work/text.txt" "$requests" "$clients" "${case%%|*}")
    awk -v words="$words" -v what="${case#*|}" '{
        for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
        printf "%-38s %8s requests/s; p50 %.2f ms, p99 %.2f ms, max %.2f ms (%s requests, %s clients, %d words)\n",
            what, f["per_second"], f["p50_ms"], f["p99_ms"], f["max_ms"], f["requests"], f["clients"], words
    }' <<<"$figures"
done
