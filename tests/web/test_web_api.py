#!/usr/bin/env python3
"""lexoma-web's HTTP API against the running server on a free loopback port.

Every answer of POST /api/rate must equal what lexoma-score --json prints for
the same bytes and options; every bad request gets a JSON error with a 4xx
status, and the server goes on answering. Usage:
test_web_api.py LEXOMA-WEB LEXOMA-SCORE SOURCE-DIR
"""
import glob
import http.client
import json
import os
import re
import signal
import socket
import subprocess
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_process import WebServer  # noqa: E402

WEB, SCORE, SOURCE = sys.argv[1:4]
MAX_TEXT = 2 * 1024 * 1024
SERVER = None


def setUpModule():
    global SERVER
    SERVER = WebServer(WEB)


def tearDownModule():
    SERVER.stop()


def request(method, path, body=None, headers=None, server=None):
    server = server or SERVER
    connection = http.client.HTTPConnection(server.host, server.port, timeout=20)
    try:
        connection.request(method, path, body=body, headers=headers or {})
        response = connection.getresponse()
        return response.status, dict(response.getheaders()), response.read()
    finally:
        connection.close()


def raw_exchange(data):
    """Sends bytes as they are; returns the head and body of the first
    answer, read as far as its Content-Length or until the server closes."""
    with socket.create_connection((SERVER.host, SERVER.port), timeout=20) as sock:
        try:
            sock.sendall(data)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the server may answer and close before taking it all
        received = b""
        while True:
            head, found, body = received.partition(b"\r\n\r\n")
            if found:
                length = re.search(rb"(?im)^Content-Length: *(\d+)", head)
                if length and len(body) >= int(length.group(1)):
                    return head, body
            try:
                chunk = sock.recv(65536)
            except ConnectionResetError:
                chunk = b""
            if not chunk:
                return head, body
            received += chunk


# Query parameters and the lexoma-score options that ask for the same.
OPTION_SETS = [
    ("", []),
    ("scale=negativity", ["--scale=negativity"]),
    ("scale=human-interest&scale=reading-ease", ["--scale=human-interest", "--scale=reading-ease"]),
    ("samples=all", ["--samples=all"]),
    ("samples=first&evidence=yes", ["--explain"]),
    ("formulas=true", ["--formulas"]),
    ("scale=negativity&samples=all&evidence&formulas=1",
     ["--scale=negativity", "--samples=all", "--explain", "--formulas"]),
    ("markup=markdown&samples=all&evidence", ["--markup=markdown", "--samples=all", "--explain"]),
    ("markup=html&formulas", ["--markup=html", "--formulas"]),
    ("markup=auto", ["--markup=auto"]),
]


