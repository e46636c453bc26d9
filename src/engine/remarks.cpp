#include "engine/remarks.h"

#include <algorithm>
#include <initializer_list>

namespace lexoma::engine {
namespace {
constexpr size_t PieceLimit = 85;
constexpr size_t BufferLimit = 255;

std::string Number(int value) {
    return std::to_string(value);
}

const char* Plural(int count, const char* singular, const char* plural) {
    return count == 1 ? singular : plural;
}

void Put(std::string& piece, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        piece.append(part);
    }
}

void ReadingEasePieces(const RemarkFigures& f, RemarkPieces& pieces) {
    // This paragraph keeps the plural forms whatever the counts.
    Put(pieces[0], {"   The 100 word sample contained ", Number(f.sentences), " sentences and ",
                    Number(f.syllables), " syllables, "});
    Put(pieces[1], {"averaging ", Number(f.wordsPerSentence), " words per sentence.  It is rated ",
                    f.category, " in an eight "});
    Put(pieces[2], {"element range from Very Easy to Ultra Difficult.  It falls into the "});
    Put(pieces[3], {"category of material written at the ", f.label, "."});
    if (f.score >= 50) {
        Put(pieces[4], {"  To target an audience of greater sophistication, compound "});
        Put(pieces[5], {"sentences and use complex words with more syllables."});
    } else {
        Put(pieces[4], {"  To increase readablity, break sentences into fewer and simpler "});
        Put(pieces[5], {"structures, and use simpler words with fewer syllables."});
    }
}

void HumanInterestPieces(const RemarkFigures& f, RemarkPieces& pieces) {
    int words = f.listedWords;
    int sentences = f.listedSentences;
    Put(pieces[0], {"  The 100 word sample contained ", Number(words), " personal ",
                    Plural(words, "word", "words"), " and "});
    Put(pieces[1], {Number(sentences), " personal ", Plural(sentences, "sentence", "sentences"),
                    ".  It is rated ", f.category, " in a five "});
    Put(pieces[2], {"element range from Dull to Dramatic.  It falls into the category of "});
    Put(pieces[3], {"material written at the ", f.label, "."});
    if (f.score >= 50) {
        Put(pieces[4], {"  To reduce dramatic slant, use fewer first, second, and third "});
        Put(pieces[5], {"person pronouns, and fewer quotes, questions, and exclamations."});
    } else {
        Put(pieces[4], {"  To increase reader interest, use more first, second, and "});
        Put(pieces[5], {"third person pronouns, and more quotes, questions, and exclamations."});
    }
}

void NegativityPieces(const RemarkFigures& f, RemarkPieces& pieces) {
    int words = f.listedWords;
    int sentences = f.listedSentences;
    Put(pieces[0], {"  The 100 word sample contained ", Number(words), " negative ",
                    Plural(words, "word", "words"), " and ", Number(sentences)});
    Put(pieces[1], {" negative ", Plural(sentences, "sentence", "sentences"), ".  ", "It is rated ",
                    f.category, " in a five element "});
    Put(pieces[2], {"range from Negative to Affirmative.  It would probably be "});
    Put(pieces[3], {"viewed as ", f.label, " by an average audience.  "});
    if (f.score >= 65) {
        Put(pieces[4], {"This is at or above the "});
        Put(pieces[5], {"65 % range of positivity, "});
        Put(pieces[6], {"and is probably agreeable to the average reader."});
    } else {
        Put(pieces[4], {"Reduce negativity by substituting words like 'disinterested' "});
        Put(pieces[5], {"for phrases like 'not interested,' and substituting phrases "});
        Put(pieces[6], {"like 'please stay' for those like 'don't go.'"});
    }
}

// Cuts a display line of at most width characters off the front of s: at
// the last space before the width, or at the width when there is none.
size_t SplitLineLength(std::string_view s, size_t width) {
    if (s.empty() || width <= 1) {
        return 0;
    }
    if (width >= s.size()) {
        return s.size();
    }
    if (s[width - 2] == ' ' && s[width - 1] == ' ') {
        return width;
    }
    size_t lastSpace = s.find_last_of(' ', width - 2);
    return lastSpace == std::string_view::npos ? width : lastSpace + 1;
}

void StoreLine(std::string& line, std::string_view text) {
    line.assign(text.substr(0, std::min(text.size(), PieceLimit)));
}
} // namespace

void ComposePieces(Scale scale, const RemarkFigures& figures, RemarkPieces& pieces) {
    for (std::string& piece : pieces) {
        piece.clear();
    }
    if (scale == Scale::HumanInterest) {
        HumanInterestPieces(figures, pieces);
    } else if (scale == Scale::Negativity) {
        NegativityPieces(figures, pieces);
    } else {
        ReadingEasePieces(figures, pieces);
    }
    for (std::string& piece : pieces) {
        if (piece.size() > PieceLimit) {
            piece.resize(PieceLimit);
        }
    }
}

int WrapPieces(std::span<const std::string> pieces, int width, RemarkLines& lines) {
    const size_t pieceCount = std::min(pieces.size(), static_cast<size_t>(RemarkPieceCount));
    std::string buffer;
    buffer.reserve(BufferLimit);
    const size_t w = width > 1 ? static_cast<size_t>(width) : 2;
    size_t piece = 0;
    int line = 0;
    while (piece < pieceCount) {
        while (buffer.size() < w && piece < pieceCount) {
            if (buffer.size() < BufferLimit) {
                buffer.append(pieces[piece], 0, BufferLimit - buffer.size());
            }
            ++piece;
        }
        while (buffer.size() >= w) {
            if (line >= MaxRemarkLines) {
                return MaxRemarkLines; // no room left; the pieces never come near it
            }
            size_t length = SplitLineLength(buffer, w);
            StoreLine(lines[line], std::string_view(buffer).substr(0, length));
            buffer.erase(0, length);
            ++line;
        }
    }
    if (!buffer.empty() && line < MaxRemarkLines) {
        StoreLine(lines[line], buffer);
        return line + 1;
    }
    return line;
}

} // namespace lexoma::engine
