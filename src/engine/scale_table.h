// The one table of the scales: what each is called, its title, its charts'
// labels, its score, the word list it counts and the members of its evidence.
// Whatever differs between the scales is read from here.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/charts.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

// The word list a scale counts besides words and sentences.
enum class ListedWords { None, Personal, Negative };

struct ScaleRow {
    Scale scale;
    std::string_view name;  // on command lines and in JSON
    std::string_view title; // the report's, with its leading space
    std::span<const LabelRange> categories;
    std::span<const LabelRange> levels;
    int Scores::*score;
    ListedWords listed;
    // In the JSON of a sample's evidence: the flag a sentence carries for the
    // list (none for a scale without one), and the member of the words found.
    std::string_view sentenceFlag;
    std::string_view wordsMember;
};

// In the order of Scale.
extern const std::array<ScaleRow, 3> ScaleRows;

// The row of a scale; an unknown value has the first one.
const ScaleRow& RowOf(Scale scale);

} // namespace lexoma::engine