def score_takes(options):
    """Whether lexoma-score knows these options (2 is its usage error)."""
    done = subprocess.run([SCORE, "--json", *options, "-"], input=b"",
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return done.returncode != 2


def expect_shape(case, query, answer):
    """What a document's answer must hold where lexoma-score cannot be asked:
    the objects of each part asked for, in lexoma-score's order."""
    results = json.loads(answer)["results"]
    kinds = ["formulas" if "formulas" in r else "document" if "document" in r else "sample"
             for r in results]
    case.assertEqual(kinds, sorted(kinds, key=["sample", "document", "formulas"].index))
    samples = [r for r in results if "sample" in r]
    each_sample = "samples=all" in query or "evidence" in query
    case.assertEqual(bool(samples), each_sample, query)
    case.assertTrue(all("line" in r and "column" in r for r in samples), query)
    case.assertEqual("samples=all" in query, "document" in kinds, query)
    case.assertEqual("formulas" in query, "formulas" in kinds, query)
    if "evidence" in query:
        case.assertTrue(all("sentences" in r for r in samples if r["outcome"] == "report"))


def score_answer(text, options=()):
    """The body lexoma-web must answer: lexoma-score's lines for standard
    input, without their file member, in one object."""
    command = [SCORE, "--json", *options, "-"]
    out = subprocess.run(command, input=text, stdout=subprocess.PIPE, check=False).stdout
    lines = [line.replace(b'{"file":"-",', b"{", 1) for line in out.splitlines()]
    return b'{"results":[' + b",".join(lines) + b"]}"


def texts():
    """Every sample and fixture, and a few texts made here for the reader's
    edge cases."""
    found = {}
    for pattern in ("samples/*.txt", "tests/tools/fixtures/*.txt"):
        for path in sorted(glob.glob(os.path.join(SOURCE, pattern))):
            with open(path, "rb") as f:
                found[os.path.relpath(path, SOURCE)] = f.read()
    news = found["samples/news.txt"]
    found["empty"] = b""
    found["not UTF-8"] = b"\xff\xfe\xc3(" + news.replace(b"e", b"\xe9")
    found["Ctrl-Z inside"] = news[:200] + b"\x1a" + news[200:]
    found["NUL bytes"] = news.replace(b" ", b"\x00 ", 5)
    found["CR line ends"] = news.replace(b"\n", b"\r\n")
    found["several samples"] = b"".join(found["samples/" + name] for name in (
        "dialogue.txt", "news.txt", "negative.txt", "dense.txt", "easy.txt", "short.txt"))
    return found


class Rating(unittest.TestCase):
    def test_answers_equal_lexoma_score(self):
        for query, options in OPTION_SETS:
            comparable = score_takes(options)
            if not comparable:
                print("note: lexoma-score does not take %s; answers to %s are checked by their "
                      "parts only" % (" ".join(options), query), file=sys.stderr)
            for name, text in texts().items():
                with self.subTest(text=name, query=query):
                    status, headers, body = request(
                        "POST", "/api/rate" + ("?" + query if query else ""), text)
                    self.assertEqual(status, 200, body)
                    self.assertEqual(headers["Content-Type"], "application/json; charset=utf-8")
                    if comparable:
                        self.assertEqual(body, score_answer(text, options))
                    elif text:
                        expect_shape(self, query, body)

    def test_markup_documents_equal_lexoma_score(self):
        folder = os.path.join(SOURCE, "tests", "engine", "markup")
        for name, markup in [("guide.md", "markdown"), ("letter.html", "html")]:
            with open(os.path.join(folder, name), "rb") as f:
                text = f.read()
            for query, options in [("", []), ("samples=all&evidence&formulas",
                                               ["--samples=all", "--explain", "--formulas"])]:
                with self.subTest(name=name, query=query):
                    query = "markup=" + markup + ("&" + query if query else "")
                    status, _, body = request("POST", "/api/rate?" + query, text)
                    self.assertEqual(status, 200, body)
                    self.assertEqual(body, score_answer(text, ["--markup=" + markup, *options]))

    def test_progress_of_a_short_text(self):
        short = texts()["samples/short.txt"]
        for query in ("progress", "progress=yes&samples=all&evidence&formulas"):
            with self.subTest(query=query):
                status, _, body = request("POST", "/api/rate?" + query, short)
                self.assertEqual(status, 200, body)
                self.assertEqual(json.loads(body)["first_sample"], {"words": 37, "needed": 100})
        # Only when asked, and only for a text too short.
        status, _, body = request("POST", "/api/rate", short)
        self.assertNotIn("first_sample", json.loads(body))
        status, _, body = request("POST", "/api/rate?progress", texts()["samples/news.txt"])
        self.assertNotIn("first_sample", json.loads(body))

    def test_form_encoded_body_is_the_text_itself(self):
        # What curl -d sends: the body is still the text, not parameters.
        text = texts()["samples/dialogue.txt"]
        status, _, body = request("POST", "/api/rate", text,
                                  {"Content-Type": "application/x-www-form-urlencoded"})
        self.assertEqual((status, body), (200, score_answer(text)))

    def test_answers_are_not_compressed(self):
        # A browser asks for brotli; compressing a large answer would cost far
        # more than sending it over loopback.
        text = texts()["samples/news.txt"]
        status, headers, body = request("POST", "/api/rate", text,
                                        {"Accept-Encoding": "gzip, deflate, br"})
        self.assertNotIn("Content-Encoding", headers)
        self.assertEqual((status, body), (200, score_answer(text)))

    def test_largest_text_is_taken(self):
        text = (texts()["samples/easy.txt"] * (MAX_TEXT // 500))[:MAX_TEXT]
        status, _, body = request("POST", "/api/rate", text)
        self.assertEqual((status, body), (200, score_answer(text)))

    def test_concurrent_answers_equal_the_single_answer(self):
        text = texts()["samples/negative.txt"]
        single = request("POST", "/api/rate", text)
        answers = [None] * 200
        start = threading.Barrier(len(answers))

        def ask(index):
            start.wait()
            try:
                answers[index] = request("POST", "/api/rate", text)
            except OSError as error:
                answers[index] = error

        threads = [threading.Thread(target=ask, args=(i,)) for i in range(len(answers))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(single[0], 200)
        wrong = [i for i, answer in enumerate(answers)
                 if not isinstance(answer, tuple) or answer[0] != 200 or answer[2] != single[2]]
        self.assertEqual(wrong, [], "answers differing from the single one: %r" %
                         [answers[i] for i in wrong[:3]])


def score_findings(text, options=()):
    """lexoma-score --check's findings of standard input as the API writes
    them: (rule, severity, line, column, message)."""
    command = [SCORE, "--check", "--fail-level=none", *options, "-"]
    out = subprocess.run(command, input=text, stdout=subprocess.PIPE, check=False).stdout
    found = []
    for line in out.decode().splitlines():
        place, severity, rest = line.split(": ", 2)
        _, at_line, at_column = place.rsplit(":", 2)
        message, rule = rest.rsplit(" [", 1)
        found.append((rule[:-1], severity, int(at_line), int(at_column), message))
    return found


class Findings(unittest.TestCase):
    def test_findings_are_those_of_lexoma_score_check(self):
        style = b"We left in order to eat.\nPerhaps the pie was eaten very fast by the the cook.\n"
        cases = [
            ("check=yes", style, []),
            ("check=yes&enable=hedge&disable=adverb,repeated-word", style,
             ["--enable=hedge", "--disable=adverb,repeated-word"]),
            ("check&samples=all&evidence&formulas", texts()["samples/news.txt"], []),
        ]
        for query, text, options in cases:
            with self.subTest(query=query):
                status, _, body = request("POST", "/api/rate?" + query, text)
                self.assertEqual(status, 200, body)
                answer = json.loads(body)
                self.assertEqual(list(answer), ["results", "findings"])
                got = [(f["rule"], f["severity"], f["line"], f["column"], f["message"])
                       for f in answer["findings"]]
                self.assertEqual(got, score_findings(text, options))
        status, _, body = request("POST", "/api/rate?check", style)
        wordy = json.loads(body)["findings"][0]
        self.assertEqual(wordy, {"rule": "wordy-phrase", "severity": "note",
                                 "message": '"in order to" is wordy: use "to"', "line": 1,
                                 "column": 9, "end_line": 1, "end_column": 20,
                                 "suggestion": "to"})

    def test_markup_is_checked_as_its_prose(self):
        text = b"The cake *was eaten*.\n\n```\nin order to\n```\n"
        status, _, body = request("POST", "/api/rate?check&markup=markdown", text)
        found = json.loads(body)["findings"]
        self.assertEqual([(f["rule"], f["line"], f["column"], f["end_column"]) for f in found],
                         [("passive-voice", 1, 11, 20)])

    def test_bad_rules_are_refused(self):
        for query in ("check=maybe", "check&enable=no-such-rule", "disable=adverb,"):
            with self.subTest(query=query):
                status, _, body = request("POST", "/api/rate?" + query, b"x")
                self.assertEqual(status, 400, body)


class PageAndHealth(unittest.TestCase):
    def test_health(self):
        status, headers, body = request("GET", "/api/health")
        self.assertEqual(status, 200)
        answer = json.loads(body)
        self.assertEqual(answer["status"], "ok")
        self.assertEqual(answer["features"], ["samples", "evidence", "formulas"])

    def test_page_is_the_installed_file_with_its_policy(self):
        status, headers, body = request("GET", "/")
        self.assertEqual(status, 200)
        with open(os.path.join(SOURCE, "tools/lexoma-web/page.html"), "rb") as f:
            self.assertEqual(body, f.read())
        self.assertEqual(headers["Content-Type"], "text/html; charset=utf-8")
        policy = headers["Content-Security-Policy"]
        self.assertIn("default-src 'none'", policy)
        self.assertRegex(policy, r"script-src 'sha256-[A-Za-z0-9+/=]+';")
        self.assertNotIn("unsafe", policy)
        self.assertNotIn("*", policy)
        self.assertIn("frame-ancestors 'none'", policy)

    def test_every_answer_has_the_security_headers(self):
        for method, path in (("GET", "/"), ("GET", "/api/health"), ("POST", "/api/rate"),
                             ("GET", "/missing"), ("OPTIONS", "/api/rate")):
            with self.subTest(method=method, path=path):
                _, headers, _ = request(method, path, b"" if method == "POST" else None,
                                        {"Origin": SERVER.url.rstrip("/")})
                self.assertEqual(headers.get("X-Content-Type-Options"), "nosniff")
                self.assertIn("Content-Security-Policy", headers)
                self.assertFalse([h for h in headers if h.lower().startswith("access-control")],
                                 "no CORS header is ever sent")


class BadRequests(unittest.TestCase):
    def assert_json_error(self, status, body, expected):
        self.assertEqual(status, expected, body)
        self.assertEqual(json.loads(body)["status"], expected)
        self.assertTrue(json.loads(body)["error"])

    def test_table(self):
        big = b"a" * (MAX_TEXT + 1)
        own_origin = SERVER.url.rstrip("/")
        cases = [
            ("GET", "/missing", None, {}, 404),
            ("GET", "/index.html", None, {}, 404),
            ("GET", "/../../../../etc/passwd", None, {}, 404),
            ("GET", "/%2e%2e/%2e%2e/etc/passwd", None, {}, 404),
            ("GET", "//etc/passwd", None, {}, 404),
            ("GET", "/api/rate", None, {}, 405),
            ("PUT", "/api/rate", b"x", {}, 405),
            ("DELETE", "/", None, {}, 405),
            ("PATCH", "/api/health", b"x", {}, 405),
            ("POST", "/", b"x", {}, 405),
            ("OPTIONS", "/api/rate", None, {"Origin": "http://elsewhere.example",
                                            "Access-Control-Request-Method": "POST"}, 403),
            ("POST", "/api/rate?scale=bogus", b"x", {}, 400),
            ("POST", "/api/rate?scale=", b"x", {}, 400),
            ("POST", "/api/rate?path=/etc/passwd", b"x", {}, 400),
            ("POST", "/api/rate?samples=some", b"x", {}, 400),
            ("POST", "/api/rate?evidence=maybe", b"x", {}, 400),
            ("POST", "/api/rate?scale=%ff%fe", b"x", {}, 400),
            ("POST", "/api/rate", big, {}, 413),
            ("POST", "/api/rate", b"x", {"Content-Type": "multipart/form-data; boundary=b"}, 415),
            ("POST", "/api/rate", b"x", {"Origin": "http://elsewhere.example"}, 403),
            ("POST", "/api/rate", b"x", {"Origin": "null"}, 403),
            ("GET", "/api/health", None, {"Host": "rebound.example:80"}, 403),
            ("GET", "/", None, {"Host": "127.0.0.1.example"}, 403),
            ("GET", "/" + "a" * 9000, None, {}, 414),
        ]
        for method, path, body, headers, expected in cases:
            with self.subTest(method=method, path=path[:40], headers=headers):
                status, answer_headers, answer = request(method, path, body, headers)
                self.assert_json_error(status, answer, expected)
                self.assertNotIn(b"root:", answer)
                if expected == 405:
                    self.assertIn(answer_headers["Allow"], ("GET", "POST"))
        self.assertEqual(request("POST", "/api/rate", b"x", {"Origin": own_origin})[0], 200)

    def test_head_answers_the_headers_of_get(self):
        for path in ("/", "/api/health"):
            with self.subTest(path=path):
                get_status, get_headers, get_body = request("GET", path)
                status, headers, body = request("HEAD", path)
                self.assertEqual((status, body), (200, b""))
                self.assertEqual(headers["Content-Length"], str(len(get_body)))
                for name in ("Content-Type", "Content-Security-Policy", "Cache-Control"):
                    self.assertEqual(headers[name], get_headers[name], name)
        status, headers, _ = request("HEAD", "/api/rate")
        self.assertEqual((status, headers["Allow"]), (405, "POST"))

    def test_announced_large_body_is_refused_unread(self):
        # Nothing of the body is sent: the answer must come at once, and the
        # connection closes rather than reading the body as a next request.
        for expect in (b"", b"Expect: 100-continue\r\n"):
            with self.subTest(expect=expect):
                head, body = raw_exchange(b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                          expect + b"Content-Length: 3000000\r\n\r\nsome text")
                self.assertTrue(head.startswith(b"HTTP/1.1 413 "), head)
                self.assert_json_error(413, body, 413)

    def test_chunked_body_over_the_limit(self):
        chunk = b"a" * 65536
        data = b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
        data += (b"%x\r\n" % len(chunk) + chunk + b"\r\n") * (MAX_TEXT // len(chunk) + 1)
        data += b"0\r\n\r\n"
        head, _ = raw_exchange(data)
        self.assertTrue(head.startswith(b"HTTP/1.1 413 "), head)

    def test_malformed_requests(self):
        for data in (b"GARBAGE\r\n\r\n", b"GET\r\n\r\n", b"GET / HTTP/9.9\r\n\r\n",
                     b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: x\r\n\r\n",
                     b"GET / HTTP/1.1\r\n" + b"X-Long: " + b"a" * 10000 + b"\r\n\r\n"):
            with self.subTest(data=data[:30]):
                head, body = raw_exchange(data)
                status = int(head.split(b" ")[1]) if head.startswith(b"HTTP/1.1 ") else 0
                self.assertGreaterEqual(status, 400, head)
                self.assertLess(status, 500, head)
                self.assert_json_error(status, body, status)

    def test_server_still_answers(self):
        self.test_table()
        self.assertEqual(request("GET", "/api/health")[0], 200)
        self.assertTrue(SERVER.alive())


class CommandLine(unittest.TestCase):
    def run_web(self, *arguments):
        return subprocess.run([WEB, *arguments], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              stdin=subprocess.DEVNULL, timeout=20)

    def test_help_version_and_usage_errors(self):
        self.assertEqual(self.run_web("--help").returncode, 0)
        self.assertIn(b"Usage: lexoma-web", self.run_web("--help").stdout)
        self.assertIn(b"lexoma-web (Lexoma) ", self.run_web("--version").stdout)
        for bad in (["--port=99999"], ["--bogus"], ["extra"], ["--bind="]):
            with self.subTest(arguments=bad):
                done = self.run_web(*bad)
                self.assertEqual(done.returncode, 2)
                self.assertIn(b"Try 'lexoma-web --help'", done.stderr)

    def test_port_in_use(self):
        done = self.run_web("--port=%d" % SERVER.port)
        self.assertEqual(done.returncode, 1)
        self.assertIn(b"lexoma-web: cannot listen on 127.0.0.1 port", done.stderr)

    def test_loopback_by_default_and_a_warning_for_other_addresses(self):
        self.assertEqual(SERVER.host, "127.0.0.1")
        with WebServer(WEB, "--bind=127.0.0.2") as quiet:
            self.assertEqual(request("GET", "/api/health", server=quiet)[0], 200)
            status, _ = quiet.stop()
            self.assertEqual(status, 0)
            self.assertNotIn("warning", quiet.stderr())
        with WebServer(WEB, "--bind=0.0.0.0") as everywhere:
            status, _ = everywhere.stop()
            self.assertEqual(status, 0)
            self.assertIn("lexoma-web: warning: listening on 0.0.0.0", everywhere.stderr())

    def test_stops_cleanly_on_signals(self):
        for signum in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=signum), WebServer(WEB) as server:
                # A connection kept alive and a request in flight must not hold
                # the stop for long.
                idle = http.client.HTTPConnection(server.host, server.port, timeout=20)
                idle.request("GET", "/api/health")
                idle.getresponse().read()
                status, seconds = server.stop(signum)
                idle.close()
                self.assertEqual(status, 0)
                self.assertLess(seconds, 5.0)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
