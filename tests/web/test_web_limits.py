#!/usr/bin/env python3
"""lexoma-web against hostile and careless clients, over raw sockets.

Each request of the table gets its status and leaves the server answering
the next client; slow clients are cut at their deadlines (shortened here
with the hidden --test-deadlines option) without holding up anyone else; a
stop signal ends the server within two seconds whatever its clients do.
Usage: test_web_limits.py LEXOMA-WEB SOURCE-DIR
"""
import os
import re
import resource
import signal
import socket
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_process import WebServer  # noqa: E402

WEB, SOURCE = sys.argv[1:3]
SERVER = None

with open(os.path.join(SOURCE, "samples/news.txt"), "rb") as f:
    NEWS = f.read()
with open(os.path.join(SOURCE, "samples/dialogue.txt"), "rb") as f:
    DIALOGUE = f.read()
with open(os.path.join(SOURCE, "tools/lexoma-web/page.html"), "rb") as f:
    PAGE = f.read()


def setUpModule():
    global SERVER
    SERVER = WebServer(WEB)


def tearDownModule():
    SERVER.stop()


def connect(server=None, timeout=20):
    server = server or SERVER
    return socket.create_connection((server.host, server.port), timeout=timeout)


def read_answer(stream, head_only=False):
    """One answer from a socket's file: (status, headers, body); status 0
    when the connection ended first."""
    status_line = stream.readline()
    if not status_line:
        return 0, {}, b""
    status = int(status_line.split(b" ")[1])
    headers = {}
    while True:
        line = stream.readline()
        if line in (b"\r\n", b""):
            break
        name, _, value = line.decode("latin-1").partition(":")
        headers[name.strip().lower()] = value.strip()
    length = 0 if head_only else int(headers.get("content-length", "0"))
    return status, headers, stream.read(length)


def exchange(data, server=None, answers=1, head_only=()):
    """Sends raw bytes on one connection and reads that many answers."""
    with connect(server) as sock:
        try:
            sock.sendall(data)
        except (BrokenPipeError, ConnectionResetError):
            pass
        stream = sock.makefile("rb")
        return [read_answer(stream, i in head_only) for i in range(answers)]


def post(text, query="", extra=b""):
    return (b"POST /api/rate%s HTTP/1.1\r\nHost: 127.0.0.1\r\n%sContent-Length: %d\r\n\r\n" %
            (query.encode(), extra, len(text)) + text)


GET_HEALTH = b"GET /api/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"


def still_answers(case, server=None):
    status, _, body = exchange(GET_HEALTH, server)[0]
    case.assertEqual((status, body[:15]), (200, b'{"status":"ok",'))


def resident_bytes(server):
    with open("/proc/%d/status" % server.process.pid) as status:
        kilobytes = re.search(r"VmRSS:\s+(\d+) kB", status.read()).group(1)
    return int(kilobytes) * 1024


def rating(text):
    status, _, body = exchange(post(text))[0]
    assert status == 200, status
    return body


