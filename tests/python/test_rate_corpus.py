"""rate-corpus on Dask clusters of two worker processes against
lexoma-score --json -r: byte for byte the same output and the same exit
status, over the samples and a generated tree of 2,000 documents laid out to
catch every rule of the walk (hidden entries, excluded extensions, links,
special files, byte order).

Run by CTest with LEXOMA_SCORE, LEXOMA_SOURCE_DIR and the built package on
PYTHONPATH. Skipped (status 77) where python3-distributed is missing.
"""

import contextlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

try:
    import distributed
except ImportError:
    print("skipped: python3-distributed is not installed")
    sys.exit(77)

SCORE = os.environ["LEXOMA_SCORE"]
SOURCE = os.environ["LEXOMA_SOURCE_DIR"]
RATE_CORPUS = os.path.join(SOURCE, "scripts", "rate-corpus")
# Long enough for a loaded machine; a run that hangs is killed with its workers.
LIMIT = 150

WORDS = (
    "the a river town people walked slowly under grey sky while children played near old stone "
    "bridge and water ran past quiet fields farmers talked about rain market prices roads their "
    "families winter came early that year nobody expected such cold mornings we you they said "
    "never remember beautiful unexpected generally no not terrible wrong"
).split()


def prose(rng, words, ends=".?!"):
    out = []
    while words > 0:
        length = min(words, rng.randint(3, 24))
        sentence = " ".join(rng.choice(WORDS) for _ in range(length))
        out.append(sentence[0].upper() + sentence[1:] + rng.choice(ends))
        words -= length
    return " ".join(out) + "\n"


def generated_text(rng, number):
    kind = number % 10
    if kind == 0:
        return prose(rng, rng.randint(5, 90))  # too few words
    if kind == 1:
        return prose(rng, 150, ends=",")  # no sentence ends
    return prose(rng, rng.randint(100, 200))


def write(path, data):
    with open(path, "wb") as file:
        file.write(data if isinstance(data, bytes) else data.encode())


def make_tree(top, count):
    """count generated documents in nested folders, among entries that must
    be left out or rated in a particular order."""
    rng = random.Random(17)
    os.makedirs(top)
    for number in range(count):
        folder = os.path.join(top, f"part{number % 7}", f"group{number % 13:02d}")
        os.makedirs(folder, exist_ok=True)
        write(os.path.join(folder, f"doc{number:04d}.txt"), generated_text(rng, number))
    text = prose(rng, 120)
    # Byte order: "-" < "." < "/" < digits < upper case < lower case.
    for name in ("a.txt", "a-b.txt", "B.txt", "a0.txt", "z", "b.tx", "Z.TXT"):
        write(os.path.join(top, name), text)
    os.makedirs(os.path.join(top, "a", "deeper", "still"))
    write(os.path.join(top, "a", "deeper", "still", "end.txt"), text)
    # Left out: hidden entries, excluded extensions (from the first dot).
    write(os.path.join(top, ".hidden.txt"), text)
    os.makedirs(os.path.join(top, ".git"))
    write(os.path.join(top, ".git", "inside.txt"), text)
    for name in ("prog.EXE", "notes.pdf", "setup.Cfg.txt", "data.dat"):
        write(os.path.join(top, name), text)
    # Links: to a folder (not followed), to a file, and to nothing.
    os.symlink("part0", os.path.join(top, "linked-folder"))
    os.symlink("a.txt", os.path.join(top, "linked-file.txt"))
    os.symlink("nowhere.txt", os.path.join(top, "dangling.txt"))
    # Links that cannot be examined: left out, the rest of their folder rated.
    os.symlink("loop-b.txt", os.path.join(top, "loop-a.txt"))
    os.symlink("loop-a.txt", os.path.join(top, "loop-b.txt"))
    os.symlink("itself.txt", os.path.join(top, "part2", "itself.txt"))
    # Special files and files that are not simply read.
    os.mkfifo(os.path.join(top, "fifo.txt"))
    write(os.path.join(top, "empty.txt"), b"")
    write(os.path.join(os.fsencode(top), b"latin\xe9.txt"), text)
    write(os.path.join(top, "tab\tname.txt"), text)


def run(command, cwd, stdin=b""):
    """(stdout, status) of a command run in its own session, so that on a
    time-out it and every process it started can be ended together."""
    out, err, status = run_all(command, cwd, stdin)
    sys.stderr.write(err.decode(errors="replace")[-2000:])
    return out, status


