"""python3 -m lexoma [-s SCALE]... [FILE]...

Prints what ``lexoma-score --json`` prints for the same files: one JSON
object per file and scale. Without FILE, or with FILE -, reads standard
input. Exit status: 0 when every file was rated, 1 when one was refused, 2
for a usage error or a file that could not be read.
"""

import argparse
import os
import signal
import sys

from lexoma import _lexoma
from lexoma._documents import STANDARD_INPUT, StandardInput
from lexoma._messages import report

PROGRAM = "lexoma"


def parse(argv):
    parser = argparse.ArgumentParser(
        prog=f"python3 -m {PROGRAM}",
        description="Rate each FILE as lexoma-score --json does, on Lexoma's engine.",
    )
    parser.add_argument(
        "-s", "--scale", action="append", metavar="SCALE",
        help="rate on SCALE only: " + ", ".join(_lexoma.SCALES) + "; repeat for more (default: all)",
    )
    parser.add_argument("-V", "--version", action="version", version=f"{PROGRAM} (Lexoma) {_lexoma.__version__}")
    parser.add_argument("files", nargs="*", metavar="FILE")
    options = parser.parse_args(argv)
    for scale in options.scale or []:
        if scale not in _lexoma.SCALES:
            parser.error(f"unknown scale '{scale}' (choose reading-ease, human-interest or negativity)")
    return options


def rate(files, scales, out):
    status = 0
    standard_input = StandardInput()
    for name in files:
        path = os.fsencode(name)
        if path == STANDARD_INPUT:
            lines, failures, rated = standard_input.rate(scales)
        else:
            lines, failures, rated = _lexoma.rate_files_json([path], scales)
        out.write(lines)
        for _, reason in failures:
            report(PROGRAM, path, reason)
        status = max(status, rated)
    return status


def main(argv=None):
    # Like any filter, stop quietly when the reader of the output goes away.
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    options = parse(argv)
    out = sys.stdout.buffer
    status = rate(options.files or ["-"], options.scale, out)
    out.flush()
    return status


if __name__ == "__main__":
    sys.exit(main())
