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

// Until Markdown and HTML are read for their prose, their sources are checked
// as the text they are: lexoma::check_prose takes the prose and its way back
// to the source once there is one.
std::vector<lexoma::Finding> CheckDocument(std::string_view source, DocumentReading reading,
                                           const lexoma::CheckOptions& options) {
    (void)reading;
    return lexoma::check(source, options);
}

std::string ProseOf(std::string_view source, DocumentReading reading) {
    (void)reading;
    return std::string(source);
}
