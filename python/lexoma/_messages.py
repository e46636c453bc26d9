"""Messages about files on standard error, in the form lexoma-score gives
them: ``PROGRAM: FILE: reason``."""

import sys

STANDARD_INPUT_SHOWN = "(standard input)"

# Characters that would act on a terminal instead of showing: the C0 and C1
# controls, DEL, and the controls of text direction.
_ACTING = set(range(0x20)) | set(range(0x7F, 0xA0))
_ACTING |= {0x200E, 0x200F} | set(range(0x202A, 0x202F)) | set(range(0x2066, 0x206A))


def shown_name(path):
    """A path (bytes) as a terminal may show it: every acting character,
    and every byte that is not UTF-8, as "?"."""
    if path == b"-":
        return STANDARD_INPUT_SHOWN
    text = path.decode("utf-8", "surrogateescape")
    return "".join("?" if ord(ch) in _ACTING or 0xDC80 <= ord(ch) <= 0xDCFF else ch for ch in text)


def report(program, path, reason, stream=None):
    stream = stream if stream is not None else sys.stderr
    print(f"{program}: {shown_name(path)}: {reason}", file=stream, flush=True)
