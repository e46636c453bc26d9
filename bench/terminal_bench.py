#!/usr/bin/env python3
"""Lexoma's output through a real pseudo-terminal, with its real backend.

Runs the program in an 80 x 25 pty (LANG=C.UTF-8) under each of the usual
terminal types (xterm, xterm-256color, tmux-256color, screen), sends keys one
step at a time, waits for the output to go quiet and counts the bytes each
step wrote, next to the cells the step changed on the screen (taken from the
scripted platform, which records the screen at every key).
Then times start-up to the first complete frame and quitting to the shell,
the way through a paste of keys without meaning (each one sounds the tone,
on xterm-256color a visual bell with a delay in it) to the pull-down of
the key after them, and reads the program's peak resident memory, under
xterm-256color.

Usage: terminal_bench.py LEXOMA SCREEN_STEPS
"""

import fcntl
import os
import pty
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

# Output that pauses this long is taken as finished; an Esc alone waits for
# the key decoder's 25 ms first.
QUIET_SECONDS = 0.15
STEP_TIMEOUT_SECONDS = 5.0
START_RUNS = 15
PASTED_KEYS = 50
PASTE_GOAL_MS = 300.0

KEYS = {
    "right": b"\x1bOC",
    "left": b"\x1bOD",
    "up": b"\x1bOA",
    "down": b"\x1bOB",
    "f1": b"\x1bOP",
    "enter": b"\r",
    "esc": b"\x1b",
    "y": b"y",
}

# The steps reported, as (label, goal in bytes or None); the keys in between
# only bring the program to the next one.
SCRIPT = [
    ("right", "one Right on the menu bar", 64),
    ("enter", "opening a pull-down", 600),
    ("down", "one Down inside the pull-down", 64),
    ("esc", "closing the pull-down", None),
    ("f1", "opening help", None),
    ("esc", "closing help", None),
    ("left", None, None),
    ("enter", None, None),
    ("down", None, None),
    ("enter", "opening a list of 200 files", None),
    ("down", "one Down in the 200-file list", 64),
    ("esc", None, None),
    ("esc", None, None),
    ("esc", None, None),
    ("y", None, None),
]
FIRST_FRAME_GOAL = 8 * 1024
TERMINALS = ["xterm", "xterm-256color", "tmux-256color", "screen"]
TIMED_TERMINAL = "xterm-256color"
START_GOAL_MS = 20.0
MEMORY_GOAL_KB = 4 * 1024


class Child:
    """The program on the slave side of a pty; the bytes it writes, timed."""

    def __init__(self, program, directory, term=TIMED_TERMINAL):
        self.started = time.monotonic()
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(directory)
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
            env.update(TERM=term, LANG="C.UTF-8")
            env.pop("ESCDELAY", None)
            try:
                os.execve(program, [program], env)
            finally:
                os._exit(127)
        self.pid = pid
        self.fd = fd
        self.ended = False
        self.end_time = None
        self.last_byte = self.started

    def read_until_quiet(self):
        """Bytes written until the output pauses or ends."""
        got = 0
        deadline = time.monotonic() + STEP_TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [], QUIET_SECONDS)
            if not ready:
                break
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                self.ended = True
                self.end_time = time.monotonic()
                break
            got += len(chunk)
            self.last_byte = time.monotonic()
        return got

    def read_until(self, wanted):
        """Reads until the output holds the bytes; the time they came."""
        seen = b""
        deadline = time.monotonic() + STEP_TIMEOUT_SECONDS
        while wanted not in seen and time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready:
                seen += os.read(self.fd, 65536)
        return time.monotonic()

    def send(self, data):
        self.sent = time.monotonic()
        os.write(self.fd, data)

    def peak_memory_kb(self):
        """The program's own peak resident memory so far (VmHWM). Its
        ru_maxrss would not do: the kernel folds in the resident size of the
        process that forked it, this Python, up to the exec."""
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def finish(self):
        """Waits for the exit; the child's resource usage."""
        if not self.ended:
            self.read_until_quiet()
        _, status, usage = os.wait4(self.pid, 0)
        os.close(self.fd)
        return status, usage


