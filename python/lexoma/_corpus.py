"""What a worker of rate-corpus runs: a batch of files rated as
``lexoma-score --json`` rates them. It lives in the package, so that a
worker on another machine finds it by name in its own installation of
lexoma."""

from lexoma import _lexoma


def rate_batch(paths, names, scales):
    """(JSON Lines as bytes, [(index, errno) of unreadable files], exit
    status) for a list of paths (bytes), each called in the lines by its
    name in names."""
    return _lexoma.rate_files_json(paths, scales, names)
