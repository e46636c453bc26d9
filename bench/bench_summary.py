#!/usr/bin/env python3
"""One line per figure from the JSON output of lexoma_bench.

Each paired benchmark reports work_us (the median time of the work),
limit_us (the median time of the physical limit it is set beside), ratio and
goal; see paired.h.

Usage: bench_summary.py BENCHMARK_JSON
"""

import json
import sys

# Benchmark name: (what the line says, what the limit is, unit).
FIGURES = {
    "FinderVsBareReaddir/mostly_excluded:0/manual_time": (
        "finder: 100,000 files, all candidates", "the bare readdir loop", "ms"),
    "FinderVsBareReaddir/mostly_excluded:1/manual_time": (
        "finder: 99,500 of 100,000 excluded", "the bare readdir loop", "ms"),
}


def shown(microseconds, unit):
    return f"{microseconds / 1000:.1f} ms" if unit == "ms" else f"{microseconds:.1f} us"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        results = json.load(f)["benchmarks"]
    for result in results:
        figure = FIGURES.get(result["name"])
        if figure is None or "ratio" not in result:
            continue
        what, limit, unit = figure
        ratio, goal = result["ratio"], result.get("goal", 0)
        line = (f"{what:<38} {shown(result['work_us'], unit):>10}; {ratio:.2f} x {limit}"
                f" ({shown(result['limit_us'], unit)})")
        if goal:
            line += f"; goal <= {goal:g} x: {'ok' if ratio <= goal else 'OVER THE GOAL'}"
        print(line)


if __name__ == "__main__":
    main()