def cells_changed(steps_program, directory, keys):
    out = subprocess.run([steps_program, directory] + keys, check=True,
                         capture_output=True, text=True).stdout.split()
    return [int(n) for n in out]


def ratio_line(what, figure, unit, goal, cells=None):
    text = f"{what:<38} {figure:>8} {unit}"
    if cells is not None:
        text += f" for {cells} changed cells ({figure / max(cells, 1):.1f} bytes a cell)"
    if goal:
        verdict = "ok" if figure <= goal else "OVER THE GOAL"
        text += f"; {figure / goal:.2f} x the goal of {goal} {unit}: {verdict}"
    return text


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, steps_program = (os.path.abspath(p) for p in sys.argv[1:])
    work = tempfile.mkdtemp(prefix="lexoma-term-bench-")
    try:
        for n in range(1, 201):
            with open(os.path.join(work, f"note{n:03d}.txt"), "w") as f:
                f.write(f"A short note, number {n}.\n")
        keys = [key for key, _, _ in SCRIPT]
        cells = cells_changed(steps_program, work, keys)

        peak = 0
        for term in TERMINALS:
            if subprocess.run(["infocmp", term], capture_output=True).returncode != 0:
                print(f"terminal {term}: skipped (no terminfo entry)")
                continue
            child = Child(program, work, term)
            first = child.read_until_quiet()
            print(ratio_line(f"terminal {term}: first full frame", first, "bytes",
                             FIRST_FRAME_GOAL, cells[0]))
            for index, (key, label, goal) in enumerate(SCRIPT):
                if key == "y" and term == TIMED_TERMINAL:
                    peak = child.peak_memory_kb()
                child.send(KEYS[key])
                written = child.read_until_quiet()
                if label:
                    print(ratio_line(f"terminal {term}: {label}", written, "bytes", goal,
                                     cells[index + 1]))
            child.finish()

        starts, quits, peaks = [], [], []
        for _ in range(START_RUNS):
            child = Child(program, work)
            child.read_until_quiet()
            starts.append((child.last_byte - child.started) * 1000)
            child.send(KEYS["esc"])
            child.read_until_quiet()
            peaks.append(child.peak_memory_kb())
            child.send(KEYS["y"])
            child.read_until_quiet()
            child.finish()
            quits.append(((child.end_time or time.monotonic()) - child.sent) * 1000)
        start_ms = statistics.median(starts)
        quit_ms = statistics.median(quits)
        print(ratio_line("start-up: to the first complete frame", round(start_ms, 1), "ms",
                         START_GOAL_MS) + f" (median of {START_RUNS})")
        print(ratio_line("start-up: quit to the shell prompt", round(quit_ms, 1), "ms",
                         START_GOAL_MS) + f" (median of {START_RUNS})")
        print(ratio_line("start-up: peak memory, start and quit", max(peaks), "KB",
                         MEMORY_GOAL_KB))
        print(ratio_line("start-up: peak memory, through the list", peak, "KB", MEMORY_GOAL_KB))

        pastes = []
        for _ in range(START_RUNS):
            child = Child(program, work)
            child.read_until_quiet()
            child.send(b"x" * PASTED_KEYS + KEYS["down"])
            pastes.append((child.read_until(b"CHANGE DIRECTORY") - child.sent) * 1000)
            child.read_until_quiet()
            for key in ("esc", "esc", "y"):
                child.send(KEYS[key])
                child.read_until_quiet()
            child.finish()
        print(ratio_line(f"keys: {PASTED_KEYS} without meaning, then Down",
                         round(statistics.median(pastes), 1), "ms", PASTE_GOAL_MS)
              + f" (median of {START_RUNS}, until its pull-down shows)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
