#!/usr/bin/env python3
"""lexoma-lsp driven by a small JSON-RPC client, step by step as an editor
would: the life cycle, documents opened and edited, diagnostics, hover, code
actions, settings, positions in both encodings and malformed input.

Called as: test_protocol.py <lexoma-lsp>
"""
import json
import os
import select
import subprocess
import sys
import time

SERVER = sys.argv[1]
failures = []

LONG = ("We walked along the quiet river in the early morning while the birds sang "
        "above us and the mist rose higher from the cold green water.")
TEXT = "A short start.\n" + LONG + "\nWe sat by the the river.\n"
URI = "file:///notes/walk.md"


class Client:
    def __init__(self):
        self.process = subprocess.Popen([SERVER], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.buffer = b""
        self.next_id = 0

    def raw(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send(self, message):
        body = json.dumps(message).encode()
        self.raw(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def request(self, method, params=None):
        self.next_id += 1
        message = {"jsonrpc": "2.0", "id": self.next_id, "method": method}
        if params is not None:
            message["params"] = params
        self.send(message)
        return self.answer(self.next_id)

    def notify(self, method, params):
        self.send({"jsonrpc": "2.0", "method": method, "params": params})

    def receive(self, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            header_end = self.buffer.find(b"\r\n\r\n")
            if header_end >= 0:
                header = self.buffer[:header_end].decode()
                length = int(header.split(":")[1])
                start = header_end + 4
                if len(self.buffer) >= start + length:
                    body = self.buffer[start:start + length]
                    self.buffer = self.buffer[start + length:]
                    return json.loads(body)
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no message from the server")
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                data = os.read(self.process.stdout.fileno(), 65536)
                if not data:
                    raise EOFError("the server closed its output")
                self.buffer += data

    # Messages until one matches; the others (diagnostics of other
    # documents, say) are kept for later.
    def wait_for(self, matches):
        while True:
            message = self.receive()
            if matches(message):
                return message

    def answer(self, id_):
        return self.wait_for(lambda m: m.get("id") == id_ and "method" not in m)

    def diagnostics(self, uri=URI):
        return self.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                             and m["params"]["uri"] == uri)["params"]["diagnostics"]

    def initialize(self, capabilities=None, options=None):
        params = {"processId": None, "rootUri": None, "capabilities": capabilities or {}}
        if options is not None:
            params["initializationOptions"] = options
        answer = self.request("initialize", params)
        self.notify("initialized", {})
        return answer

    def open(self, text=TEXT, uri=URI, language="markdown"):
        self.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": language, "version": 1, "text": text}})

    def finish(self):
        self.process.stdin.close()
        return self.process.wait(timeout=10)


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


def codes(diagnostics):
    return sorted(d["code"] for d in diagnostics)


def at(line, character):
    return {"line": line, "character": character}


# --- The steps: each a name and a function of a fresh client ------------------

def life_cycle(client):
    early = client.request("textDocument/hover", {"textDocument": {"uri": URI}, "position": at(0, 0)})
    check("before initialize", early.get("error", {}).get("code") == -32002, early)
    answer = client.initialize()
    capabilities = answer["result"]["capabilities"]
    check("utf-16 by default", capabilities.get("positionEncoding") == "utf-16", capabilities)
    check("incremental sync", capabilities["textDocumentSync"]["change"] == 2, capabilities)
    check("hover and code actions",
          capabilities.get("hoverProvider") and "codeActionProvider" in capabilities, capabilities)
    again = client.request("initialize", {"capabilities": {}})
    check("initialize twice", "error" in again, again)
    check("shutdown", client.request("shutdown")["result"] is None)
    late = client.request("textDocument/hover", {"textDocument": {"uri": URI}, "position": at(0, 0)})
    check("after shutdown", late.get("error", {}).get("code") == -32600, late)
    client.notify("exit", None)
    status = client.process.wait(timeout=10)
    check("exit after shutdown", status == 0, status)


def exit_without_shutdown(client):
    client.initialize()
    client.notify("exit", None)
    check("exit without shutdown", client.process.wait(timeout=10) == 1)


def open_and_change(client):
    client.initialize()
    client.open()
    first = client.diagnostics()
    check("open", codes(first) == ["long-sentence", "repeated-word"], first)
    long_one = [d for d in first if d["code"] == "long-sentence"][0]
    check("long range", long_one["range"] == {"start": at(1, 0), "end": at(1, 134)}, long_one)
    check("severity and source", long_one["severity"] == 2 and long_one["source"] == "lexoma")
    # The long sentence cut to a short one, by an edit of its line alone.
    client.notify("textDocument/didChange", {
        "textDocument": {"uri": URI, "version": 2},
        "contentChanges": [{"range": {"start": at(1, 8), "end": at(1, 133)}, "text": ""}]})
    second = client.diagnostics()
    check("edited away", codes(second) == ["repeated-word"], second)
    check("later lines moved", second[0]["range"]["start"] == at(2, 10), second)
    # Two edits in one change, then the whole text replaced.
    client.notify("textDocument/didChange", {
        "textDocument": {"uri": URI, "version": 3},
        "contentChanges": [{"range": {"start": at(2, 10), "end": at(2, 14)}, "text": ""},
                           {"range": {"start": at(0, 0), "end": at(0, 0)}, "text": LONG + "\n"}]})
    third = client.diagnostics()
    check("two edits", codes(third) == ["long-sentence"] and third[0]["range"]["start"] == at(0, 0),
          third)
    client.notify("textDocument/didChange", {"textDocument": {"uri": URI, "version": 4},
                                             "contentChanges": [{"text": "Fine.\n"}]})
    check("whole text", client.diagnostics() == [])
    client.notify("textDocument/didClose", {"textDocument": {"uri": URI}})
    check("closed", client.diagnostics() == [])


def hover(client):
    client.initialize()
    words = " ".join(["The cat sat on the mat and we were glad."] * 30)
    client.open(text=words)
    client.diagnostics()
    answer = client.request("textDocument/hover", {"textDocument": {"uri": URI},
                                                   "position": at(0, 5)})
    contents = answer["result"]["contents"]
    value = contents["value"]
    check("hover is markdown", contents["kind"] == "markdown", contents)
    for part in ["First sample", "reading-ease", "human-interest", "negativity", "All samples",
                 "Flesch-Kincaid grade", "Consensus grade"]:
        check("hover shows " + part, part in value, value)
    unknown = client.request("textDocument/hover", {"textDocument": {"uri": "file:///none"},
                                                    "position": at(0, 0)})
    check("hover elsewhere", unknown.get("result", 1) is None, unknown)


def code_action(client):
    client.initialize()
    client.open()
    client.diagnostics()
    def actions(start, end):
        return client.request("textDocument/codeAction", {
            "textDocument": {"uri": URI}, "range": {"start": start, "end": end},
            "context": {"diagnostics": []}})["result"]
    fixes = actions(at(2, 12), at(2, 12))
    check("one quick fix", len(fixes) == 1, fixes)
    if fixes:
        fix = fixes[0]
        edit = fix["edit"]["changes"][URI][0]
        check("quick fix", fix["kind"] == "quickfix" and edit["newText"] == "the"
              and edit["range"] == {"start": at(2, 10), "end": at(2, 17)}, fix)
    check("none on a long sentence", actions(at(1, 3), at(1, 3)) == [])


def settings(client):
    client.initialize(options={"maxSentenceWords": 3, "rules": {"repeated-word": False}})
    client.open(text="One two three four. Five six.\n")
    first = client.diagnostics()
    check("initializationOptions", codes(first) == ["long-sentence"], first)
    client.notify("workspace/didChangeConfiguration",
                  {"settings": {"lexoma": {"maxSentenceWords": 10, "minEase": 200}}})
    second = client.diagnostics()
    check("didChangeConfiguration", codes(second) == ["reading-ease"], second)
    # Empty settings, as some clients send, change nothing.
    client.notify("workspace/didChangeConfiguration", {"settings": {}})
    client.notify("textDocument/didChange", {"textDocument": {"uri": URI, "version": 2},
                                             "contentChanges": [{"text": "One two.\n"}]})
    check("empty settings", codes(client.diagnostics()) == ["reading-ease"])


def style(client):
    text = "We left in order to eat. Perhaps the pie was eaten very fast.\n"
    client.initialize(options={"rules": {"hedge": True}})
    client.open(text=text)
    found = client.diagnostics()
    check("style diagnostics", codes(found) == ["adverb", "hedge", "passive-voice", "wordy-phrase"],
          found)
    check("style as information", all(d["severity"] == 3 for d in found), found)
    wordy = [d for d in found if d["code"] == "wordy-phrase"]
    check("wordy message", wordy and wordy[0]["message"] == '"in order to" is wordy: use "to"', wordy)
    fixes = client.request("textDocument/codeAction", {
        "textDocument": {"uri": URI}, "range": {"start": at(0, 10), "end": at(0, 10)},
        "context": {"diagnostics": []}})["result"]
    edits = [fix["edit"]["changes"][URI][0] for fix in fixes]
    check("wordy quick fix", edits == [{"range": {"start": at(0, 8), "end": at(0, 19)},
                                        "newText": "to"}], fixes)
    client.notify("workspace/didChangeConfiguration", {"settings": {"lexoma": {"rules": {
        "hedge": False, "adverb": False, "passive-voice": False, "wordy-phrase": False}}}})
    check("style rules off", client.diagnostics() == [])


def encodings(client, offered, expected_character):
    # A character beyond the basic plane: two UTF-16 units, four bytes.
    text = "\U0001F600 We sat by the the river.\n"
    answer = client.initialize(capabilities={"general": {"positionEncodings": offered}})
    chosen = answer["result"]["capabilities"]["positionEncoding"]
    client.open(text=text)
    found = client.diagnostics()
    check(f"{offered}: start", found and found[0]["range"]["start"] == at(0, expected_character),
          (chosen, found))
    # An edit in the same units: the doubled word taken out.
    client.notify("textDocument/didChange", {
        "textDocument": {"uri": URI, "version": 2},
        "contentChanges": [{"range": {"start": at(0, expected_character),
                                      "end": at(0, expected_character + 4)}, "text": ""}]})
    check(f"{offered}: edit", client.diagnostics() == [])
    return chosen


def utf16(client):
    chosen = encodings(client, ["utf-16"], 13)
    check("utf-16 chosen", chosen == "utf-16", chosen)


def utf8(client):
    chosen = encodings(client, ["utf-16", "utf-8"], 15)
    check("utf-8 chosen when offered", chosen == "utf-8", chosen)


def malformed(client):
    client.initialize()
    client.open()
    client.diagnostics()
    def error_of(data):
        client.raw(data)
        message = client.wait_for(lambda m: "error" in m)
        return message["error"]["code"], message.get("id")
    def body(text):
        return b"Content-Length: %d\r\n\r\n" % len(text) + text
    rows = [
        ("not JSON", body(b"{oops"), (-32700, None)),
        ("a batch", body(b"[]"), (-32600, None)),
        ("a number", body(b"7"), (-32600, None)),
        ("no method", body(b'{"jsonrpc":"2.0","id":5}'), (-32600, 5)),
        ("old version", body(b'{"jsonrpc":"1.0","id":6,"method":"shutdown"}'), (-32600, 6)),
        ("method not a string", body(b'{"jsonrpc":"2.0","id":7,"method":3}'), (-32600, 7)),
        ("unknown method", body(b'{"jsonrpc":"2.0","id":8,"method":"no/such"}'), (-32601, 8)),
        ("bad params", body(b'{"jsonrpc":"2.0","id":9,"method":"textDocument/hover",'
                            b'"params":{"textDocument":{"uri":3}}}'), (-32602, 9)),
        ("no position", body(b'{"jsonrpc":"2.0","id":10,"method":"textDocument/hover",'
                             b'"params":{"textDocument":{"uri":"file:///x"}}}'), (-32602, 10)),
        ("a range without its end", body(b'{"jsonrpc":"2.0","id":11,"method":'
                                         b'"textDocument/codeAction","params":{"textDocument":'
                                         b'{"uri":"file:///notes/walk.md"},"range":{"start":'
                                         b'{"line":2,"character":12}},"context":{}}}'), (-32602, 11)),
        ("bad header", b"Content-Length: lots\r\n\r\n", (-32700, None)),
        ("no length", b"X-Thing: 1\r\n\r\n", (-32700, None)),
    ]
    for name, data, expected in rows:
        got = error_of(data)
        check("malformed: " + name, got == expected, got)
    # A notification the server does not know, or with bad params, is left
    # unanswered; the server still serves.
    client.notify("$/unknownThing", {})
    client.notify("textDocument/didOpen", {"textDocument": 4})
    client.open(uri="file:///notes/other.md")
    check("still serving", codes(client.diagnostics("file:///notes/other.md")) ==
          ["long-sentence", "repeated-word"])
    check("shutdown after all", client.request("shutdown")["result"] is None)
    client.notify("exit", None)
    check("exit", client.process.wait(timeout=10) == 0)


def closed_input(client):
    client.initialize()
    check("input closed without exit", client.finish() == 1)


STEPS = [life_cycle, exit_without_shutdown, open_and_change, hover, code_action, settings,
         style, utf16, utf8, malformed, closed_input]

for step in STEPS:
    client = Client()
    try:
        step(client)
    except Exception as error:  # a step that breaks is a failure, not the end
        failures.append(f"{step.__name__}: {type(error).__name__}: {error}")
    finally:
        if client.process.poll() is None:
            client.process.kill()
            client.process.wait()

if failures:
    print("\n".join("FAIL: " + failure for failure in failures), file=sys.stderr)
    sys.exit(1)
print(f"protocol: {len(STEPS)} steps passed")
