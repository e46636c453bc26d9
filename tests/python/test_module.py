"""The Python module lexoma against lexoma-score: the same dicts for every
text of the samples and the fixtures, from one thread or eight, the errors
Python code expects, and `python3 -m lexoma` printing the same lines.

Run by CTest with LEXOMA_SCORE (the lexoma-score to compare with),
LEXOMA_SOURCE_DIR, and the built package on PYTHONPATH.
"""

import errno
import json
import os
import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import lexoma
import lexoma._documents

SCORE = os.environ["LEXOMA_SCORE"]
SOURCE = os.environ["LEXOMA_SOURCE_DIR"]
BUILD = os.environ["LEXOMA_BUILD_DIR"]
TEXT_FOLDERS = ["samples", "tests/tools/fixtures", "tests/engine/texts", "tests/fuzz/corpus/reader_fuzz"]
# A text that rates to a report on every scale.
RATED = os.path.join(SOURCE, "samples", "news.txt")


def texts():
    found = []
    for folder in TEXT_FOLDERS:
        top = os.path.join(SOURCE, folder)
        if os.path.isdir(top):
            found += sorted(os.path.join(top, name) for name in os.listdir(top))
    return [path for path in found if os.path.isfile(path)]


def read(path):
    with open(path, "rb") as file:
        return file.read()


def run(command, stdin=b""):
    done = subprocess.run(command, input=stdin, capture_output=True, timeout=120)
    return done.stdout, done.returncode


def score_lines(paths, *options, stdin=b""):
    out, _ = run([SCORE, "--json", *options, *paths], stdin)
    return [json.loads(line) for line in out.splitlines()]


def by_file(dicts):
    grouped = {}
    for rating in dicts:
        grouped.setdefault(rating["file"], []).append(rating)
    return grouped


def safe_readlink(path):
    try:
        return os.readlink(path)
    except OSError:
        return None


def without_file(rating):
    return {key: value for key, value in rating.items() if key != "file"}


