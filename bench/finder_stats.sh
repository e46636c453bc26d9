#!/bin/sh
# Counts, with strace, the stat calls the file finder makes in a directory of
# 100,000 regular files and 10 links: the directory gives the type of every
# regular file, so none of them may be stat'ed; a link's target has to be.
# Usage: finder_stats.sh lexoma_finder_probe
set -eu

probe=$1
if ! command -v strace >/dev/null 2>&1; then
    echo "finder: stat calls skipped (strace is not installed)"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/dir"
(cd "$work/dir" && seq -f "doc%06g.txt" 1 100000 | xargs touch)
for i in 0 1 2 3 4 5 6 7 8 9; do
    ln -s "doc00000$((i + 1)).txt" "$work/dir/link$i.txt"
done

strace -f -e trace=%%stat -o "$work/trace" "$probe" "$work/dir" >/dev/null
regular=$(grep -c '"doc[0-9]*\.txt"' "$work/trace" || true)
links=$(grep -c '"link[0-9]\.txt"' "$work/trace" || true)
verdict=$([ "$regular" -eq 0 ] && echo ok || echo "OVER THE GOAL")
printf '%-38s %10s; %s of 10 links (whose target the directory does not name); goal 0: %s\n' \
    "finder: stat calls of 100,000 files" "$regular" "$links" "$verdict"
