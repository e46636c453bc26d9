// HTML's prose, from gumbo's tree: each text node holds its decoded text and
// the stretch of the document it came from, which are lined up byte by byte.
#include <gumbo.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/markup_readers.h"
#include "engine/prose_builder.h"

namespace lexoma::engine {
namespace {
// Elements whose text no reader reads as prose: the head with its title,
// code, and what a browser does not show as text.
constexpr std::array<GumboTag, 16> UnreadTags = {
    GUMBO_TAG_HEAD,     GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE,  GUMBO_TAG_TEMPLATE,
    GUMBO_TAG_NOSCRIPT, GUMBO_TAG_PRE,    GUMBO_TAG_CODE,   GUMBO_TAG_KBD,
    GUMBO_TAG_SAMP,     GUMBO_TAG_SVG,    GUMBO_TAG_MATH,   GUMBO_TAG_TEXTAREA,
    GUMBO_TAG_SELECT,   GUMBO_TAG_IFRAME, GUMBO_TAG_OBJECT, GUMBO_TAG_TITLE};

// Elements that stand as blocks of their own: their text is not run into
// the text around them.
constexpr std::array<GumboTag, 40> BlockTags = {
    GUMBO_TAG_ADDRESS,  GUMBO_TAG_ARTICLE,    GUMBO_TAG_ASIDE,   GUMBO_TAG_BLOCKQUOTE,
    GUMBO_TAG_BODY,     GUMBO_TAG_CAPTION,    GUMBO_TAG_CENTER,  GUMBO_TAG_DD,
    GUMBO_TAG_DETAILS,  GUMBO_TAG_DIV,        GUMBO_TAG_DL,      GUMBO_TAG_DT,
    GUMBO_TAG_FIELDSET, GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,  GUMBO_TAG_FOOTER,
    GUMBO_TAG_FORM,     GUMBO_TAG_H1,         GUMBO_TAG_H2,      GUMBO_TAG_H3,
    GUMBO_TAG_H4,       GUMBO_TAG_H5,         GUMBO_TAG_H6,      GUMBO_TAG_HEADER,
    GUMBO_TAG_HGROUP,   GUMBO_TAG_HR,         GUMBO_TAG_LEGEND,  GUMBO_TAG_LI,
    GUMBO_TAG_MAIN,     GUMBO_TAG_MENU,       GUMBO_TAG_NAV,     GUMBO_TAG_OL,
    GUMBO_TAG_P,        GUMBO_TAG_SECTION,    GUMBO_TAG_SUMMARY, GUMBO_TAG_TABLE,
    GUMBO_TAG_TD,       GUMBO_TAG_TH,         GUMBO_TAG_TR,      GUMBO_TAG_UL};

template <std::size_t N> bool Among(const std::array<GumboTag, N>& tags, GumboTag tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsAlphanumeric(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The end of the character reference at the start of text ("&name", "&#123"
// or "&#x1F"), and the semicolon that may end it.
std::size_t ReferenceEnd(std::string_view text) {
    std::size_t end = 1;
    bool (*part)(char) = IsAlphanumeric;
    if (end < text.size() && text[end] == '#') {
        ++end;
        part = IsDigit;
        if (end < text.size() && (text[end] == 'x' || text[end] == 'X')) {
            ++end;
            part = IsHexDigit;
        }
    }
    while (end < text.size() && part(text[end])) {
        ++end;
    }
    return end < text.size() && text[end] == ';' ? end + 1 : end;
}

// What follows a place in the original up to the next byte that decoding
// may change (a reference, a line end, a byte above ASCII), at most a few
// bytes: enough to find the decoded text again.
std::string_view Follower(std::string_view original) {
    std::size_t end = 0;
    while (end < std::min<std::size_t>(original.size(), 16) && original[end] != '&' &&
           original[end] != '\r' && original[end] != '\0' &&
           static_cast<unsigned char>(original[end]) < 0x80) {
        ++end;
    }
    return original.substr(0, end);
}

// The decoded bytes a reference at decoded[0] became: those after which the
// decoded text goes on as the original does after the reference.
std::size_t DecodedLength(std::string_view decoded, std::string_view rest) {
    std::string_view follower = Follower(rest);
    for (std::size_t length = 1; length <= std::min<std::size_t>(decoded.size(), 8); ++length) {
        std::string_view after = decoded.substr(length);
        bool matches = follower.empty() ? after.empty() && rest.empty()
                                        : after.substr(0, follower.size()) == follower;
        if (matches) {
            return length;
        }
    }
    return 0;
}

// What the parser puts for bytes that are not UTF-8.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The bytes at the start of original that one replacement character stands
// for: a byte that cannot start a character alone, or a character's first
// byte with the continuation bytes after it, short of the whole character.
std::size_t InvalidSequenceLength(std::string_view original) {
    unsigned char lead = static_cast<unsigned char>(original[0]);
    std::size_t whole = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4) {
        return 1;
    }
    std::size_t length = 1;
    while (length + 1 < whole && length < original.size() &&
           (static_cast<unsigned char>(original[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// A text node into the prose: decoded is its text, original the stretch of
// the document it came from, at offset. They differ only where a character
// reference was decoded, a carriage return made a line feed, a byte that is
// not UTF-8 made a replacement character, or a NUL was dropped; each step
// takes the same text from both.
class TextAlignment {
  public:
    TextAlignment(ProseBuilder& prose, std::string_view decoded, std::string_view original,
                  std::size_t offset)
        : prose_(prose), decoded_(decoded), original_(original), offset_(offset) {}

    void Add() {
        while (j_ < decoded_.size()) {
            CopySame();
            if (j_ >= decoded_.size()) {
                return;
            }
            if (!(SkipNul() || TakeReplacement() || TakeLineEnd() || TakeReference())) {
                // Lost the thread: the rest stands where the difference began.
                prose_.Put(offset_ + std::min(i_, original_.size()), 0, decoded_.substr(j_));
                return;
            }
        }
    }

  private:
    char Original() const { return i_ < original_.size() ? original_[i_] : '\0'; }
    bool MoreOriginal() const { return i_ < original_.size(); }

    void CopySame() {
        std::size_t run = 0;
        while (j_ + run < decoded_.size() && i_ + run < original_.size() &&
               decoded_[j_ + run] == original_[i_ + run] && original_[i_ + run] != '&' &&
               original_[i_ + run] != '\r') {
            ++run;
        }
        prose_.Copy(offset_ + i_, decoded_.substr(j_, run));
        i_ += run;
        j_ += run;
    }

    bool SkipNul() {
        if (!MoreOriginal() || Original() != '\0') {
            return false;
        }
        ++i_;
        return true;
    }

    bool TakeReplacement() {
        if (!MoreOriginal() || static_cast<unsigned char>(Original()) < 0x80 ||
            decoded_.substr(j_, Replacement.size()) != Replacement) {
            return false;
        }
        std::size_t length = InvalidSequenceLength(original_.substr(i_));
        prose_.Put(offset_ + i_, length, Replacement);
        i_ += length;
        j_ += Replacement.size();
        return true;
    }

    bool TakeLineEnd() {
        if (!MoreOriginal() || Original() != '\r' || decoded_[j_] != '\n') {
            return false;
        }
        prose_.Break(offset_ + i_, true);
        i_ += i_ + 1 < original_.size() && original_[i_ + 1] == '\n' ? 2 : 1;
        ++j_;
        return true;
    }

    bool TakeReference() {
        if (!MoreOriginal() || Original() != '&') {
            return false;
        }
        std::size_t end = ReferenceEnd(original_.substr(i_));
        // An ampersand that starts no reference stands for itself.
        if (decoded_[j_] == '&' &&
            decoded_.substr(j_ + 1, end - 1) == original_.substr(i_ + 1, end - 1)) {
            prose_.Copy(offset_ + i_, "&");
            ++i_;
            ++j_;
            return true;
        }
        std::size_t length = DecodedLength(decoded_.substr(j_), original_.substr(i_ + end));
        if (length == 0) {
            return false;
        }
        prose_.Put(offset_ + i_, end, decoded_.substr(j_, length));
        i_ += end;
        j_ += length;
        return true;
    }

    ProseBuilder& prose_;
    std::string_view decoded_;
    std::string_view original_;
    std::size_t offset_;
    std::size_t i_ = 0; // in original
    std::size_t j_ = 0; // in decoded
};

class HtmlReading {
  public:
    explicit HtmlReading(std::string_view document) : source_(document), prose_(document) {}

    Prose Read(const GumboNode* root) {
        // The tree is walked with a stack of its own: a document may nest
        // deeper than the call stack allows.
        std::vector<std::pair<const GumboNode*, bool>> stack = {{root, false}};
        while (!stack.empty()) {
            auto [node, leaving] = stack.back();
            stack.pop_back();
            if (leaving) {
                prose_.EndBlock();
                continue;
            }
            Visit(node, stack);
        }
        return prose_.Finish();
    }

  private:
    std::size_t OffsetOf(const char* text) const {
        return static_cast<std::size_t>(text - source_.data());
    }

    void Visit(const GumboNode* node, std::vector<std::pair<const GumboNode*, bool>>& stack) {
        switch (node->type) {
        case GUMBO_NODE_DOCUMENT:
            PushChildren(node->v.document.children, stack);
            break;
        case GUMBO_NODE_ELEMENT:
            VisitElement(node->v.element, stack);
            break;
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE: {
            const GumboText& text = node->v.text;
            TextAlignment(prose_, text.text,
                          std::string_view(text.original_text.data, text.original_text.length),
                          OffsetOf(text.original_text.data))
                .Add();
            break;
        }
        default: // comments, CDATA of foreign content, templates
            break;
        }
    }

    void VisitElement(const GumboElement& element,
                      std::vector<std::pair<const GumboNode*, bool>>& stack) {
        if (Among(UnreadTags, element.tag)) {
            return;
        }
        if (element.tag == GUMBO_TAG_BR) {
            prose_.Break(element.start_pos.offset, true);
            return;
        }
        if (Among(BlockTags, element.tag)) {
            prose_.EndBlock();
            stack.push_back({nullptr, true});
        }
        PushChildren(element.children, stack);
    }

    static void PushChildren(const GumboVector& children,
                             std::vector<std::pair<const GumboNode*, bool>>& stack) {
        for (unsigned i = children.length; i > 0; --i) {
            stack.push_back({static_cast<const GumboNode*>(children.data[i - 1]), false});
        }
    }

    std::string_view source_;
    ProseBuilder prose_;
};

// A parsed document, destroyed with its owner.
class ParsedHtml {
  public:
    explicit ParsedHtml(std::string_view document)
        : output_(gumbo_parse_with_options(&kGumboDefaultOptions,
                                           document.data() + ByteOrderMarkSize(document),
                                           document.size() - ByteOrderMarkSize(document))) {}
    ~ParsedHtml() { gumbo_destroy_output(&kGumboDefaultOptions, output_); }
    ParsedHtml(const ParsedHtml&) = delete;
    ParsedHtml& operator=(const ParsedHtml&) = delete;
    const GumboNode* Root() const { return output_->document; }

  private:
    GumboOutput* output_;
};

const GumboNode* FirstText(const GumboNode* node) {
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
        return node;
    }
    const GumboVector* children = node->type == GUMBO_NODE_DOCUMENT  ? &node->v.document.children
                                  : node->type == GUMBO_NODE_ELEMENT ? &node->v.element.children
                                                                     : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->length; ++i) {
        if (const GumboNode* found = FirstText(static_cast<const GumboNode*>(children->data[i]))) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

Prose HtmlProse(std::string_view document) {
    ParsedHtml parsed(document);
    return HtmlReading(document).Read(parsed.Root());
}

std::string DecodeCharacterReference(std::string_view reference) {
    // The parser's own table of references decodes it, as it decodes those
    // of an HTML document; the letter before it puts the parser in the body,
    // where a reference to white space is not dropped.
    std::string document = "x" + std::string(reference);
    ParsedHtml parsed(document);
    const GumboNode* text = FirstText(parsed.Root());
    std::string_view decoded = text != nullptr ? text->v.text.text : "";
    return decoded.size() > 1 ? std::string(decoded.substr(1)) : std::string(reference);
}

} // namespace lexoma::engine
