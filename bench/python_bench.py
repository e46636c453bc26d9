"""The Python module and rate-corpus beside lexoma-score, one line per
figure.

- module: rate_file on all three scales over 10,000 files of about 120
  words, in one Python process, against lexoma-score --json on one thread
  for the same files (goal: at most 1.5 x its time; the module adds only
  Python's calls). Both are whole processes, start-up included, median of
  three runs each, taken in turns, page cache warm.
- module threads: the same work on 8 Python threads against one, a file a
  call (rate_file; goal: at least 3 x one thread) and 100 files a call
  (rate_files; goal: at least 3 x as well), timed inside the process so
  that start-up does not hide the speed-up. Each figure is the median of
  paired runs taken in turns, with the spread of the pairs beside it: other
  work on the machine shows there first.
- peer: a readability library for Node.js asked for reading ease alone,
  against the module asked for reading ease alone, on the same files.
- rate-corpus: a cluster of 4 local workers over 100,000 files beside
  lexoma-score -P 4 -r on the same tree (goal: at most 2 x its time), the
  cluster's start and shut-down (a run over one file) taken apart.

Usage: python_bench.py LEXOMA_SCORE RATE_CORPUS [SMALL_COUNT [LARGE_COUNT]]
with the module on PYTHONPATH.
"""

import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 3
GOAL = 1.5
THREADS = 8
THREADS_GOAL = 3.0
CORPUS_GOAL = 2.0
LICENCES = "/usr/share/common-licenses"


def words_of_licences():
    words = []
    if os.path.isdir(LICENCES):
        for name in sorted(os.listdir(LICENCES)):
            path = os.path.join(LICENCES, name)
            if os.path.isfile(path):
                with open(path, "rb") as file:
                    words += file.read().decode("latin-1").split()
    return words or ("The river ran past the quiet town, and people walked slowly under a grey sky. " * 50).split()


def write_corpus(folder, count, words):
    """count files of 120 words each: windows of real prose (the licence
    texts the system ships), each starting somewhere else, in folders of a
    thousand."""
    rng = random.Random(20240101)
    for number in range(count):
        sub = os.path.join(folder, f"part{number // 1000:03d}")
        if number % 1000 == 0:
            os.makedirs(sub)
        start = rng.randrange(max(1, len(words) - 120))
        with open(os.path.join(sub, f"text{number:06d}.txt"), "w", encoding="latin-1") as file:
            file.write(" ".join(words[start : start + 120]) + "\n")


def usable_cores():
    try:
        return len(os.sched_getaffinity(0))
    except (AttributeError, OSError):
        return os.cpu_count() or 1


def listing(folder):
    return [os.path.join(root, name) for root, _, names in sorted(os.walk(folder)) for name in sorted(names)]


def seconds(command, stdin=None):
    start = time.perf_counter()
    subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def medians(commands):
    """The median seconds of each command, run in turns."""
    times = [[] for _ in commands]
    for _ in range(RUNS):
        for index, (command, stdin_path) in enumerate(commands):
            with open(stdin_path, "rb") if stdin_path else open(os.devnull, "rb") as stdin:
                times[index].append(seconds(command, stdin))
    return [statistics.median(values) for values in times]


def python_rating(names_file, call):
    program = (
        "import sys, lexoma\n"
        f"names = open({names_file!r}, 'rb').read().split(b'\\0')[:-1]\n"
        f"for name in names:\n    {call}\n"
    )
    return [sys.executable, "-c", program]


def python_threads(names_file, threads, call):
    """A program that rates the files on threads and prints the seconds the
    rating took, start-up left out."""
    program = (
        "import lexoma, threading, time\n"
        f"names = open({names_file!r}, 'rb').read().split(b'\\0')[:-1]\n"
        "lexoma.rate_file(names[0])\n"
        "def rate(part):\n"
        f"    {call}\n"
        f"parts = [names[i::{threads}] for i in range({threads})]\n"
        "workers = [threading.Thread(target=rate, args=(part,)) for part in parts]\n"
        "start = time.perf_counter()\n"
        "for worker in workers: worker.start()\n"
        "for worker in workers: worker.join()\n"
        "print(time.perf_counter() - start)\n"
    )
    return [sys.executable, "-c", program]


def reported_seconds(command):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    return float(done.stdout)


def paired_speedup(names_file, call, runs):
    """The median and the spread of one thread's time over THREADS threads'
    time, the two run in turns."""
    ratios = []
    for _ in range(runs):
        one = reported_seconds(python_threads(names_file, 1, call))
        many = reported_seconds(python_threads(names_file, THREADS, call))
        ratios.append(one / many)
    return statistics.median(ratios), min(ratios), max(ratios)


def verdict_at_least(value, goal):
    return "ok" if value >= goal else "UNDER THE GOAL"


