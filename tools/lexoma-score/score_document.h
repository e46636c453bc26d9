// Rating one thing of the command line: a file, standard input, or a
// directory the walk could not read.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "score_rating.h"
#include "score_walk.h"

// Standard input, read into memory the first time a "-" needs it, so that
// every "-" rates the same text. Safe to use from many threads.
class StandardInput {
  public:
    // A sample of real prose lies within the first few kilobytes; only text
    // the reader drops byte by byte could take it further. The limit keeps
    // an endless producer such as `yes` from filling memory.
    static constexpr size_t Limit = 8u << 20;

    struct Contents {
        std::string text;
        int error = 0; // the errno of a failed read
    };
    const Contents& Get();

  private:
    std::once_flag once_;
    Contents contents_;
};

// How standard input is named in text, in messages and in errors.
extern const char* const StandardInputShown;

// The ratings of one item on each scale of scales, in that order.
// With whole-document options asked, the item is read as a document.
FileRatings RateItem(const WorkItem& item, const std::vector<lexoma::Scale>& scales,
                     const DocumentAsked& asked, StandardInput& input);
