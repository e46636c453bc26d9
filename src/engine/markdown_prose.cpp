// Markdown's prose, from md4c's callbacks: the text they hand over points
// into the document, which gives every byte's source at once.
#include <md4c.h>

#include <string>
#include <vector>

#include "engine/markup_readers.h"
#include "engine/prose_builder.h"

namespace lexoma::engine {
namespace {
struct OpenLink {
    ProseBuilder::Mark mark;
    std::string address;
};

struct MarkdownReading {
    std::string_view source;
    ProseBuilder prose;
    int hidden = 0; // inside code, raw HTML or an image's description
    std::vector<OpenLink> links;

    explicit MarkdownReading(std::string_view document) : source(document), prose(document) {}

    bool InSource(const MD_CHAR* text) const {
        return text >= source.data() && text <= source.data() + source.size();
    }
    std::size_t OffsetOf(const MD_CHAR* text) const {
        return InSource(text) ? static_cast<std::size_t>(text - source.data())
                              : prose.LastSourceEnd();
    }
};

MarkdownReading& ReadingOf(void* data) {
    return *static_cast<MarkdownReading*>(data);
}

bool HidesItsText(MD_BLOCKTYPE type) {
    return type == MD_BLOCK_CODE || type == MD_BLOCK_HTML;
}

int EnterBlock(MD_BLOCKTYPE type, void*, void* data) {
    MarkdownReading& reading = ReadingOf(data);
    reading.prose.EndBlock();
    if (HidesItsText(type)) {
        ++reading.hidden;
    }
    return 0;
}

int LeaveBlock(MD_BLOCKTYPE type, void*, void* data) {
    MarkdownReading& reading = ReadingOf(data);
    reading.prose.EndBlock();
    if (HidesItsText(type)) {
        --reading.hidden;
    }
    return 0;
}

int EnterSpan(MD_SPANTYPE type, void* detail, void* data) {
    MarkdownReading& reading = ReadingOf(data);
    if (type == MD_SPAN_IMG) {
        ++reading.hidden;
    } else if (type == MD_SPAN_A) {
        const MD_ATTRIBUTE& href = static_cast<MD_SPAN_A_DETAIL*>(detail)->href;
        reading.links.push_back({reading.prose.Here(), std::string(href.text, href.size)});
    }
    return 0;
}

// An address given as a link (<https://...>, or a bare one): its text is the
// address, which a reader does not read as words.
bool IsAddress(std::string_view text, const std::string& address) {
    return !text.empty() && (address == text || address == "mailto:" + std::string(text) ||
                             address == "http://" + std::string(text));
}

int LeaveSpan(MD_SPANTYPE type, void*, void* data) {
    MarkdownReading& reading = ReadingOf(data);
    if (type == MD_SPAN_IMG) {
        --reading.hidden;
    } else if (type == MD_SPAN_A && !reading.links.empty()) {
        OpenLink link = std::move(reading.links.back());
        reading.links.pop_back();
        if (IsAddress(reading.prose.Since(link.mark), link.address)) {
            reading.prose.Back(link.mark);
        }
    }
    return 0;
}

bool IsLineBreakTag(std::string_view tag) {
    return tag.size() >= 3 && tag[0] == '<' && (tag[1] == 'b' || tag[1] == 'B') &&
           (tag[2] == 'r' || tag[2] == 'R') &&
           (tag.size() == 3 || std::string_view(" />\t\n").find(tag[3]) != std::string_view::npos);
}

int Text(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* data) {
    MarkdownReading& reading = ReadingOf(data);
    if (reading.hidden > 0) {
        return 0;
    }
    std::size_t offset = reading.OffsetOf(text);
    switch (type) {
    case MD_TEXT_NORMAL:
        if (reading.InSource(text)) {
            reading.prose.Copy(offset, std::string_view(text, size));
        } else {
            reading.prose.Put(offset, 0, std::string_view(text, size));
        }
        break;
    case MD_TEXT_ENTITY:
        reading.prose.Put(offset, size, DecodeCharacterReference(std::string_view(text, size)));
        break;
    case MD_TEXT_BR:
    case MD_TEXT_SOFTBR:
        reading.prose.Break(reading.prose.LastSourceEnd(), true);
        break;
    case MD_TEXT_HTML:
        // A line break written in HTML still keeps the words on either side
        // apart; any other tag is left out.
        if (IsLineBreakTag(std::string_view(text, size))) {
            reading.prose.Break(offset, true);
        }
        break;
    default: // code, a NUL
        break;
    }
    return 0;
}

// The end of the line that starts at offset, past its line feed.
std::size_t LineEnd(std::string_view text, std::size_t offset) {
    std::size_t end = text.find('\n', offset);
    return end == std::string_view::npos ? text.size() : end + 1;
}

// The line without its line end and trailing blanks.
std::string_view LineAt(std::string_view text, std::size_t offset) {
    std::string_view line = text.substr(offset, LineEnd(text, offset) - offset);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' ||
                             line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

// Where the Markdown starts: after a byte-order mark, and after YAML ("---"
// ... "---" or "...") or TOML ("+++" ... "+++") front matter on the first
// line, when it is closed.
std::size_t MarkdownStart(std::string_view document) {
    std::size_t start = ByteOrderMarkSize(document);
    std::string_view opening = LineAt(document, start);
    if (opening != "---" && opening != "+++") {
        return start;
    }
    for (std::size_t at = LineEnd(document, start); at < document.size();
         at = LineEnd(document, at)) {
        std::string_view line = LineAt(document, at);
        if (line == opening || (opening == "---" && line == "...")) {
            return LineEnd(document, at);
        }
    }
    return start;
}
} // namespace

Prose MarkdownProse(std::string_view document) {
    MarkdownReading reading(document);
    MD_PARSER parser = {};
    parser.abi_version = 0;
    parser.flags = MD_DIALECT_GITHUB;
    parser.enter_block = EnterBlock;
    parser.leave_block = LeaveBlock;
    parser.enter_span = EnterSpan;
    parser.leave_span = LeaveSpan;
    parser.text = Text;
    std::size_t start = MarkdownStart(document);
    md_parse(document.data() + start, static_cast<MD_SIZE>(document.size() - start), &parser,
             &reading);
    return reading.prose.Finish();
}

} // namespace lexoma::engine