def run_all(command, cwd, stdin=b"", stdout=subprocess.PIPE):
    """(stdout, stderr, status) of a command run as run() runs it."""
    process = subprocess.Popen(
        command, cwd=cwd, stdin=subprocess.PIPE, stdout=stdout, stderr=subprocess.PIPE,
        start_new_session=True,
    )
    try:
        out, err = process.communicate(stdin, timeout=LIMIT)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
        raise AssertionError(f"{command[:3]} did not finish within {LIMIT} s")
    finally:
        # Whatever the command left behind in its session goes too.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
    return out, err, process.returncode


def first_difference(got, expected):
    """Where two outputs part, told in a few lines (a diff of megabytes
    would take longer than the run)."""
    got_lines, expected_lines = got.splitlines(), expected.splitlines()
    for number, (one, other) in enumerate(zip(got_lines, expected_lines), 1):
        if one != other:
            return f"line {number}:\n  got      {one[:300]!r}\n  expected {other[:300]!r}"
    return f"{len(got_lines)} lines, expected {len(expected_lines)}"


class AgainstLexomaScore(unittest.TestCase):
    def assertSameRun(self, got, expected):
        (got_out, got_status), (expected_out, expected_status) = got, expected
        if got_out != expected_out:
            self.fail("output differs from lexoma-score's at " + first_difference(got_out, expected_out))
        self.assertEqual(got_status, expected_status)

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.work = cls.scratch.name
        make_tree(os.path.join(cls.work, "tree"), 2000)
        write(os.path.join(cls.work, "single.txt"), prose(random.Random(3), 130))
        os.symlink(os.path.join(SOURCE, "samples"), os.path.join(cls.work, "samples"))
        with open(os.path.join(SOURCE, "samples", "news.txt"), "rb") as file:
            cls.stdin = file.read()
        # Arguments as a user gives them: folders with and without a final
        # slash, a file, standard input, a file that is missing, special files.
        cls.arguments = ["samples/", "tree", "single.txt", "-", "missing.txt", "tree/part3/",
                         "tree/fifo.txt", "/dev/null"]
        cls.expected = run([SCORE, "--json", "-r", *cls.arguments], cls.work, cls.stdin)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def rate_corpus(self, *options):
        command = [sys.executable, RATE_CORPUS, *options, *self.arguments]
        return run(command, self.work, self.stdin)

    def test_expected_output_covers_the_tree(self):
        out, status = self.expected
        self.assertEqual(status, 2)  # the missing file
        self.assertGreater(out.count(b'"file":"tree/'), 3 * 2000)
        for outcome in (b"report", b"too-few-words", b"not-english", b"error"):
            self.assertIn(b'"outcome":"' + outcome + b'"', out)

    def test_local_cluster_of_two_workers(self):
        # Small batches, so that many are in flight and come back out of order.
        self.assertSameRun(self.rate_corpus("--workers", "2", "--batch", "7"), self.expected)

    def test_running_scheduler(self):
        with distributed.LocalCluster(
            n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
            dashboard_address=None, local_directory=self.work, silence_logs=50,
        ) as cluster:
            got = self.rate_corpus("--scheduler", cluster.scheduler_address, "--batch", "100")
        self.assertSameRun(got, self.expected)

    def test_progress_goes_to_standard_error_alone(self):
        command = [sys.executable, RATE_CORPUS, "--workers", "2", *self.arguments]
        out, err, status = run_all([*command[:2], "--progress", *command[2:]], self.work, self.stdin)
        self.assertSameRun((out, status), self.expected)
        lines = [line for line in err.decode().splitlines() if "files/s" in line]
        self.assertTrue(lines, err[-500:])
        for line in lines:
            self.assertRegex(line, r"^rate-corpus: [0-9]+ files?, [0-9.]+ files/s$")
        # The last line counts every file rated, each with a line per scale.
        self.assertEqual(3 * int(lines[-1].split()[1]), len(out.splitlines()))
        out, err, status = run_all([*command[:2], "--no-progress", *command[2:]], self.work, self.stdin)
        self.assertNotIn(b"files/s", err)
        # Not a terminal, and no --progress: nothing either.
        out, err, status = run_all(command, self.work, self.stdin)
        self.assertNotIn(b"files/s", err)

    def test_one_scale(self):
        # A tree of its own, so that output of any size shows as a difference.
        expected = run([SCORE, "--json", "-r", "-s", "negativity", "samples", "tree/part1"], self.work)
        command = [sys.executable, RATE_CORPUS, "--workers", "2", "-s", "negativity", "samples", "tree/part1"]
        self.assertSameRun(run(command, self.work), expected)