class AgainstLexomaScore(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.paths = texts()
        cls.expected = by_file(score_lines(cls.paths))

    def test_there_are_texts_of_every_outcome(self):
        outcomes = {line["outcome"] for lines in self.expected.values() for line in lines}
        self.assertEqual(outcomes, {"report", "too-few-words", "not-english"})

    def test_rate_file_gives_the_json_lines(self):
        for path in self.paths:
            with self.subTest(path=path):
                self.assertEqual(lexoma.rate_file(path), self.expected[path])

    def test_rate_gives_each_line_without_file(self):
        for path in self.paths:
            data = read(path)
            for line in self.expected[path]:
                with self.subTest(path=path, scale=line["scale"]):
                    self.assertEqual(lexoma.rate(data, line["scale"]), without_file(line))
                    try:
                        text = data.decode("utf-8")
                    except UnicodeDecodeError:
                        continue
                    self.assertEqual(lexoma.rate(text, line["scale"]), without_file(line))

    def test_rate_files_gives_each_file_its_list_or_its_error(self):
        missing = os.path.join(SOURCE, "missing.txt")
        results = lexoma.rate_files(self.paths + [missing, RATED], "negativity")
        self.assertEqual(results[: len(self.paths)], [lexoma.rate_file(p, "negativity") for p in self.paths])
        self.assertIsInstance(results[-2], FileNotFoundError)
        self.assertEqual((results[-2].errno, results[-2].filename), (errno.ENOENT, missing))
        self.assertEqual(results[-1], lexoma.rate_file(RATED, "negativity"))

    def test_default_scale_is_reading_ease(self):
        self.assertEqual(lexoma.rate(read(RATED)), without_file(self.expected[RATED][0]))

    def test_chosen_scales_in_their_order_once_each(self):
        for scales in (["negativity"], ["negativity", "reading-ease", "negativity"], "human-interest"):
            with self.subTest(scales=scales):
                names = [scales] if isinstance(scales, str) else scales
                options = [option for name in names for option in ("-s", name)]
                self.assertEqual(lexoma.rate_file(RATED, scales), score_lines([RATED], *options))

    def test_paths_as_bytes_and_path_like(self):
        for path in (os.fsencode(RATED), pathlib.Path(RATED)):
            with self.subTest(path=path):
                self.assertEqual(lexoma.rate_file(path), self.expected[RATED])

    def test_names_that_json_must_escape(self):
        names = [b"tab\there.txt", b'quote"back\\slash.txt', b"latin\xe9.txt", "\u00fcml\u00e4ut.txt".encode(),
                 b"line\nend.txt", b"\x1b[31mred.txt", b"cut\xe2\x82.txt"]
        data = read(RATED)
        with tempfile.TemporaryDirectory() as scratch:
            paths = [os.path.join(os.fsencode(scratch), name) for name in names]
            for path in paths:
                with open(path, "wb") as file:
                    file.write(data)
            for path in paths:
                with self.subTest(path=path):
                    self.assertEqual(lexoma.rate_file(path), score_lines([path]))

    def test_every_escape_reads_back_as_the_name(self):
        # Every control character a name may hold (CR among them), quotes and
        # backslashes, and bytes that are not UTF-8 (a stray continuation, a
        # cut sequence, an overlong form, an encoded surrogate, a byte no
        # UTF-8 has): json.loads must give back the name, its bytes that are
        # not UTF-8 as the surrogates that os.fsdecode gives them.
        names = [b"c%02x%c.txt" % (code, code) for code in range(1, 0x20)]
        names += [b"del\x7f.txt", b'say "hi".txt', b"back\\slash\\.txt", b"\\u0041.txt",
                  b"stray\x80.txt", b"cut\xe2\x82.txt", b"overlong\xc0\xaf.txt", b"surrogate\xed\xa0\x80.txt",
                  b"high\xff.txt", "na\u00efve \u2603.txt".encode()]
        data = read(RATED)
        with tempfile.TemporaryDirectory() as scratch:
            folder = os.fsencode(scratch)
            for name in names:
                with open(os.path.join(folder, name), "wb") as file:
                    file.write(data)
            done = subprocess.run([SCORE, "--json", "-s", "negativity", *names], cwd=folder,
                                  capture_output=True, timeout=120)
            lines = done.stdout.split(b"\n")[:-1]
            self.assertEqual(len(lines), len(names), done.stderr)
            for name, line in zip(names, lines):
                with self.subTest(name=name):
                    self.assertEqual(json.loads(line)["file"], name.decode("utf-8", "surrogateescape"))
                    path = os.path.join(folder, name)
                    self.assertEqual(lexoma.rate_file(path, "negativity")[0]["file"], os.fsdecode(path))


PLACE = ("sample", "line", "column")
EVIDENCE = ("raw_syllable_total", "sentences", "personal_words", "negative_words")


def without(rating, keys):
    return {key: value for key, value in rating.items() if key not in keys}


class BeyondTheFirstSample(unittest.TestCase):
    """samples, explain and formulas: their dicts agree with the plain
    ratings and between text and file, and with lexoma-score where it
    prints them."""

    @classmethod
    def setUpClass(cls):
        cls.paths = texts()
        cls.data = {path: read(path) for path in cls.paths}

    def test_first_sample_is_the_rating(self):
        for path in self.paths:
            document = lexoma.samples(self.data[path])
            for scale in lexoma.SCALES:
                with self.subTest(path=path, scale=scale):
                    first = next(d for d in document if d.get("sample") == 1 and d["scale"] == scale)
                    self.assertEqual(without(first, PLACE), lexoma.rate(self.data[path], scale))
                    self.assertEqual((first["line"], first["column"]), (1, 1))
                    scores = [d for d in document if "document" in d and d["scale"] == scale]
                    self.assertEqual(len(scores), 1)

    def test_samples_follow_one_another(self):
        text = read(RATED) * 3
        document = lexoma.samples(text, "reading-ease")
        rated = [d for d in document if "sample" in d]
        self.assertEqual([d["sample"] for d in rated], list(range(1, len(rated) + 1)))
        self.assertGreaterEqual(len(rated), 3)
        lines = [d["line"] for d in rated]
        self.assertEqual(lines, sorted(set(lines)))
        summary = document[-1]["document"]
        scores = [d["score"] for d in rated if d["outcome"] == "report"]
        self.assertEqual((summary["samples"], summary["lowest"], summary["highest"]),
                         (len(scores), min(scores), max(scores)))

    def test_explained_counts_add_up(self):
        for path in self.paths:
            for scale, words, total in (("human-interest", "personal_words", "PersonalWordTotal"),
                                        ("negativity", "negative_words", "NegativeWordTotal")):
                explained = lexoma.explain(self.data[path], scale)
                with self.subTest(path=path, scale=scale):
                    self.assertEqual(without(explained, PLACE + EVIDENCE), lexoma.rate(self.data[path], scale))
                    if explained["outcome"] != "report":
                        continue
                    sentences = explained["sentences"]
                    self.assertEqual(sum(s["words"] for s in sentences), explained["WordTotal"])
                    self.assertEqual(len(sentences), explained["SentenceTotal"])
                    self.assertEqual(sum(w["matches"] for w in explained[words]), explained[total])

    def test_file_and_text_agree(self):
        for path in self.paths:
            with self.subTest(path=path):
                data = self.data[path]
                with_file = [{"file": path, **d} for d in lexoma.samples(data, None, True)]
                self.assertEqual(lexoma.samples_file(path, None, True), with_file)
                self.assertEqual(lexoma.explain_file(path, "negativity"),
                                 {"file": path, **lexoma.explain(data, "negativity")})
                self.assertEqual(lexoma.formulas_file(path), {"file": path, **lexoma.formulas(data)})

    def test_equal_to_lexoma_score(self):
        for path in self.paths:
            with self.subTest(path=path):
                expected = score_lines([path], "--samples=all", "--explain", "--formulas")
                got = lexoma.samples_file(path, None, True) + [lexoma.formulas_file(path)]
                self.assertEqual(got, expected)

    def test_iter_samples_gives_the_dicts_of_samples_file(self):
        for path in self.paths:
            with self.subTest(path=path):
                self.assertEqual(list(lexoma.iter_samples(path, None, True)),
                                 lexoma.samples_file(path, None, True))
                self.assertEqual(list(lexoma.iter_samples(path, "negativity", formulas=True)),
                                 lexoma.samples_file(path, "negativity") + [lexoma.formulas_file(path)])

    def test_closing_iter_samples_early_closes_the_file(self):
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "long.txt")
            with open(path, "wb") as file:
                file.write(read(RATED) * 50)

            def open_on_it():
                fds = "/proc/self/fd"
                return sum(1 for fd in os.listdir(fds) if safe_readlink(os.path.join(fds, fd)) == path)

            stream = lexoma.iter_samples(path, "reading-ease")
            self.assertEqual(open_on_it(), 1)
            taken = [next(stream), next(stream)]
            self.assertEqual([d["sample"] for d in taken], [1, 2])
            stream.close()
            self.assertEqual(open_on_it(), 0)
            with self.assertRaises(StopIteration):
                next(stream)

    def test_errors(self):
        cases = [
            (lambda: lexoma.iter_samples("text", "bogus"), ValueError),
            (lambda: lexoma.iter_samples(os.path.join(SOURCE, "missing.txt")), FileNotFoundError),
            (lambda: lexoma.iter_samples(SOURCE), IsADirectoryError),
            (lambda: lexoma.samples("text", "bogus"), ValueError),
            (lambda: lexoma.explain("text", "bogus"), ValueError),
            (lambda: lexoma.formulas(42), TypeError),
            (lambda: lexoma.samples_file(os.path.join(SOURCE, "missing.txt")), FileNotFoundError),
            (lambda: lexoma.explain_file(SOURCE), IsADirectoryError),
            (lambda: lexoma.formulas_file(os.path.join(SOURCE, "missing.txt")), FileNotFoundError),
        ]
        for call, exception in cases:
            with self.subTest(exception=exception):
                with self.assertRaises(exception):
                    call()


