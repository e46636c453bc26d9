#include "engine/sentence_split.h"

#include "engine/abbreviations.h"

namespace lexoma::engine {
namespace {
constexpr size_t None = std::string_view::npos;

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsLower(char ch) {
    return ch >= 'a' && ch <= 'z';
}

bool IsOpening(char ch) {
    return ch == '"' || ch == '\'' || ch == '(' || ch == '[' || ch == '{';
}

bool IsClosing(char ch) {
    return ch == '"' || ch == '\'' || ch == ')' || ch == ']' || ch == '}';
}

bool IsTerminator(char ch) {
    return ch == '.' || ch == '!' || ch == '?';
}

std::string_view WithoutOpening(std::string_view token) {
    size_t first = 0;
    while (first < token.size() && IsOpening(token[first])) {
        ++first;
    }
    return token.substr(first);
}

// Whether the token after a mark opens a sentence: anything but a word in
// lower case ("Wait... what?", "\"Why?\" he asked").
bool OpensSentence(std::string_view next) {
    std::string_view word = WithoutOpening(next);
    return word.empty() || !IsLower(word.front());
}

std::string_view LeadingLetters(std::string_view token) {
    std::string_view word = WithoutOpening(token);
    size_t length = 0;
    while (length < word.size() && IsLetter(word[length])) {
        ++length;
    }
    return word.substr(0, length);
}

// Whether a sentence ends with token, next being the token after it.
bool EndsSentence(std::string_view token, std::string_view next) {
    size_t end = token.size();
    while (end > 0 && IsClosing(token[end - 1])) {
        --end;
    }
    size_t stops = end;
    while (stops > 0 && IsTerminator(token[stops - 1])) {
        --stops;
    }
    if (stops == end) {
        return false;
    }
    bool opens = OpensSentence(next);
    if (WithoutOpening(token.substr(0, stops)).empty()) {
        // Marks alone, as in a spaced ellipsis ". . .": the last of them may
        // end the sentence.
        std::string_view after = WithoutOpening(next);
        return opens && (after.empty() || !IsTerminator(after.front()));
    }
    std::string_view run = token.substr(stops, end - stops);
    if (run != ".") {
        // "?!", "!!" and an ellipsis end a sentence before a new one alone.
        return opens;
    }
    switch (StopKindOf(WithoutOpening(token.substr(0, stops)))) {
    case StopKind::NeverEnds:
        return false;
    case StopKind::MayEnd:
        return opens && IsCommonOpener(LeadingLetters(next));
    case StopKind::Plain:
        break;
    }
    // A word's stop ends its sentence even before lower case, which plain
    // lists of lines and hasty writing begin sentences with.
    return true;
}

// The length of a list item's marker at pos ("1. ", "2) ", "a. ", "(b) ",
// "- ", "* "), up to the white space after it, or 0.
size_t ListMarkerLength(std::string_view text, size_t pos) {
    std::string_view rest = text.substr(pos);
    size_t length = 0;
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '*')) {
        length = 1;
    } else {
        bool bracketed = !rest.empty() && rest[0] == '(';
        size_t at = bracketed ? 1 : 0;
        size_t digits = 0;
        while (at + digits < rest.size() && IsDigit(rest[at + digits]) && digits < 4) {
            ++digits;
        }
        size_t label = digits > 0 && digits <= 3                               ? digits
                       : digits == 0 && at < rest.size() && IsLetter(rest[at]) ? 1
                                                                               : 0;
        // "A. Smith" opens with an initial: a letter before a stop labels
        // an item only in lower case.
        bool stopAllowed = !bracketed && (digits > 0 || (at < rest.size() && IsLower(rest[at])));
        at += label;
        bool closed = at < rest.size() && (rest[at] == ')' || (stopAllowed && rest[at] == '.'));
        length = label > 0 && closed ? at + 1 : 0;
    }
    return length > 0 && length < rest.size() && IsSpace(rest[length]) ? length : 0;
}

size_t SkipSpaces(std::string_view text, size_t pos, bool& newLine) {
    while (pos < text.size() && IsSpace(text[pos])) {
        newLine = newLine || text[pos] == '\n';
        ++pos;
    }
    return pos;
}

size_t TokenEnd(std::string_view text, size_t pos) {
    while (pos < text.size() && !IsSpace(text[pos])) {
        ++pos;
    }
    return pos;
}

void Close(std::string_view text, size_t& begin, size_t end, std::vector<TextSpan>& found) {
    if (begin != None && HasLetterOrDigit(text.substr(begin, end - begin))) {
        found.push_back({begin, end});
    }
    begin = None;
}
} // namespace

bool HasLetterOrDigit(std::string_view text) {
    for (char ch : text) {
        if (IsLetter(ch) || IsDigit(ch)) {
            return true;
        }
    }
    return false;
}

void SplitParagraph(std::string_view paragraph, std::vector<TextSpan>& found) {
    found.clear();
    size_t begin = None;
    size_t lastEnd = 0;
    bool lineStart = true;
    size_t pos = SkipSpaces(paragraph, 0, lineStart);
    // The end of the token at pos, once known from the look ahead.
    size_t known = None;
    while (pos < paragraph.size()) {
        if (lineStart) {
            lineStart = false;
            if (size_t marker = ListMarkerLength(paragraph, pos); marker > 0) {
                Close(paragraph, begin, lastEnd, found);
                pos = SkipSpaces(paragraph, pos + marker, lineStart);
                known = None;
                continue;
            }
        }
        size_t end = known != None ? known : TokenEnd(paragraph, pos);
        if (begin == None) {
            begin = pos;
        }
        lastEnd = end;
        size_t next = SkipSpaces(paragraph, end, lineStart);
        known = TokenEnd(paragraph, next);
        std::string_view nextToken = paragraph.substr(next, known - next);
        if (next < paragraph.size() && EndsSentence(paragraph.substr(pos, end - pos), nextToken)) {
            Close(paragraph, begin, end, found);
        }
        pos = next;
    }
    Close(paragraph, begin, lastEnd, found);
}

} // namespace lexoma::engine
