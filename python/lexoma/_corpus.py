"""What a worker of rate-corpus runs: a batch of files rated as
``lexoma-score --json`` rates them. It lives in the package, so that a
worker on another machine finds it by name in its own installation of
lexoma.

A batch travels as little as it can: its names as one bytes object rather
than a list of a thousand (each item of a list costs the cluster's
serialisation on every hop), the folder they are relative to once, and the
lines back compressed when lz4 is at hand (a line of JSON is about a
kilobyte, most of it member names that recur; the lines of a batch shrink
about twelve times for a few milliseconds of the worker's time, less than
carrying them costs the scheduler and the client).
"""

import os

from lexoma import _lexoma

try:
    import lz4.frame as _lz4
except ImportError:  # the lines travel as they are
    _lz4 = None


def packed_names(names):
    """The names of a batch (bytes paths, never holding a NUL) as one
    bytes object for rate_batch."""
    return b"\0".join(names)


def rate_batch(folder, names, scales):
    """(packed JSON Lines, [(index, reason) of unreadable files], exit
    status) for a batch of names packed by packed_names: each is opened
    from folder (a worker on another machine does not share the client's
    current folder; an absolute name is opened as it is, a name with ".."
    is not cleaned, since that may follow a link), and the lines call it by
    its name. unpacked_lines gives the lines back."""
    named = names.split(b"\0")
    paths = [os.path.join(folder, name) for name in named]
    lines, failures, status = _lexoma.rate_files_json(paths, scales, named)
    return _packed_lines(lines), failures, status


def _packed_lines(lines):
    if _lz4 is None:
        return lines
    return (b"lz4", _lz4.compress(lines))


def unpacked_lines(packed):
    """The lines of what rate_batch returned: bytes as they are, or
    (codec, data) compressed."""
    if isinstance(packed, bytes):
        return packed
    codec, data = packed
    if codec != b"lz4":
        raise ValueError(f"lines packed by an unknown codec: {codec!r}")
    if _lz4 is None:
        raise RuntimeError("a worker sent lines compressed by lz4, which this machine does not have (python3-lz4)")
    return _lz4.decompress(data)