class FormulaCounting(unittest.TestCase):
    """syllable_count and sentences: the rules the formulas count by."""

    TEXT = "Mr. Lee paid 3.5 dollars. Was it enough?\n\nA new paragraph"

    def test_sentences_are_texts_of_the_type_given(self):
        expected = ["Mr. Lee paid 3.5 dollars.", "Was it enough?", "A new paragraph"]
        self.assertEqual(lexoma.sentences(self.TEXT), expected)
        self.assertEqual(lexoma.sentences(self.TEXT.encode()), [s.encode() for s in expected])
        self.assertEqual(lexoma.sentences("  \n "), [])

    def test_formulas_count_what_the_rules_give(self):
        counts = lexoma.formulas(self.TEXT)["counts"]
        self.assertEqual(counts["sentences"], len(lexoma.sentences(self.TEXT)))
        words = self.TEXT.split()
        self.assertEqual(counts["words"], len(words))
        self.assertEqual(counts["syllables"], sum(lexoma.syllable_count(w) for w in words))

    def test_syllable_count(self):
        for word, syllables in [("puzzle", 2), ("family", 3), ("(time),", 1), ("...", 0), (b"cat", 1)]:
            with self.subTest(word=word):
                self.assertEqual(lexoma.syllable_count(word), syllables)

    def test_bad_arguments(self):
        for call in (lambda: lexoma.syllable_count(3), lambda: lexoma.sentences(None),
                     lambda: lexoma.sentences(["a."])):
            with self.assertRaises(TypeError):
                call()


