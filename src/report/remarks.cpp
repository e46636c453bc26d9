#include "report/remarks.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/strings.h"

namespace {
constexpr size_t PieceLimit = 85;
constexpr size_t BufferLimit = 255;

std::string Number(int value) {
    return std::to_string(value);
}

const char* Plural(int count, const char* singular, const char* plural) {
    return count == 1 ? singular : plural;
}

// The pieces of a paragraph are built in place, in strings that keep their
// room from one report to the next, and then cut to their limit.
using Pieces = std::string[RemarkPieceCount];

Pieces& ScratchPieces() {
    static Pieces pieces;
    for (std::string& piece : pieces) {
        piece.clear();
    }
    return pieces;
}

void Put(std::string& piece, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        piece.append(part);
    }
}

void SetPieces(const Pieces& pieces) {
    for (int i = 0; i < RemarkPieceCount; ++i) {
        EvaluationResult.RemarkPieces[i + 1].assign(pieces[i], 0, PieceLimit);
    }
}

void ReadingEasePieces() {
    const EvaluationCountsRecord& counts = EvaluationCounts;
    const EvaluationResultRecord& result = EvaluationResult;
    // This paragraph keeps the plural forms whatever the counts.
    Pieces& pieces = ScratchPieces();
    Put(pieces[0], {"   The 100 word sample contained ", Number(counts.SentenceTotal),
                    " sentences and ", Number(counts.SyllableTotal), " syllables, "});
    Put(pieces[1],
        {"averaging ", Number(result.WordsPerSentence), " words per sentence.  It is rated ",
         result.ReadingEaseCategory, " in an eight "});
    Put(pieces[2], {"element range from Very Easy to Ultra Difficult.  It falls into the "});
    Put(pieces[3], {"category of material written at the ", result.ReadingEaseLevel, "."});
    if (result.ReadingEaseScore >= 50) {
        Put(pieces[4], {"  To target an audience of greater sophistication, compound "});
        Put(pieces[5], {"sentences and use complex words with more syllables."});
    } else {
        Put(pieces[4], {"  To increase readablity, break sentences into fewer and simpler "});
        Put(pieces[5], {"structures, and use simpler words with fewer syllables."});
    }
    SetPieces(pieces);
}

void HumanInterestPieces() {
    const EvaluationCountsRecord& counts = EvaluationCounts;
    const EvaluationResultRecord& result = EvaluationResult;
    int words = counts.PersonalWordTotal;
    int sentences = counts.PersonalSentenceTotal;
    Pieces& pieces = ScratchPieces();
    Put(pieces[0], {"  The 100 word sample contained ", Number(words), " personal ",
                    Plural(words, "word", "words"), " and "});
    Put(pieces[1], {Number(sentences), " personal ", Plural(sentences, "sentence", "sentences"),
                    ".  It is rated ", result.HumanInterestCategory, " in a five "});
    Put(pieces[2], {"element range from Dull to Dramatic.  It falls into the category of "});
    Put(pieces[3], {"material written at the ", result.HumanInterestLevel, "."});
    if (result.HumanInterestScore >= 50) {
        Put(pieces[4], {"  To reduce dramatic slant, use fewer first, second, and third "});
        Put(pieces[5], {"person pronouns, and fewer quotes, questions, and exclamations."});
    } else {
        Put(pieces[4], {"  To increase reader interest, use more first, second, and "});
        Put(pieces[5], {"third person pronouns, and more quotes, questions, and exclamations."});
    }
    SetPieces(pieces);
}

void NegativityPieces() {
    const EvaluationCountsRecord& counts = EvaluationCounts;
    const EvaluationResultRecord& result = EvaluationResult;
    int words = counts.NegativeWordTotal;
    int sentences = counts.NegativeSentenceTotal;
    Pieces& pieces = ScratchPieces();
    Put(pieces[0], {"  The 100 word sample contained ", Number(words), " negative ",
                    Plural(words, "word", "words"), " and ", Number(sentences)});
    Put(pieces[1], {" negative ", Plural(sentences, "sentence", "sentences"), ".  ", "It is rated ",
                    result.NegativityCategory, " in a five element "});
    Put(pieces[2], {"range from Negative to Affirmative.  It would probably be "});
    Put(pieces[3], {"viewed as ", result.PositivityLabel, " by an average audience.  "});
    if (result.PositivityScore >= 65) {
        Put(pieces[4], {"This is at or above the "});
        Put(pieces[5], {"65 % range of positivity, "});
        Put(pieces[6], {"and is probably agreeable to the average reader."});
    } else {
        Put(pieces[4], {"Reduce negativity by substituting words like 'disinterested' "});
        Put(pieces[5], {"for phrases like 'not interested,' and substituting phrases "});
        Put(pieces[6], {"like 'please stay' for those like 'don't go.'"});
    }
    SetPieces(pieces);
}

// The first length characters of text as line index, cut to the limit.
void StoreLine(int index, const std::string& text, size_t length) {
    EvaluationResult.RemarkLines[index].assign(text, 0, std::min(length, PieceLimit));
}
} // namespace

int WrapRemarks(int pieceCount, int width) {
    if (pieceCount > RemarkPieceCount) {
        pieceCount = RemarkPieceCount;
    }
    // Lines are cut straight out of the buffer, which keeps its room.
    static std::string buffer;
    buffer.clear();
    const size_t w = width > 1 ? static_cast<size_t>(width) : 2;
    int piece = 1;
    int line = 1;
    while (piece <= pieceCount) {
        while (buffer.size() < w && piece <= pieceCount) {
            AppendLimited(buffer, EvaluationResult.RemarkPieces[piece], BufferLimit);
            ++piece;
        }
        while (buffer.size() >= w) {
            if (line > MaxRemarkLines) {
                return MaxRemarkLines; // no room left; the pieces never come near it
            }
            size_t length = SplitLineLength(buffer, static_cast<int>(w));
            StoreLine(line, buffer, length);
            buffer.erase(0, length);
            ++line;
        }
    }
    if (!buffer.empty() && line <= MaxRemarkLines) {
        StoreLine(line, buffer, buffer.size());
        return line;
    }
    return line - 1;
}

void ComposeRemarks(EvaluationKind kind) {
    if (kind == HumanInterestKind) {
        HumanInterestPieces();
    } else if (kind == NegativityKind) {
        NegativityPieces();
    } else {
        ReadingEasePieces();
    }
    EvaluationResult.RemarkLineCount = WrapRemarks(RemarkPieceCount, RemarkWidth);
}
