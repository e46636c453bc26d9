# Types of the lexoma module. Each dict is one line of lexoma-score --json,
# so a member is present exactly when that line has it: "file" for a rating
# of a file, "message" for a refusal or an error, "reason" for an error that
# has one, the report's members for a report.
from os import PathLike
from typing import Iterable, Iterator, Literal, TypedDict, Union, overload

from typing_extensions import NotRequired

Scale = Literal["reading-ease", "human-interest", "negativity"]
Outcome = Literal["report", "too-few-words", "not-english", "error"]
Text = Union[str, bytes]
Path = Union[str, bytes, PathLike[str], PathLike[bytes]]
# None (all three scales), one scale's name, or the names in order.
Scales = Union[None, str, Iterable[str]]

__version__: str
SCALES: tuple[str, ...]

class Rating(TypedDict):
    """One scale's rating of a sample: rate(), rate_file()."""

    file: NotRequired[str]
    scale: Scale
    outcome: Outcome
    message: NotRequired[str]
    reason: NotRequired[str]
    title: NotRequired[str]
    score: NotRequired[int]
    category: NotRequired[str]
    label: NotRequired[str]
    bar: NotRequired[int]
    remarks: NotRequired[list[str]]
    WordTotal: NotRequired[int]
    SentenceTotal: NotRequired[int]
    SyllableTotal: NotRequired[int]
    RawWordTotal: NotRequired[int]
    PersonalWordTotal: NotRequired[int]
    PersonalSentenceTotal: NotRequired[int]
    NegativeWordTotal: NotRequired[int]
    NegativeSentenceTotal: NotRequired[int]
    WordsPerSentence: NotRequired[int]
    PersonalWordPercent: NotRequired[int]
    PersonalSentencePercent: NotRequired[int]
    NegativeWordPercent: NotRequired[int]
    NegativeSentencePercent: NotRequired[int]
    ReadingEaseScore: NotRequired[int]
    HumanInterestScore: NotRequired[int]
    PositivityScore: NotRequired[int]

class CountedSentence(TypedDict):
    """A sentence of a sample as it was counted; "personal" or "negative" on
    the scale that looks for them."""

    line: int
    column: int
    words: int
    syllables: int
    tail_estimated: bool
    tail_words: int
    personal: NotRequired[bool]
    negative: NotRequired[bool]

class FoundWord(TypedDict):
    """A personal or negative word found in a sample."""

    word: str
    line: int
    column: int
    sentence: int
    matches: int

class LongWord(TypedDict):
    """A word of three syllables or more, on the reading-ease scale."""

    word: str
    line: int
    column: int
    sentence: int
    syllables: int

class SampleRating(Rating):
    """One scale's rating of one sample of a document: samples(), explain().
    With the evidence, the counted sentences and the words found too."""

    sample: int
    line: int
    column: int
    raw_syllable_total: NotRequired[int]
    sentences: NotRequired[list[CountedSentence]]
    personal_words: NotRequired[list[FoundWord]]
    negative_words: NotRequired[list[FoundWord]]
    long_words: NotRequired[list[LongWord]]

class DocumentFigures(TypedDict):
    """One scale over all of a document's samples; None where none was rated."""

    samples: int
    refused: int
    score: int | None
    category: str | None
    label: str | None
    lowest: int | None
    highest: int | None

class DocumentScore(TypedDict):
    """The last dicts of samples(): one per scale, after the samples."""

    file: NotRequired[str]
    scale: Scale
    document: DocumentFigures

class FormulaScores(TypedDict):
    flesch_reading_ease: float
    flesch_kincaid_grade: float
    gunning_fog: float
    smog_grade: float
    coleman_liau_index: float
    automated_readability_index: float
    lix: float
    linsear_write: float
    consensus_grade: float
    reading_time_seconds: float

class FormulaCounts(TypedDict):
    words: int
    sentences: int
    syllables: int
    letters: int
    polysyllables: int
    complex_words: int
    words_over_six_letters: int

class Formulas(TypedDict):
    """The standard formulas over a whole text: formulas()."""

    file: NotRequired[str]
    outcome: Outcome
    message: NotRequired[str]
    formulas: FormulaScores | None
    counts: FormulaCounts

def rate(text: Text, scale: str = "reading-ease", *, markup: str = "text") -> Rating: ...
def rate_file(path: Path, scales: Scales = None, *, markup: str = "text") -> list[Rating]: ...
def rate_files(
    paths: Iterable[Path], scales: Scales = None, *, markup: str = "text"
) -> list[list[Rating] | OSError]: ...
def samples(
    text: Text, scales: Scales = None, explain: bool = False, *, markup: str = "text"
) -> list[SampleRating | DocumentScore]: ...
def samples_file(
    path: Path, scales: Scales = None, explain: bool = False, *, markup: str = "text"
) -> list[SampleRating | DocumentScore]: ...
def explain(text: Text, scale: str = "reading-ease", *, markup: str = "text") -> SampleRating: ...
def explain_file(
    path: Path, scale: str = "reading-ease", *, markup: str = "text"
) -> SampleRating: ...
def formulas(text: Text, *, markup: str = "text") -> Formulas: ...
def formulas_file(path: Path, *, markup: str = "text") -> Formulas: ...
def iter_samples(
    path: Path, scales: Scales = None, explain: bool = False, formulas: bool = False
) -> Iterator[SampleRating | DocumentScore | Formulas]: ...
class Finding(TypedDict):
    rule: str
    severity: str
    message: str
    start_line: int
    start_column: int
    end_line: int
    end_column: int
    suggestion: str | None

class CheckRule(TypedDict):
    name: str
    severity: str
    on_by_default: bool
    description: str

def check(
    text: Text,
    *,
    markup: str = "text",
    rules: dict[str, bool] | None = None,
    max_sentence_words: int = 25,
    max_sentence_grade: float = 14.0,
    max_grade: float = 12.0,
    min_ease: float = 50.0,
) -> list[Finding]: ...
def check_rules() -> list[CheckRule]: ...
def syllable_count(word: Text) -> int: ...
@overload
def sentences(text: str) -> list[str]: ...
@overload
def sentences(text: bytes) -> list[bytes]: ...

__all__ = [
    "SCALES",
    "check",
    "check_rules",
    "explain",
    "explain_file",
    "formulas",
    "formulas_file",
    "iter_samples",
    "rate",
    "rate_file",
    "rate_files",
    "samples",
    "samples_file",
    "sentences",
    "syllable_count",
]