class ExcludedNames(unittest.TestCase):
    """The walk leaves out the names the library's table leaves out, as
    lexoma-score -r does."""

    def test_the_walk_and_lexoma_score_leave_out_the_same_files(self):
        names = [b"LETTER.EXE", b"notes.exe.txt", b"a.b.exe", b"x.pa", b"Data.Cal", b"story.txt",
                 b"caf\xc3\xa9.txt", b"x.cfgbackup"]
        with tempfile.TemporaryDirectory() as top:
            for name in names:
                with open(os.path.join(os.fsencode(top), name), "wb") as file:
                    file.write(b"Some words.\n")
            walked = sorted(os.path.basename(path) for path in lexoma._documents.walk(os.fsencode(top)))
            self.assertEqual(walked, [b"a.b.exe", b"caf\xc3\xa9.txt", b"story.txt", b"x.pa"])
            scored = sorted({os.path.basename(rating["file"]) for rating in score_lines([top], "-r")})
            self.assertEqual(scored, ["a.b.exe", "caf\u00e9.txt", "story.txt", "x.pa"])

    def test_names_as_bytes_and_as_text(self):
        for name, excluded in [(b"RUN.EXE", True), ("run.exe", True), (b"run.txt", False), ("", False)]:
            with self.subTest(name=name):
                self.assertEqual(lexoma._lexoma.is_excluded_name(name), excluded)


class ModuleCommand(unittest.TestCase):
    """python3 -m lexoma prints what lexoma-score --json prints and ends with
    the same status."""

    def compare(self, arguments, stdin=b""):
        module = run([sys.executable, "-m", "lexoma", *arguments], stdin)
        score = run([SCORE, "--json", *arguments], stdin)
        self.assertEqual(module, score)
        return module

    def test_files_of_every_outcome(self):
        missing = os.path.join(SOURCE, "no such file.txt")
        cases = [
            ([RATED], 0),
            (texts(), 1),
            ([RATED, missing, RATED], 2),
            ([os.path.join(SOURCE, "samples"), RATED], 2),
            (["-s", "negativity", "-s", "reading-ease", RATED], 0),
        ]
        for arguments, status in cases:
            with self.subTest(arguments=arguments[-2:]):
                self.assertEqual(self.compare(arguments)[1], status)

    def test_special_files_are_refused_unopened(self):
        with tempfile.TemporaryDirectory() as scratch:
            fifo = os.path.join(scratch, "fifo.txt")
            os.mkfifo(fifo)
            self.compare([fifo, "/dev/null", RATED])

    def test_closed_standard_input(self):
        closed = ["sh", "-c", 'exec "$@" <&-', "sh"]
        module = run(closed + [sys.executable, "-m", "lexoma", RATED, "-"])
        self.assertEqual(module, run(closed + [SCORE, "--json", RATED, "-"]))

    def test_standard_input(self):
        data = read(RATED)
        for arguments in (["-"], [RATED, "-", "-"]):
            with self.subTest(arguments=arguments):
                self.compare(arguments, data)
        module = run([sys.executable, "-m", "lexoma"], data)
        self.assertEqual(module, run([SCORE, "--json", "-"], data))

    def test_unknown_scale_is_a_usage_error(self):
        out, status = run([sys.executable, "-m", "lexoma", "-s", "bogus", RATED])
        self.assertEqual((out, status), (b"", 2))


