// The standard readability formulas, from counts of words, sentences,
// syllables and letters taken over a whole document.
#pragma once

#include <string_view>

#include "engine/sentence_stream.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

// Adds one word of a sentence to the counts. opensSentence tells whether it
// is the sentence's first word, whose capital letter names no proper noun.
void CountFormulaWord(std::string_view word, bool opensSentence, FormulaCounts& counts);

// Whether a word of three or more syllables is hard as the fog index counts
// hard words: not a name (a capital letter other than at the start of a
// sentence), and not made three syllables by an ending "-es", "-ed" or "-ing".
// syllables is the word's count by the formulas' rules.
bool IsComplexWord(std::string_view word, int syllables, bool opensSentence);

// The values from the counts; the counts must hold a word and a sentence.
void ComputeFormulas(const FormulaCounts& counts, FormulaValues& values);

// The median of the six grade levels of values, to one decimal.
double ConsensusGrade(const FormulaValues& values);

// Counts each sentence it is told of, word by word by the formulas' word
// rules, each word with its syllables and letters.
class FormulaCounter : public SentenceSink {
  public:
    void Sentence(std::string_view text, uint64_t begin) override;
    const FormulaCounts& Counts() const { return counts_; }

  private:
    FormulaCounts counts_;
};

} // namespace lexoma::engine
