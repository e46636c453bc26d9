"""The documents a command line names, found as ``lexoma-score -r`` finds
them: a directory is walked, everything else is rated as given.

Paths are bytes throughout, so that a name the file system allows but that
is not UTF-8 is rated as any other.
"""

import os

# The extensions the file chooser leaves out (programs, archives, fonts,
# databases and other files that are not prose), compared as the chooser
# compares them: the name from its first dot, cut to four characters, in
# upper case.
EXCLUDED_EXTENSIONS = frozenset(
    b".EXE .COM .OBJ .TPU .BIN .OVR .ARC .ZIP .DTA .NDX .DAT .IDX .PGM .ZOO .CAL .GLO .MNU "
    b".INI .GMK .PIF .PIX .PIC .COD .CMP .XLT .FON .FNT .BTR .TRN .CNF .DBS .DRV .OVL .SCR "
    b".SYS .DYN .INC .WK1 .MOD .PRN .PDF .PAT .DCT .MRG .CFG .DBF .LZH .PAS".split()
)

STANDARD_INPUT = b"-"


def has_excluded_extension(name):
    dot = name.find(b".")
    if dot < 0 or len(name) - dot < 4:
        return False
    return name[dot : dot + 4].upper() in EXCLUDED_EXTENSIONS


def is_hidden(name):
    return name.startswith(b".")


def _join(directory, name):
    return directory + name if directory.endswith(b"/") else directory + b"/" + name


def _listing(directory):
    """The visible entries of a directory in byte order of their names."""
    with os.scandir(directory) as found:
        entries = [entry for entry in found if not is_hidden(entry.name)]
    entries.sort(key=lambda entry: entry.name)
    return entries


def walk(directory, on_error):
    """Yields the path of every document under directory, depth first, each
    directory's entries in byte order of name. Links to directories are not
    followed; a link to a regular file counts as that file. on_error(path,
    error) hears of a directory that cannot be listed."""
    # A stack of listings rather than recursion: a tree may be deeper than
    # Python lets functions nest.
    try:
        stack = [(directory, iter(_listing(directory)))]
    except OSError as error:
        on_error(directory, error)
        return
    while stack:
        parent, entries = stack[-1]
        entry = next(entries, None)
        if entry is None:
            stack.pop()
            continue
        path = _join(parent, entry.name)
        try:
            if entry.is_dir(follow_symlinks=False):
                stack.append((path, iter(_listing(path))))
            elif entry.is_file() and not has_excluded_extension(entry.name):
                yield path
        except OSError as error:
            on_error(path, error)


def documents(arguments, on_error):
    """Yields, for each argument in order, the argument itself or, for a
    directory, every document under it. Standard input is the argument "-"."""
    for argument in arguments:
        path = os.fsencode(argument)
        if path != STANDARD_INPUT and os.path.isdir(path):
            yield from walk(path, on_error)
        else:
            yield path
