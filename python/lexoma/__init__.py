"""Lexoma's readability ratings for Python, on the same engine as the
programs lexoma and lexoma-score.

A rating reads the first 100 words of a text and rates them on one of three
scales: "reading-ease", "human-interest" or "negativity". Each rating is a
dict with exactly the members and values of one line of
``lexoma-score --json``:

>>> import lexoma
>>> rating = lexoma.rate(open("news.txt", "rb").read())
>>> rating["score"], rating["category"], rating["label"]
(59, 'Fairly Difficult', 'Literary Level')
>>> [r["scale"] for r in lexoma.rate_file("news.txt")]
['reading-ease', 'human-interest', 'negativity']

Every function that takes a text or a path also takes ``markup=``:
"text" (the default: the bytes, as Lexoma reads a file), "markdown" or
"html" (the prose a reader sees, positions in the source), or "auto" (a
file by its extension; a text in memory as "text").

``lexoma.check(text)`` gives the findings of ``lexoma-score --check`` (long
and hard sentences, passive voice, wordy phrases, adverbs...) as dicts.

The engine runs without the interpreter's lock, so threads rate in
parallel. ``python3 -m lexoma FILE...`` prints what ``lexoma-score --json``
prints.
"""

from lexoma._lexoma import (
    SCALES,
    __version__,
    check,
    check_rules,
    explain,
    explain_file,
    formulas,
    formulas_file,
    rate,
    rate_file,
    rate_files,
    samples,
    samples_file,
    sentences,
    syllable_count,
)
from lexoma._stream import iter_samples

__all__ = ["SCALES", "check", "check_rules", "explain", "explain_file", "formulas", "formulas_file", "iter_samples", "rate", "rate_file", "rate_files", "samples", "samples_file", "sentences", "syllable_count"]
