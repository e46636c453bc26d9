// Arbitrary bytes as a Markdown or an HTML document (a first byte 'h' for HTML),
// read as prose and rated. Besides what the sanitizers catch, it checks what
// must hold for any document: the pieces of the prose come in order, each
// byte said to be copied is the source's own byte, every prose position maps
// to a place inside the source, every position a rating reports is one, and
// white space is collapsed: no space or line end starts the prose or a line,
// none doubles, and blocks stand one blank line apart.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/markup.h"

namespace {
void Fail(const char* what) {
    std::fprintf(stderr, "markup_fuzz: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds) {
        Fail(what);
    }
}

std::vector<std::size_t> LineLengths(std::string_view text) {
    std::vector<std::size_t> lengths = {0};
    for (char c : text) {
        if (c == '\n') {
            lengths.push_back(0);
        } else {
            ++lengths.back();
        }
    }
    return lengths;
}

void CheckInSource(const lexoma::Position& at, const std::vector<std::size_t>& lines) {
    Check(at.line >= 1 && static_cast<std::size_t>(at.line) <= lines.size(), "line outside");
    Check(at.column >= 1 && static_cast<std::size_t>(at.column) <= lines[at.line - 1] + 1,
          "column outside its line");
}

void CheckPieces(const lexoma::Prose& prose, std::string_view source) {
    const std::string& text = prose.text();
    const std::vector<lexoma::ProsePiece>& pieces = prose.pieces();
    Check(text.empty() || (!pieces.empty() && pieces.front().prose == 0), "no first piece");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::size_t end = i + 1 < pieces.size() ? pieces[i + 1].prose : text.size();
        Check(pieces[i].prose < end, "pieces out of order or empty");
        Check(pieces[i].source <= source.size(), "a piece beyond the source");
        if (pieces[i].copied) {
            std::size_t length = end - pieces[i].prose;
            Check(pieces[i].source + length <= source.size(), "a copy beyond the source");
            Check(text.compare(pieces[i].prose, length, source, pieces[i].source, length) == 0,
                  "a copied byte that is not the source's");
        }
    }
}

void CheckSpaces(const std::string& text) {
    Check(text.empty() || (text.front() != ' ' && text.front() != '\n'), "space at the start");
    for (const char* doubled : {"  ", " \n", "\n ", "\n\n\n", "\t", "\r"}) {
        Check(text.find(doubled) == std::string::npos, "white space not collapsed");
    }
}

void CheckPositions(const lexoma::Prose& prose, const std::vector<std::size_t>& lines) {
    lexoma::Position at;
    for (char c : prose.text()) {
        CheckInSource(prose.source_position(at), lines);
        if (c == '\n') {
            ++at.line;
            at.column = 1;
        } else {
            ++at.column;
        }
    }
}

void CheckRating(std::string_view source, lexoma::Markup markup,
                 const std::vector<std::size_t>& lines) {
    lexoma::DocumentRating document =
        lexoma::rate_samples(source, markup, {lexoma::Sampling::All, true, true});
    for (const lexoma::Sample& sample : document.samples) {
        CheckInSource(sample.start, lines);
        for (const lexoma::SentenceEvidence& sentence : sample.evidence.sentences) {
            CheckInSource(sentence.start, lines);
        }
        for (const auto* list :
             {&sample.evidence.personal_words, &sample.evidence.negative_words}) {
            for (const lexoma::ListedWord& word : *list) {
                CheckInSource(word.at, lines);
            }
        }
        for (const lexoma::LongWord& word : sample.evidence.long_words) {
            CheckInSource(word.at, lines);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    lexoma::Markup markup = data[0] == 'h' ? lexoma::Markup::Html : lexoma::Markup::Markdown;
    std::string_view source(reinterpret_cast<const char*>(data + 1), size - 1);
    lexoma::Prose prose = lexoma::read_prose(source, markup);
    std::vector<std::size_t> lines = LineLengths(source);
    CheckPieces(prose, source);
    CheckSpaces(prose.text());
    CheckPositions(prose, lines);
    CheckRating(source, markup, lines);
    return 0;
}