class Threads(unittest.TestCase):
    def test_eight_threads_give_the_results_of_one(self):
        paths = texts()
        data = {path: read(path) for path in paths}
        expected = {path: (lexoma.rate_file(path), lexoma.rate(data[path], "negativity")) for path in paths}
        rounds = 20
        start = threading.Barrier(8)
        results = [None] * 8

        def rate_all(index):
            order = list(paths)
            random.Random(index).shuffle(order)
            start.wait()
            seen = {}
            for _ in range(rounds):
                for path in order:
                    got = (lexoma.rate_file(path), lexoma.rate(data[path], "negativity"))
                    if got != expected[path]:
                        seen[path] = got
                if lexoma.rate_files(order) != [expected[path][0] for path in order]:
                    seen["rate_files"] = True
            results[index] = seen

        threads = [threading.Thread(target=rate_all, args=(i,)) for i in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(results, [{}] * 8)


class Errors(unittest.TestCase):
    def test_bad_arguments(self):
        cases = [
            (lambda: lexoma.rate("text", "bogus"), ValueError, "unknown scale 'bogus'"),
            (lambda: lexoma.rate_file(RATED, "bogus"), ValueError, "unknown scale 'bogus'"),
            (lambda: lexoma.rate_file(RATED, ["reading-ease", "Negativity"]), ValueError, "'Negativity'"),
            (lambda: lexoma.rate_file(RATED, []), ValueError, "no scale"),
            (lambda: lexoma.rate(42), TypeError, "str or bytes"),
            (lambda: lexoma.rate(bytearray(b"text")), TypeError, "str or bytes"),
            (lambda: lexoma.rate("text", 1), TypeError, "str"),
            (lambda: lexoma.rate_file(RATED, [None]), TypeError, "str"),
            (lambda: lexoma.rate_file(42), TypeError, ""),
            (lambda: lexoma.rate("lone \ud800 surrogate"), UnicodeEncodeError, ""),
            (lambda: lexoma.rate_file("nul\0byte.txt"), ValueError, "null"),
            # One path where a list of them is wanted, not a path per character.
            (lambda: lexoma.rate_files(RATED), TypeError, "not one str"),
            (lambda: lexoma.rate_files(os.fsencode(RATED)), TypeError, "not one bytes"),
            (lambda: lexoma._lexoma.rate_files_json(RATED), TypeError, "not one str"),
            (lambda: lexoma._lexoma.rate_files_json(b"a.txt"), TypeError, "not one bytes"),
            (lambda: lexoma._lexoma.rate_files_json([RATED], None, "a.txt"), TypeError, "not one str"),
        ]
        for call, exception, text in cases:
            with self.subTest(exception=exception, text=text):
                with self.assertRaisesRegex(exception, text):
                    call()

    def test_unreadable_files_raise_os_error_with_errno(self):
        with tempfile.TemporaryDirectory() as scratch:
            missing = os.path.join(scratch, "missing.txt")
            # Refused by its type before anything opens it, so this cannot block.
            fifo = os.path.join(scratch, "fifo.txt")
            os.mkfifo(fifo)
            cases = [
                (missing, FileNotFoundError, errno.ENOENT, "No such file or directory"),
                (scratch, IsADirectoryError, errno.EISDIR, "Is a directory"),
                (fifo, PermissionError, errno.EACCES, "Not a regular file"),
            ]
            for path, exception, code, reason in cases:
                for scales in (None, "negativity"):
                    with self.subTest(path=path, scales=scales):
                        with self.assertRaises(exception) as raised:
                            lexoma.rate_file(path, scales)
                        error = raised.exception
                        self.assertEqual((error.errno, error.strerror, error.filename), (code, reason, path))


class Markup(unittest.TestCase):
    """markup= on every function that takes a text or a path, against
    lexoma-score --markup."""

    GUIDE = os.path.join(SOURCE, "tests", "engine", "markup", "guide.md")
    LETTER = os.path.join(SOURCE, "tests", "engine", "markup", "letter.html")

    def test_every_function_against_lexoma_score(self):
        for path, markup in [(self.GUIDE, "markdown"), (self.LETTER, "html")]:
            text = read(path)
            options = ["--markup=" + markup]
            with self.subTest(path=path):
                rated = score_lines([path], *options)
                self.assertEqual(lexoma.rate_file(path, markup="auto"), rated)
                self.assertEqual(lexoma.rate_files([path], markup=markup), [rated])
                self.assertEqual(lexoma.rate(text, "negativity", markup=markup), without_file(rated[2]))
                every = score_lines([path], "--samples=all", "--explain", *options)
                self.assertEqual(lexoma.samples_file(path, explain=True, markup="auto"), every)
                self.assertEqual(lexoma.samples(text, explain=True, markup=markup),
                                 [without_file(line) for line in every])
                first = score_lines([path], "--explain", "--scale=human-interest", *options)
                self.assertEqual(lexoma.explain_file(path, "human-interest", markup=markup), first[0])
                self.assertEqual(lexoma.explain(text, "human-interest", markup=markup),
                                 without_file(first[0]))
                counted = score_lines([path], "--formulas", "--samples=all", *options)[-1]
                self.assertEqual(lexoma.formulas_file(path, markup=markup), counted)
                self.assertEqual(lexoma.formulas(text, markup=markup), without_file(counted))

    def test_text_is_the_default_and_auto_needs_a_name(self):
        text = read(self.GUIDE)
        bytes_read = lexoma.formulas(text)["counts"]["words"]
        self.assertEqual(lexoma.formulas(text, markup="text")["counts"]["words"], bytes_read)
        self.assertEqual(lexoma.formulas(text, markup="auto")["counts"]["words"], bytes_read)
        self.assertEqual(lexoma.formulas_file(self.GUIDE)["counts"]["words"], bytes_read)
        self.assertEqual(lexoma.formulas(text, markup="markdown")["counts"]["words"], 132)

    def test_bad_markup(self):
        with self.assertRaisesRegex(ValueError, "unknown markup 'md'"):
            lexoma.rate("text", markup="md")
        with self.assertRaises(TypeError):
            lexoma.formulas_file(self.GUIDE, markup=1)
        with self.assertRaises(FileNotFoundError):
            lexoma.samples_file(os.path.join(SOURCE, "missing.md"), markup="auto")


class References(unittest.TestCase):
    """Many calls leave their arguments with the references they had, and
    their results with none but the caller's: a leak in the module shows
    here long before it shows as memory."""

    def test_no_reference_is_kept(self):
        text = read(RATED)
        path = str(RATED)
        calls = [
            ("rate", lambda: lexoma.rate(text, "negativity"), [text]),
            ("rate_file", lambda: lexoma.rate_file(path), [path]),
            ("rate_files", lambda: lexoma.rate_files([path, path]), [path]),
            ("rate_files_json", lambda: lexoma._lexoma.rate_files_json([path], None, [path]), [path]),
            ("samples", lambda: lexoma.samples(text), [text]),
            ("samples_file", lambda: lexoma.samples_file(path, None, True), [path]),
            ("explain", lambda: lexoma.explain(text, "human-interest"), [text]),
            ("formulas_file", lambda: lexoma.formulas_file(path), [path]),
        ]
        for name, call, arguments in calls:
            with self.subTest(name):
                before = [sys.getrefcount(argument) for argument in arguments]
                for _ in range(500):
                    result = call()
                self.assertEqual([sys.getrefcount(argument) for argument in arguments], before)
                # One reference for result, one for getrefcount's argument.
                self.assertEqual(sys.getrefcount(result), 2)
                if isinstance(result, (list, tuple)):
                    first = result[0]
                    # And one for the list or tuple that holds it.
                    self.assertEqual(sys.getrefcount(first), 3)


class Interrupts(unittest.TestCase):
    """Ctrl-C during a long call arrives while the engine works, not when
    the call is over."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        # About forty megabytes: seconds of samples on any machine (the
        # formulas alone read them too fast to tell a late interrupt).
        sentence = b"The old river ran past the quiet town while we walked under a grey sky. "
        cls.text = sentence * 550_000
        cls.path = os.path.join(cls.scratch.name, "long.txt")
        with open(cls.path, "wb") as file:
            file.write(cls.text)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_ctrl_c_arrives_within_a_second(self):
        calls = [
            ("samples_file", lambda: lexoma.samples_file(self.path, None, True)),
            ("samples", lambda: lexoma.samples(self.text, None, True)),
            ("rate_files", lambda: lexoma.rate_files([RATED] * 400_000)),
            ("rate_files_json", lambda: lexoma._lexoma.rate_files_json([RATED] * 400_000)),
        ]
        for name, call in calls:
            with self.subTest(name):
                timer = threading.Timer(0.3, os.kill, (os.getpid(), signal.SIGINT))
                started = time.monotonic()
                timer.start()
                try:
                    with self.assertRaises(KeyboardInterrupt):
                        call()
                finally:
                    timer.join()
                self.assertLess(time.monotonic() - started, 1.3)


class Check(unittest.TestCase):
    def test_findings_are_those_of_lexoma_score_check(self):
        text = "We left in order to eat. Perhaps the pie was eaten very fast.\nWe sat by the the river.\n"
        found = lexoma.check(text, rules={"hedge": True})
        self.assertEqual(found[0], {
            "rule": "wordy-phrase", "severity": "note",
            "message": '"in order to" is wordy: use "to"', "start_line": 1, "start_column": 9,
            "end_line": 1, "end_column": 20, "suggestion": "to"})
        self.assertEqual(found[2]["suggestion"], None)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "style.txt")
            pathlib.Path(path).write_text(text)
            out, status = run([SCORE, "--check", "--enable=hedge", path])
        self.assertEqual(status, 1)
        self.assertEqual([f"{path}:{f['start_line']}:{f['start_column']}: {f['severity']}: "
                          f"{f['message']} [{f['rule']}]" for f in found],
                         out.decode().splitlines())

    def test_rules_and_thresholds(self):
        text = "It was sold very fast. One two three four five six."
        self.assertEqual([f["rule"] for f in lexoma.check(text)], ["passive-voice", "adverb"])
        self.assertEqual(lexoma.check(text, rules={"passive-voice": False, "adverb": False}), [])
        self.assertEqual([f["rule"] for f in lexoma.check(text, rules={"adverb": False},
                                                        max_sentence_words=5)],
                         ["passive-voice", "long-sentence"])
        names = [rule["name"] for rule in lexoma.check_rules()]
        self.assertIn("wordy-phrase", names)
        self.assertFalse([r for r in lexoma.check_rules() if r["name"] == "hedge"][0]["on_by_default"])
        with self.assertRaises(ValueError):
            lexoma.check(text, rules={"no-such-rule": True})
        with self.assertRaises(TypeError):
            lexoma.check(text, rules=["adverb"])
        with self.assertRaises(ValueError):
            lexoma.check(text, markup="rtf")

    def test_markdown_positions_are_the_sources_and_code_is_no_prose(self):
        text = "# Title\n\nThe cake *was eaten* today.\n\n```\nin order to\n```\n"
        found = lexoma.check(text, markup="markdown")
        self.assertEqual([(f["rule"], f["start_line"], f["start_column"], f["end_column"])
                          for f in found], [("passive-voice", 3, 11, 20)])


class Installation(unittest.TestCase):
    def test_install_puts_the_module_where_python_looks(self):
        # A user's own prefix: Python finds the module there with no
        # PYTHONPATH, from any folder.
        with tempfile.TemporaryDirectory() as home:
            prefix = os.path.join(home, ".local")
            installed = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix],
                                       capture_output=True, text=True, timeout=120)
            self.assertEqual(installed.returncode, 0, installed.stderr)
            environment = {key: value for key, value in os.environ.items()
                           if key not in ("PYTHONPATH", "PYTHONNOUSERSITE")}
            environment["HOME"] = home
            command = [sys.executable, "-c", "import lexoma, sys; print(lexoma.__file__)"]
            found = subprocess.run(command, cwd=home, env=environment, capture_output=True, text=True)
            self.assertTrue(found.stdout.startswith(prefix + os.sep), found.stdout + found.stderr)
            module = run_in(home, environment, [sys.executable, "-m", "lexoma", RATED])
            self.assertEqual(module, run([SCORE, "--json", RATED]))


def run_in(folder, environment, command):
    done = subprocess.run(command, cwd=folder, env=environment, capture_output=True, timeout=120)
    return done.stdout, done.returncode


if __name__ == "__main__":
    # A skipped test fails the run, as a skipped CTest test fails make test.
    result = unittest.main(verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() and not result.skipped else 1)