class RequestTable(unittest.TestCase):
    def test_each_request_gets_its_status_and_the_server_goes_on(self):
        ranges = b"Range: bytes=" + b",".join(b"0-" for _ in range(300)) + b"\r\n"
        fields = b"".join(b"X-Field-%d: a\r\n" % i for i in range(100))
        cases = [
            ("300 ranges on the page", b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + ranges +
             b"\r\n", 200),
            ("300 ranges on a rating", post(NEWS, extra=ranges), 200),
            ("100 fields with the host", b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
             fields[:fields.rindex(b"X-Field-99")] + b"\r\n", 200),
            ("101 fields", b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + fields + b"\r\n", 431),
            ("64 KiB of headers", b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: " +
             b"a" * (63 * 1024) + b"\r\n\r\n", 200),
            ("65 KiB of headers", b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: " +
             b"a" * (65 * 1024) + b"\r\n\r\n", 431),
            ("two lengths", b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             b"Content-Length: 4\r\nContent-Length: 5\r\n\r\nabcde", 400),
            ("two lengths in one field", b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             b"Content-Length: 4, 5\r\n\r\nabcde", 400),
            ("length then chunked", b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             b"Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400),
            ("chunked then length", b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             b"Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n", 400),
            ("an encoding that is not chunked", b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             b"Transfer-Encoding: gzip\r\n\r\n", 400),
            ("chunked alone", b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             b"Transfer-Encoding: chunked\r\n\r\n%x\r\n%s\r\n0\r\n\r\n" % (len(NEWS), NEWS), 200),
            ("capital M multipart", post(b"x", extra=b"Content-Type: Multipart/form-data; "
                                         b"boundary=b\r\n"), 415),
            ("capitals multipart", post(b"x", extra=b"Content-Type: MULTIPART/MIXED\r\n"), 415),
            ("HTTP/1.1 without a host", b"GET / HTTP/1.1\r\n\r\n", 400),
            ("two hosts", b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: elsewhere.example\r\n\r\n",
             400),
        ]
        for name, data, expected in cases:
            with self.subTest(name):
                status, headers, body = exchange(data)[0]
                self.assertEqual(status, expected, body[:200])
                self.assertNotIn("content-range", headers)
                if expected == 200 and data.startswith(b"GET / "):
                    self.assertEqual(body, PAGE)
                still_answers(self)

    def test_two_million_header_lines(self):
        line = b"X-Line: a\r\n"
        sock = connect()

        def send():
            try:
                sock.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")
                block = line * 10000
                for _ in range(200):
                    sock.sendall(block)
            except OSError:
                pass

        sender = threading.Thread(target=send)
        sender.start()
        status, _, _ = read_answer(sock.makefile("rb"))
        sender.join()
        sock.close()
        self.assertEqual(status, 431)
        still_answers(self)
        self.assertLess(resident_bytes(SERVER), 100 * 1024 * 1024)

    def test_head_sends_no_body(self):
        # Pipelined behind HEAD, the next answer must start where the head
        # ends: any byte of a body would be read as its status line.
        head, health = exchange(b"HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" + GET_HEALTH,
                                answers=2, head_only=(0,))
        self.assertEqual(head[0], 200)
        self.assertEqual(head[1]["content-length"], str(len(PAGE)))
        self.assertEqual(head[1]["content-type"], "text/html; charset=utf-8")
        self.assertEqual(health[0], 200)

    def test_pipelined_requests_are_answered_in_order(self):
        news, dialogue = rating(NEWS), rating(DIALOGUE)
        self.assertNotEqual(news, dialogue)
        answers = exchange(post(NEWS) + post(DIALOGUE) + GET_HEALTH + post(NEWS), answers=4)
        self.assertEqual([a[0] for a in answers], [200, 200, 200, 200])
        self.assertEqual([answers[0][2], answers[1][2], answers[3][2]], [news, dialogue, news])
        self.assertIn(b'"status":"ok"', answers[2][2])


class HostAndOrigin(unittest.TestCase):
    def test_hosts_of_a_wildcard_bind(self):
        cases = [
            ([], "127.0.0.1:%d", 200),
            ([], "localhost:%d", 200),
            ([], "[::1]:%d", 200),
            ([], "lexoma.test:%d", 403),
            ([], "0.0.0.0:%d", 403),
            ([], "127.0.0.1:1%d", 403),
            (["--allow-host=lexoma.test"], "lexoma.test:%d", 200),
            (["--allow-host=lexoma.test"], "LEXOMA.test", 200),
            (["--allow-host=lexoma.test"], "lexoma.test.example:%d", 403),
            (["--allow-host=lexoma.test", "--allow-host=other.test"], "other.test:%d", 200),
        ]
        for arguments, host, expected in cases:
            with self.subTest(arguments=arguments, host=host):
                with WebServer(WEB, "--bind=0.0.0.0", *arguments) as server:
                    named = (host % server.port if "%d" in host else host).encode()
                    request = b"GET /api/health HTTP/1.1\r\nHost: %s\r\n\r\n" % named
                    self.assertEqual(exchange(request, server)[0][0], expected)

    def test_origin_is_compared_whole(self):
        port = SERVER.port
        cases = [
            ("http://127.0.0.1:%d" % port, 200),
            ("http://localhost:%d" % port, 200),
            ("http://127.0.0.1:%d0" % port, 403),
            ("http://127.0.0.1:%d.rebound.example" % port, 403),
            ("http://127.0.0.1:%d@rebound.example" % port, 403),
            ("http://127.0.0.1:%d/" % port, 403),
            ("https://127.0.0.1:%d" % port, 403),
            ("http://127.0.0.1", 403),
            ("http://rebound.example:%d" % port, 403),
        ]
        for origin, expected in cases:
            with self.subTest(origin=origin):
                data = post(NEWS, extra=b"Origin: %s\r\n" % origin.encode())
                data = data.replace(b"Host: 127.0.0.1", b"Host: 127.0.0.1:%d" % port)
                self.assertEqual(exchange(data)[0][0], expected)
        still_answers(self)


def trickle(sock, data, every, stop):
    """Sends data a byte at a time; returns when the server closes."""
    for byte in data:
        if stop.is_set():
            return
        try:
            sock.send(bytes([byte]))
        except OSError:
            return
        time.sleep(every)


def seconds_until_closed(sock, limit=15.0):
    """Reads until the server closes; returns the seconds it took."""
    started = time.monotonic()
    sock.settimeout(limit)
    try:
        while sock.recv(65536):
            pass
    except (ConnectionResetError, socket.timeout):
        pass
    return time.monotonic() - started


class SlowClients(unittest.TestCase):
    # Headers 1 s, body 2 s, idle 1 s.
    DEADLINES = "--test-deadlines=1,2,1"

    def test_each_part_of_a_request_is_cut_at_its_deadline(self):
        slow_header = b"GET /api/health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + b"a" * 100
        body_head = b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n"
        cases = [("one header byte at a time", b"", slow_header, 1.0),
                 ("one body byte at a time", body_head, b"a" * 100, 2.0),
                 ("idle after an answer", GET_HEALTH, b"", 1.0)]
        with WebServer(WEB, self.DEADLINES) as server:
            for name, first, slowly, deadline in cases:
                with self.subTest(name), connect(server) as sock:
                    stop = threading.Event()
                    sock.sendall(first)
                    sender = threading.Thread(target=trickle, args=(sock, slowly, 0.1, stop))
                    sender.start()
                    seconds = seconds_until_closed(sock)
                    stop.set()
                    sender.join()
                    self.assertGreater(seconds, deadline * 0.8)
                    self.assertLess(seconds, deadline + 1.5)
            still_answers(self, server)

    def test_slow_sockets_do_not_hold_up_a_normal_client(self):
        with WebServer(WEB, "--test-deadlines=20,20,20") as server:
            stop = threading.Event()
            slow = [connect(server) for _ in range(100)]
            senders = [threading.Thread(target=trickle, args=(s, b"GET / HTTP/1.1\r\nX: " +
                                                              b"a" * 1000, 0.05, stop))
                       for s in slow]
            for sender in senders:
                sender.start()
            time.sleep(0.5)
            try:
                for _ in range(5):
                    started = time.monotonic()
                    still_answers(self, server)
                    self.assertLess(time.monotonic() - started, 1.0)
            finally:
                stop.set()
                for sender in senders:
                    sender.join()
                for s in slow:
                    s.close()

    def test_a_thousand_connections_at_once_are_all_answered(self):
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 4096)), hard))
        with WebServer(WEB) as server:
            socks = [connect(server) for _ in range(1000)]
            try:
                # Every one starts its request before any finishes it.
                for sock in socks:
                    sock.sendall(post(NEWS)[:40])
                for sock in socks:
                    sock.sendall(post(NEWS)[40:])
                statuses = [read_answer(sock.makefile("rb"))[0] for sock in socks]
            finally:
                for sock in socks:
                    sock.close()
            self.assertEqual(statuses, [200] * 1000)


class Stopping(unittest.TestCase):
    def test_a_signal_stops_the_server_whatever_its_clients_do(self):
        for signum in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=signum), WebServer(WEB) as server:
                stop = threading.Event()
                socks = [connect(server) for _ in range(5)]
                socks[0].sendall(GET_HEALTH)  # then idles, kept alive
                socks[1].sendall(b"POST /api/rate HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 b"Content-Length: 1000\r\n\r\nabc")  # the body never comes
                senders = [threading.Thread(target=trickle, args=(s, b"GET / HTTP/1.1\r\n" +
                                                                  b"X: a\r\n" * 1000, 0.05, stop))
                           for s in socks[2:]]
                for sender in senders:
                    sender.start()
                time.sleep(0.5)
                status, seconds = server.stop(signum)
                stop.set()
                for sender in senders:
                    sender.join()
                for sock in socks:
                    sock.close()
                self.assertEqual(status, 0)
                self.assertLess(seconds, 2.0)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