# How /proc/net/tcp and tcp6 write the loopback addresses.
LOOPBACK = {"0100007F", "00000000000000000000000001000000", "0000000000000000FFFF00000100007F"}


def listening_addresses(group):
    """The local addresses and ports (as /proc/net writes them) on which the
    processes of a process group listen for TCP connections."""
    sockets = set()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.getpgid(int(pid)) != group:
                continue
            for fd in os.listdir(f"/proc/{pid}/fd"):
                link = os.readlink(f"/proc/{pid}/fd/{fd}")
                if link.startswith("socket:["):
                    sockets.add(link[len("socket:[") : -1])
        except OSError:  # a process or descriptor gone meanwhile
            continue
    addresses = []
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as lines:
            next(lines)
            for line in lines:
                fields = line.split()
                if fields[3] == "0A" and fields[9] in sockets:  # 0A: listening
                    addresses.append(fields[1])  # address:port
    return addresses


def worker_processes(pid):
    """The worker processes a run's local cluster started (not multiprocessing's
    resource tracker, which is no worker)."""
    found = []
    for child in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{child}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            with open(f"/proc/{child}/cmdline", "rb") as cmdline:
                spawned = b"spawn_main" in cmdline.read()
        except (OSError, ValueError):
            continue
        if parent == pid and spawned:
            found.append(int(child))
    return found


def under_way(process):
    """The first output of a run, read past any buffer (communicate() reads
    the rest from the descriptor itself)."""
    return os.read(process.stdout.fileno(), 4096)


