// What lexoma-score learns about one file: a rating on each chosen scale.
#pragma once

#include <lexoma/lexoma.h>

#include "document_output.h"
#include <optional>
#include <string>
#include <vector>

struct FileRatings {
    std::string file;      // the path as given or walked; "-" for standard input
    std::string shownName; // how text and messages name it, safe for a terminal
    // One per chosen scale, in the order chosen. A file that could not be
    // read has Outcome::Error on every scale, with the interactive program's
    // message and the system's reason.
    std::vector<lexoma::Rating> ratings;
    // With the whole-document options: what they asked for and the file read
    // as a document (ratings then hold its first sample).
    DocumentAsked asked;
    std::optional<lexoma::DocumentRating> document;

    bool Failed() const {
        return !ratings.empty() && ratings.front().outcome == lexoma::Outcome::Error;
    }
    const std::string& Reason() const { return ratings.front().reason; }
};
