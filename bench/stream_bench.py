"""A whole document as a stream: lexoma-score --samples=all --explain
--formulas --json on one generated text, one line per figure beside its goal.

- memory: the peak resident size of the process (GNU time's %M, the
  getrusage of its child, so that this script's own memory is not counted)
  on a text of 100 MB; goal at most 64 MiB.
- first sample: the seconds from the start of the process to the first
  line on its output pipe, on the same text; goal within 0.2 s.
- linear: the seconds for 100 MB against ten times those for 10 MB; goal
  within 1.25 x (a reading that kept its samples would grow faster).

The text is made once, from a fixed seed: paragraphs of sentences of 6 to
25 words over a small vocabulary with personal and negative words and words
of many syllables, so that every sample has evidence to print. Each time is
the median of three runs, from the page cache.

Usage: stream_bench.py LEXOMA_SCORE [MEGABYTES]
"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 3
MEMORY_GOAL_MIB = 64
FIRST_SAMPLE_GOAL = 0.2
LINEAR_GOAL = 1.25
GNU_TIME = "/usr/bin/time"
OPTIONS = ["--samples=all", "--explain", "--formulas", "--json"]

VOCABULARY = (
    "the a river town people walked slowly under grey sky while children played near old "
    "stone bridge and water ran past quiet fields farmers talked about rain market prices "
    "we you they said never nothing nobody wrong remember beautiful unexpected generally "
    "interesting government announced considerable improvements yesterday"
).split()
ENDS = [".", ".", "?", "!", '."']


def write_text(path, megabytes):
    rng = random.Random(20261231)
    target = megabytes * 1000 * 1000
    block = []
    written = 0
    with open(path, "w") as out:
        while written < target:
            words = [rng.choice(VOCABULARY) for _ in range(rng.randint(6, 25))]
            sentence = " ".join(words).capitalize() + rng.choice(ENDS)
            block.append(sentence + ("\n\n" if rng.random() < 0.15 else " "))
            if len(block) == 1000:
                text = "".join(block)
                out.write(text)
                written += len(text)
                block = []
        out.write("".join(block) + "\n")


def run(score, path):
    """(seconds to the first line, seconds in all, peak RSS in KiB)."""
    peak_file = path + ".peak"
    start = time.monotonic()
    child = subprocess.Popen(
        [GNU_TIME, "-f", "%M", "-o", peak_file, score, *OPTIONS, path],
        stdout=subprocess.PIPE,
        bufsize=0,
    )
    first = None
    while True:
        data = child.stdout.read(1 << 16)
        if not data:
            break
        if first is None:
            first = time.monotonic() - start
    child.stdout.close()
    status = child.wait()
    elapsed = time.monotonic() - start
    if status != 0:
        sys.exit(f"stream: lexoma-score failed on {path} (status {status})")
    with open(peak_file) as peak:
        return first, elapsed, int(peak.read().split()[-1])


def measured(score, path):
    runs = [run(score, path) for _ in range(RUNS)]
    return (
        statistics.median(r[0] for r in runs),
        statistics.median(r[1] for r in runs),
        max(r[2] for r in runs),
    )


def verdict(ok):
    return "ok" if ok else "OVER THE GOAL"


def main():
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit("stream: GNU time is missing (install the time package)")
    score = os.path.realpath(sys.argv[1])
    megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    with tempfile.TemporaryDirectory() as work:
        large = os.path.join(work, "large.txt")
        small = os.path.join(work, "small.txt")
        write_text(large, megabytes)
        write_text(small, max(megabytes // 10, 1))
        first, elapsed, peak = measured(score, large)
        _, small_elapsed, _ = measured(score, small)
    peak_mib = peak / 1024
    print(
        f"stream: memory over {megabytes} MB           {peak_mib:8.1f} MiB peak RSS; "
        f"goal <= {MEMORY_GOAL_MIB} MiB: {verdict(peak_mib <= MEMORY_GOAL_MIB)}"
    )
    print(
        f"stream: first sample out             {first:8.3f} s; "
        f"goal <= {FIRST_SAMPLE_GOAL} s: {verdict(first <= FIRST_SAMPLE_GOAL)}"
    )
    ratio = elapsed / (10 * small_elapsed)
    print(
        f"stream: {megabytes} MB in {elapsed:.2f} s, {max(megabytes // 10, 1)} MB in "
        f"{small_elapsed:.2f} s   {ratio:8.2f} x linear; goal <= {LINEAR_GOAL} x: "
        f"{verdict(ratio <= LINEAR_GOAL)}"
    )


if __name__ == "__main__":
    main()
