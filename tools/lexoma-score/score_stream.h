// A document rated as a stream: each sample printed as soon as it is rated
// and dropped, so that a document of any size takes the memory of one
// sample. It runs on the thread that writes, since its output cannot wait
// for the whole file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "score_document.h"
#include "score_format.h"

// Whether the item is read as a stream rather than rated whole on a worker:
// with the whole-document options, standard input and files of streamFrom
// bytes or more (0: every file).
bool StreamsItem(const WorkItem& item, const DocumentAsked& asked, unsigned long long streamFrom);

// Rates the item (a file or standard input), handing its output to emit a
// piece at a time, in order. The result holds the ratings that stand for the
// file, as RateItem's do, but no document.
FileRatings StreamItem(const WorkItem& item, const std::vector<lexoma::Scale>& scales,
                       const DocumentAsked& asked, StandardInput& input, const ScoreFormat& format,
                       const std::function<void(std::string&&)>& emit);
