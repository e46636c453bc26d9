#include "engine/scale_table.h"

namespace lexoma::engine {

// "Rudolf Flesh" is the titles' own spelling, as the program has always shown
// them; keep it.
const std::array<ScaleRow, 3> ScaleRows = {{
    {Scale::ReadingEase, "reading-ease", " Rudolf Flesh Reading Ease", ReadingEaseCategories,
     ReadingEaseLevels, &Scores::readingEase, ListedWords::None, "", "long_words"},
    {Scale::HumanInterest, "human-interest", " Rudolf Flesh Human Interest",
     HumanInterestCategories, HumanInterestLevels, &Scores::humanInterest, ListedWords::Personal,
     "personal", "personal_words"},
    {Scale::Negativity, "negativity", " Approximate Negativity", NegativityCategories,
     PositivityLabels, &Scores::positivity, ListedWords::Negative, "negative", "negative_words"},
}};

const ScaleRow& RowOf(Scale scale) {
    size_t index = static_cast<size_t>(scale);
    return ScaleRows[index < ScaleRows.size() ? index : 0];
}

} // namespace lexoma::engine
