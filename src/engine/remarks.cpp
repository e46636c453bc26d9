#include "engine/remarks.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>

namespace lexoma::engine {
namespace {
constexpr size_t PieceLimit = RemarkPieceLimit;
constexpr size_t BufferLimit = 255;

// A number's digits, in room of their own: a piece takes them as a view.
struct Number {
    char digits[12];
    size_t size = 0;
    explicit Number(int value) {
        size =
            static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    }
    operator std::string_view() const { return std::string_view(digits, size); }
};

const char* Plural(int count, const char* singular, const char* plural) {
    return count == 1 ? singular : plural;
}

// Where the pieces go: into strings of their own, or one after another into
// the paragraph, each cut to its limit as it is appended.
struct PieceStrings {
    RemarkPieces& pieces;
    void Put(size_t index, std::initializer_list<std::string_view> parts) {
        std::string& piece = pieces[index];
        for (std::string_view part : parts) {
            piece.append(part);
        }
    }
};

// The pieces are cut to their limit, so the paragraph has a room of fixed
// size, with no string of its own to make.
struct Paragraph {
    std::array<char, RemarkPieceCount * PieceLimit>& text;
    size_t size = 0;
    // Where each piece ends in the text.
    std::array<size_t, RemarkPieceCount> ends{};
    void Put(size_t index, std::initializer_list<std::string_view> parts) {
        size_t room = PieceLimit;
        for (std::string_view part : parts) {
            size_t taken = std::min(room, part.size());
            std::memcpy(text.data() + size, part.data(), taken);
            size += taken;
            room -= taken;
        }
        ends[index] = size;
    }
    explicit Paragraph(std::array<char, RemarkPieceCount * PieceLimit>& room) : text(room) {}
};

template <typename Out> void ReadingEasePieces(const RemarkFigures& f, Out& out) {
    // This paragraph keeps the plural forms whatever the counts.
    out.Put(0, {"   The 100 word sample contained ", Number(f.sentences), " sentences and ",
                Number(f.syllables), " syllables, "});
    out.Put(1, {"averaging ", Number(f.wordsPerSentence), " words per sentence.  It is rated ",
                f.category, " in an eight "});
    out.Put(2, {"element range from Very Easy to Ultra Difficult.  It falls into the "});
    out.Put(3, {"category of material written at the ", f.label, "."});
    if (f.score >= 50) {
        out.Put(4, {"  To target an audience of greater sophistication, compound "});
        out.Put(5, {"sentences and use complex words with more syllables."});
    } else {
        // "readablity" is the advice as the program has always shown it; keep it.
        out.Put(4, {"  To increase readablity, break sentences into fewer and simpler "});
        out.Put(5, {"structures, and use simpler words with fewer syllables."});
    }
}

template <typename Out> void HumanInterestPieces(const RemarkFigures& f, Out& out) {
    int words = f.listedWords;
    int sentences = f.listedSentences;
    out.Put(0, {"  The 100 word sample contained ", Number(words), " personal ",
                Plural(words, "word", "words"), " and "});
    out.Put(1, {Number(sentences), " personal ", Plural(sentences, "sentence", "sentences"),
                ".  It is rated ", f.category, " in a five "});
    out.Put(2, {"element range from Dull to Dramatic.  It falls into the category of "});
    out.Put(3, {"material written at the ", f.label, "."});
    if (f.score >= 50) {
        out.Put(4, {"  To reduce dramatic slant, use fewer first, second, and third "});
        out.Put(5, {"person pronouns, and fewer quotes, questions, and exclamations."});
    } else {
        out.Put(4, {"  To increase reader interest, use more first, second, and "});
        out.Put(5, {"third person pronouns, and more quotes, questions, and exclamations."});
    }
}

template <typename Out> void NegativityPieces(const RemarkFigures& f, Out& out) {
    int words = f.listedWords;
    int sentences = f.listedSentences;
    out.Put(0, {"  The 100 word sample contained ", Number(words), " negative ",
                Plural(words, "word", "words"), " and ", Number(sentences)});
    out.Put(1, {" negative ", Plural(sentences, "sentence", "sentences"), ".  ", "It is rated ",
                f.category, " in a five element "});
    out.Put(2, {"range from Negative to Affirmative.  It would probably be "});
    out.Put(3, {"viewed as ", f.label, " by an average audience.  "});
    if (f.score >= 65) {
        out.Put(4, {"This is at or above the "});
        out.Put(5, {"65 % range of positivity, "});
        out.Put(6, {"and is probably agreeable to the average reader."});
    } else {
        out.Put(4, {"Reduce negativity by substituting words like 'disinterested' "});
        out.Put(5, {"for phrases like 'not interested,' and substituting phrases "});
        out.Put(6, {"like 'please stay' for those like 'don't go.'"});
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
    // The last space at or before index width - 2.
    const void* lastSpace = memrchr(s.data(), ' ', width - 1);
    return lastSpace == nullptr
               ? width
               : static_cast<size_t>(static_cast<const char*>(lastSpace) - s.data()) + 1;
}

void StoreLine(std::string& line, std::string_view text) {
    line.assign(text.substr(0, std::min(text.size(), PieceLimit)));
}

template <typename Out> void ComposeInto(Scale scale, const RemarkFigures& figures, Out& out) {
    if (scale == Scale::HumanInterest) {
        HumanInterestPieces(figures, out);
    } else if (scale == Scale::Negativity) {
        NegativityPieces(figures, out);
    } else {
        ReadingEasePieces(figures, out);
    }
}
} // namespace

void ComposePieces(Scale scale, const RemarkFigures& figures, RemarkPieces& pieces) {
    for (std::string& piece : pieces) {
        piece.clear();
    }
    PieceStrings out{pieces};
    ComposeInto(scale, figures, out);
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

void ComposeRemarkText(Scale scale, const RemarkFigures& figures, RemarkText& out) {
    Paragraph paragraph(out.text);
    ComposeInto(scale, figures, paragraph);
    const char* const text = out.text.data();
    // Cut as WrapPieces cuts, with its buffer as a window of the paragraph:
    // a piece at a time is added at its end while it is shorter than a line,
    // and lines are cut off its front while it is not.
    out.count = 0;
    const size_t width = RemarkWidth;
    size_t front = 0;
    size_t back = 0;
    size_t piece = 0;
    while (piece < RemarkPieceCount) {
        while (back - front < width && piece < RemarkPieceCount) {
            back = std::max(back, paragraph.ends[piece]);
            ++piece;
        }
        while (back - front >= width) {
            if (out.count >= MaxRemarkLines) {
                return;
            }
            std::string_view buffer(text + front, back - front);
            size_t length = SplitLineLength(buffer, width);
            out.lines[out.count++] = buffer.substr(0, std::min(length, PieceLimit));
            front += length;
        }
    }
    if (back > front && out.count < MaxRemarkLines) {
        out.lines[out.count++] = std::string_view(text + front, std::min(back - front, PieceLimit));
    }
}

std::vector<std::string> RemarkLinesOf(Scale scale, const RemarkFigures& figures) {
    RemarkText text;
    ComposeRemarkText(scale, figures, text);
    std::span<const std::string_view> lines = text.Lines();
    return std::vector<std::string>(lines.begin(), lines.end());
}

} // namespace lexoma::engine
