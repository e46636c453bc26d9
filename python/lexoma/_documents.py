"""The documents a command line names, found as ``lexoma-score -r`` finds
them: a directory is walked, everything else is rated as given.

Paths are bytes throughout, so that a name the file system allows but that
is not UTF-8 is rated as any other.
"""

import errno
import os
import sys

from lexoma import _lexoma
from lexoma._messages import STANDARD_INPUT_SHOWN

STANDARD_INPUT = b"-"
# As much of standard input as lexoma-score keeps; the sample lies far
# inside it.
STANDARD_INPUT_LIMIT = 8 << 20


# The files the file chooser leaves out as no prose, by the library's own
# table.
has_excluded_extension = _lexoma.is_excluded_name


def is_hidden(name):
    return name.startswith(b".")


class UnreadableDirectory:
    """A directory of the walk that could not be listed, in its place."""

    def __init__(self, path, error_code):
        self.path = path
        self.error_code = error_code


def _join(directory, name):
    return directory + name if directory.endswith(b"/") else directory + b"/" + name


def _kind(entry):
    """True for a directory, False for a regular file (or a link to one),
    None for what the walk leaves out: a link to anything else, a special
    file, and an entry that cannot be examined (a link in a loop, a name
    gone since the listing, a folder that may be read but not searched)."""
    try:
        if entry.is_dir(follow_symlinks=False):
            return True
        if entry.is_file():
            return False
    except OSError:
        pass
    return None


def _listing(directory, follow):
    """The entries of a directory the walk takes, as (key, path, is_directory)
    in byte order of key: the name, with "/" after a directory's, so that
    paths come in the byte order of the whole path ("a.txt" before
    "a/b.txt"). A link is followed only to a regular file, and only a
    directory named on the command line is opened through a link."""
    if not follow and os.path.islink(directory):
        raise OSError(errno.ELOOP, os.strerror(errno.ELOOP), directory)
    entries = []
    with os.scandir(directory) as found:
        for entry in found:
            if is_hidden(entry.name):
                continue
            kind = _kind(entry)
            if kind:
                entries.append((entry.name + b"/", _join(directory, entry.name), True))
            elif kind is False and not has_excluded_extension(entry.name):
                entries.append((entry.name, _join(directory, entry.name), False))
    entries.sort()
    return entries


def walk(directory):
    """Yields the path of every document under directory, depth first, and
    an UnreadableDirectory where a directory cannot be listed."""
    # A stack of listings rather than recursion: a tree may be deeper than
    # Python lets functions nest.
    stack = []
    pending = [(directory, True)]
    while pending or stack:
        if pending:
            path, follow = pending.pop()
            try:
                stack.append(iter(_listing(path, follow)))
            except OSError as error:
                yield UnreadableDirectory(path, error.errno or errno.EIO)
            continue
        entry = next(stack[-1], None)
        if entry is None:
            stack.pop()
        elif entry[2]:
            pending.append((entry[1], False))
        else:
            yield entry[1]


def documents(arguments):
    """Yields, for each argument in order, the argument itself (as bytes) or,
    for a directory, every document under it. Standard input is the
    argument "-"."""
    for argument in arguments:
        path = os.fsencode(argument)
        if path != STANDARD_INPUT and os.path.isdir(path):
            yield from walk(path)
        else:
            yield path


class StandardInput:
    """Standard input, read once for every "-", and rated as lexoma-score
    rates it."""

    def __init__(self):
        self.text = None
        self.error = None

    def rate(self, scales):
        if self.text is None and self.error is None:
            try:
                if sys.stdin is None:  # descriptor 0 was closed when Python started
                    raise OSError(errno.EBADF, os.strerror(errno.EBADF))
                self.text = sys.stdin.buffer.read(STANDARD_INPUT_LIMIT)
            except OSError as error:
                self.error = error.errno or errno.EIO
        if self.error is not None:
            reason = os.strerror(self.error)
            return _lexoma.failed_json(STANDARD_INPUT, self.error, reason, STANDARD_INPUT_SHOWN, scales)
        return _lexoma.rate_text_json(self.text, STANDARD_INPUT, scales)
