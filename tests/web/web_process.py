"""Starting and stopping lexoma-web for the tests and the bench.

The server is started on port 0, so the system picks a free loopback port,
and the address is read from the line it prints once it listens.
"""
import os
import re
import select
import signal
import subprocess
import time

ADDRESS = re.compile(rb"serving (http://(\S+?):(\d+)/)")


class WebServer:
    def __init__(self, binary, *arguments):
        self.process = subprocess.Popen(
            [binary, "--port=0", *arguments],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        line = self._first_line(10.0)
        match = ADDRESS.search(line)
        if not match:
            self.process.kill()
            raise RuntimeError("lexoma-web printed no address: %r %r" %
                               (line, self.process.stderr.read()))
        self._stderr = None
        self.url = match.group(1).decode()
        self.host = match.group(2).decode()
        self.port = int(match.group(3))

    def _first_line(self, seconds):
        deadline = time.monotonic() + seconds
        line = b""
        stream = self.process.stdout
        while not line.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([stream], [], [], 0.1)
            if ready:
                byte = os.read(stream.fileno(), 1)
                if not byte:
                    break
                line += byte
        return line

    def alive(self):
        return self.process.poll() is None

    def stop(self, signum=signal.SIGTERM, seconds=10.0):
        """Sends signum and waits; returns the exit status and the seconds taken."""
        started = time.monotonic()
        if self.alive():
            self.process.send_signal(signum)
        try:
            status = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            status = None
        seconds = time.monotonic() - started
        if self._stderr is None:
            self._stderr = self.process.stderr.read().decode(errors="replace")
            self.process.stdout.close()
            self.process.stderr.close()
        return status, seconds

    def stderr(self):
        """What the server printed on standard error, once it has stopped."""
        return self._stderr

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()
