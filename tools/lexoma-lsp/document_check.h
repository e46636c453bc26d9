// How a document is read for its findings and ratings, by its language id:
// Markdown and HTML are read for their prose, everything else as plain text.
// This is the one place where the markup reader comes in.
#pragma once

#include <lexoma/check.h>
#include <string>
#include <string_view>
#include <vector>

enum class DocumentReading { Text, Markdown, Html };

// "markdown" and "html" by name; anything else ("plaintext", "") is text.
DocumentReading ReadingOf(std::string_view languageId);

// The findings of a document's source, positions in the source.
std::vector<lexoma::Finding> CheckDocument(std::string_view source, DocumentReading reading,
                                           const lexoma::CheckOptions& options);

// The prose the ratings are taken from.
std::string ProseOf(std::string_view source, DocumentReading reading);
