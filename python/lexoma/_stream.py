"""A whole document as a stream of dicts, for documents too large to hold
every sample at once."""

from lexoma import _lexoma


def iter_samples(path, scales=None, explain=False, formulas=False):
    """Yields the dicts of samples_file() one sample at a time, each as soon
    as its sample is rated, then per scale the "document" dict and, when
    formulas is true, the dict of formulas_file() last. Only the sample
    being handed over is held, however long the document.

    The file is opened at once: OSError here when it cannot be, and from
    the iteration when a later read fails. Closing the generator (or
    letting it go) stops the reading and closes the file. The engine reads
    without the interpreter's lock.
    """
    reading = _lexoma.SampleReading(path, scales, explain, formulas)

    def dicts():
        try:
            yield from reading
        finally:
            reading.close()

    return dicts()
