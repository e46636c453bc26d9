// The standard readability formulas, from counts of words, sentences,
// syllables and letters taken over a whole document.
#pragma once

#include <string_view>

#include "engine/sample_reader.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

// Adds one word of a sentence to the counts. opensSentence tells whether it
// is the sentence's first word, whose capital letter names no proper noun.
void CountFormulaWord(std::string_view word, bool opensSentence, FormulaCounts& counts);

// Whether a word of three or more syllables is hard as the fog index counts
// hard words: not a name (a capital letter other than at the start of a
// sentence), and not made three syllables by an ending "-es", "-ed" or "-ing".
bool IsComplexWord(std::string_view word, int syllables, bool opensSentence);

// The values from the counts; the counts must hold a word and a sentence.
void ComputeFormulas(const FormulaCounts& counts, FormulaValues& values);

// The median of the six grade levels of values, to one decimal.
double ConsensusGrade(const FormulaValues& values);

// Counts every chunk the reader delivers for the formulas: the words of the
// chunk and of a long chunk's tail, each with its syllables and letters; a
// spaced "--" at the end is no word, and a chunk without a word no sentence.
class FormulaCounter : public ChunkWatcher {
  public:
    void Chunk(std::string_view chunk, std::string_view tail) override;
    const FormulaCounts& Counts() const { return counts_; }

  private:
    FormulaCounts counts_;
};

} // namespace lexoma::engine
