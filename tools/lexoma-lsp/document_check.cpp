/*
 * Maps a client's language id to one of three readings and each reading to the library's markup,
 * so that the findings and the prose of a document come from the same reading of its source.
 */
#include "document_check.h"

DocumentReading ReadingOf(std::string_view languageId) {
    if (languageId == "markdown") {
        return DocumentReading::Markdown;
    }
    if (languageId == "html") {
        return DocumentReading::Html;
    }
    return DocumentReading::Text;
}

namespace {
lexoma::Markup MarkupOf(DocumentReading reading) {
    switch (reading) {
    case DocumentReading::Markdown:
        return lexoma::Markup::Markdown;
    case DocumentReading::Html:
        return lexoma::Markup::Html;
    // Text leaves the switch for the return below, which also gives the function a value on every
    // path.
    case DocumentReading::Text:
        break;
    }
    return lexoma::Markup::Text;
}
} // namespace

std::vector<lexoma::Finding> CheckDocument(std::string_view source, DocumentReading reading,
                                           const lexoma::CheckOptions& options) {
    return lexoma::check(source, MarkupOf(reading), options);
}

std::string ProseOf(std::string_view source, DocumentReading reading) {
    return lexoma::read_prose(source, MarkupOf(reading)).text();
}