class Runs(unittest.TestCase):
    """How a run with a cluster of its own listens and how it ends: only
    on loopback, and every early end in one line with its exit status."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.work = cls.scratch.name
        make_tree(os.path.join(cls.work, "tree"), 400)
        # One file a batch: a run lasts long enough to be watched and cut.
        cls.command = [sys.executable, RATE_CORPUS, "--workers", "2", "--batch", "1", "tree"]
        cls.expected = run([SCORE, "--json", "-r", "tree"], cls.work)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def start(self, environment=None):
        return subprocess.Popen(self.command, cwd=self.work, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                start_new_session=True, env=environment)

    def finish(self, process):
        try:
            out, err = process.communicate(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            self.fail("the run did not end")
        finally:
            with contextlib.suppress(ProcessLookupError, PermissionError):
                os.killpg(process.pid, signal.SIGKILL)  # whatever it left behind
        return out, err, process.returncode

    def test_two_runs_at_once_listen_on_loopback_only(self):
        runs = [self.start(), self.start()]
        results = {}
        # Each run's output read as it comes, so that neither waits on a full pipe.
        readers = [threading.Thread(target=lambda p=process: results.setdefault(p.pid, self.finish(p)))
                   for process in runs]
        for reader in readers:
            reader.start()
        seen = set()
        while any(reader.is_alive() for reader in readers):
            for process in runs:
                seen.update((process.pid, address) for address in listening_addresses(process.pid))
            time.sleep(0.05)
        for process in runs:
            out, err, status = results[process.pid]
            self.assertEqual((out, status), self.expected)
            # The scheduler and its web server; for each of the two workers
            # its nanny, itself and its web server.
            self.assertGreaterEqual(len([pid for pid, _ in seen if pid == process.pid]), 8)
        self.assertEqual([a for _, a in seen if a.split(":")[0] not in LOOPBACK], [])

    def test_early_ends(self):
        def closed_output():
            command = ["sh", "-c", 'exec "$@" >&-', "sh", *self.command]
            return run_all(command, self.work)

        def full_output():
            with open("/dev/full", "wb") as full:
                return run_all(self.command, self.work, stdout=full)

        def signalled(number, group):
            process = self.start()
            under_way(process)
            (os.killpg if group else os.kill)(process.pid, number)
            return self.finish(process)

        def workers_killed(allowed_failures):
            environment = dict(os.environ, DASK_DISTRIBUTED__SCHEDULER__ALLOWED_FAILURES=allowed_failures)
            process = self.start(environment)
            head = under_way(process)
            for worker in worker_processes(process.pid):
                os.kill(worker, signal.SIGKILL)
            out, err, status = self.finish(process)
            return head + out, err, status

        def reader_gone():
            process = self.start()
            under_way(process)
            process.stdout.close()
            process.stdout = None
            return self.finish(process)

        lost = b"rate-corpus: workers were lost: every worker that took a batch died while rating it\n"
        cases = [
            ("closed output", closed_output, b"rate-corpus: write error: Bad file descriptor\n", 2),
            ("full output", full_output, b"rate-corpus: write error: No space left on device\n", 2),
            # Ctrl-C reaches the whole group at a terminal.
            ("Ctrl-C", lambda: signalled(signal.SIGINT, True), b"rate-corpus: interrupted\n", 130),
            ("SIGTERM", lambda: signalled(signal.SIGTERM, False), b"rate-corpus: terminated\n", 143),
            ("workers lost", lambda: workers_killed("0"), lost, 2),
            ("reader gone", reader_gone, b"", -signal.SIGPIPE),
        ]
        for name, end, message, status in cases:
            with self.subTest(name):
                _, err, got_status = end()
                self.assertEqual((err, got_status), (message, status))
        # Workers that die are replaced, and their batches rated again.
        out, err, status = workers_killed("3")
        self.assertEqual((out, status), self.expected)
        self.assertEqual(err, b"")


class Failures(unittest.TestCase):
    def test_a_folder_that_cannot_be_listed(self):
        # Root lists every folder: the run then takes the identity of nobody.
        as_user = []
        if os.geteuid() == 0:
            self.assertTrue(shutil.which("setpriv"), "running as root without setpriv to give up root")
            as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        with tempfile.TemporaryDirectory() as work:
            os.chmod(work, 0o755)
            for folder in ("tree/locked", "tree/open", "tree/unsearchable"):
                os.makedirs(os.path.join(work, folder))
                write(os.path.join(work, folder, "text.txt"), prose(random.Random(5), 120))
                os.chmod(os.path.join(work, folder, "text.txt"), 0o644)
                os.chmod(os.path.join(work, folder), 0o755)
            os.symlink("text.txt", os.path.join(work, "tree", "unsearchable", "link.txt"))
            os.chmod(os.path.join(work, "tree"), 0o755)
            os.chmod(os.path.join(work, "tree", "locked"), 0)
            # Listed, but nothing in it can be examined or opened.
            os.chmod(os.path.join(work, "tree", "unsearchable"), 0o444)
            expected = run(as_user + [SCORE, "--json", "-r", "tree"], work)
            # The built programs and this folder must be reachable by nobody.
            self.assertIn(expected[1], (0, 1, 2), "lexoma-score cannot run as nobody here")
            self.assertIn(b'"file":"tree/locked","scale":"reading-ease","outcome":"error"', expected[0])
            command = as_user + ["env", "PYTHONPATH=" + os.environ["PYTHONPATH"], sys.executable, RATE_CORPUS,
                                 "--workers", "1", "tree"]
            got = run_all(command, work)
            expected_messages = run_all(as_user + [SCORE, "--json", "-r", "tree"], work)[1]
            self.assertEqual(got[1], expected_messages.replace(b"lexoma-score: ", b"rate-corpus: "))
            self.assertIn(b"rate-corpus: tree/locked: Permission denied\n", got[1])
            got = (got[0], got[2])
            for folder in ("locked", "unsearchable"):
                os.chmod(os.path.join(work, "tree", folder), 0o755)
            self.assertIn(b'"file":"tree/unsearchable/text.txt","scale":"reading-ease","outcome":"error"',
                          expected[0])
            self.assertEqual(got, expected)

    def test_a_scheduler_that_does_not_answer(self):
        command = [sys.executable, RATE_CORPUS, "--scheduler", "tcp://127.0.0.1:1", "--timeout", "3", SOURCE]
        process = subprocess.run(command, capture_output=True, timeout=LIMIT, start_new_session=True)
        self.assertEqual((process.stdout, process.returncode), (b"", 2))
        self.assertIn(b"rate-corpus: ", process.stderr)


if __name__ == "__main__":
    # A skipped test fails the run, as a skipped CTest test fails make test.
    result = unittest.main(verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() and not result.skipped else 1)