ONE_A_CALL = "for name in part: lexoma.rate_file(name)"
BATCHES = "for i in range(0, len(part), 100): lexoma.rate_files(part[i : i + 100])"


def line(what, figure, rest):
    print(f"{what:<38} {figure:>8} files/s; {rest}")


def rate(count, secs):
    return f"{count / secs:.0f}" if secs > 0 else "-"


def module_figures(score, names_file, count):
    score_command = ["xargs", "-0", score, "--json", "-P", "1"]
    module_time, score_time = medians([
        (python_rating(names_file, "lexoma.rate_file(name)"), None),
        (score_command, names_file),
    ])
    ratio = module_time / score_time
    verdict = "ok" if ratio <= GOAL else "OVER THE GOAL"
    line("module: rate_file, 3 scales", rate(count, module_time),
         f"{ratio:.2f} x the time of lexoma-score --json -P 1 "
         f"({rate(count, score_time)} files/s); goal <= {GOAL:g} x: {verdict}")
    for what, call in ((f"module: rate_file on {THREADS} threads", ONE_A_CALL),
                       (f"module: rate_files of 100, {THREADS} threads", BATCHES)):
        median, low, high = paired_speedup(names_file, call, 2 * RUNS - 1)
        line(what, rate(count, module_time / median),
             f"{median:.2f} x one thread (pairs {low:.2f}-{high:.2f}, {usable_cores()} cores); "
             f"goal >= {THREADS_GOAL:g} x: {verdict_at_least(median, THREADS_GOAL)}")
    return module_time


def peer_figures(names_file, count, work):
    if not shutil.which("node") or not shutil.which("npm"):
        print("peer: skipped (node or npm is not installed)")
        return
    peer = os.path.join(work, "peer")
    installed = subprocess.run(
        ["npm", "install", "--prefix", peer, "text-readability", "--no-audit", "--no-fund", "--loglevel=error"],
        capture_output=True, text=True,
    )
    if installed.returncode != 0:
        last = (installed.stderr.strip().splitlines() or ["?"])[-1]
        print(f"peer: skipped (npm could not install text-readability: {last})")
        return
    script = os.path.join(peer, "score.mjs")
    with open(script, "w") as file:
        file.write(
            'import { readFileSync } from "node:fs";\n'
            f'import readability from "{peer}/node_modules/text-readability/main.js";\n'
            "let total = 0;\n"
            f'for (const name of readFileSync("{names_file}", "latin1").split("\\0")) {{\n'
            '    if (name === "") continue;\n'
            '    total += readability.fleschReadingEase(readFileSync(name, "latin1"));\n'
            "}\n"
            "console.log(total);\n"
        )
    module_time, peer_time = medians([
        (python_rating(names_file, "lexoma.rate_file(name, 'reading-ease')"), None),
        (["node", script], None),
    ])
    line("peer: text-readability, reading ease", rate(count, peer_time),
         f"{peer_time / module_time:.1f} x the time of the module on reading ease alone "
         f"({rate(count, module_time)} files/s)")


def corpus_figures(score, rate_corpus, folder, count):
    try:
        import distributed  # noqa: F401
    except ImportError:
        print("rate-corpus: skipped (python3-distributed is not installed)")
        return
    one_file = listing(folder)[0]
    corpus_time, start_time, score_time = medians([
        ([sys.executable, rate_corpus, "--workers", "4", folder], None),
        ([sys.executable, rate_corpus, "--workers", "4", one_file], None),
        ([score, "--json", "-r", "-P", "4", folder], None),
    ])
    rating_time = max(corpus_time - start_time, 1e-9)
    ratio = rating_time / score_time
    verdict = "ok" if ratio <= CORPUS_GOAL else "OVER THE GOAL"
    line("rate-corpus: 4 local workers", rate(count, rating_time),
         f"{ratio:.2f} x the time of lexoma-score -P 4 -r ({rate(count, score_time)} files/s); "
         f"goal <= {CORPUS_GOAL:g} x: {verdict}")
    print(f"{'rate-corpus: the cluster start and stop':<38} {start_time:>8.2f} s, apart from the figure above "
          f"({corpus_time:.2f} s the whole run)")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    score, rate_corpus = sys.argv[1], sys.argv[2]
    small = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
    large = int(sys.argv[4]) if len(sys.argv) > 4 else 100000
    words = words_of_licences()
    with tempfile.TemporaryDirectory(prefix="lexoma-python-bench-") as work:
        folder = os.path.join(work, "small")
        write_corpus(folder, small, words)
        names_file = os.path.join(work, "names")
        with open(names_file, "wb") as file:
            file.write(b"".join(os.fsencode(path) + b"\0" for path in listing(folder)))
        module_figures(score, names_file, small)
        peer_figures(names_file, small, work)
        large_folder = os.path.join(work, "large")
        write_corpus(large_folder, large, words)
        corpus_figures(score, rate_corpus, large_folder, large)


if __name__ == "__main__":
    main()
