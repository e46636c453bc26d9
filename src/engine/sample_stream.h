// The engine's side of a document read as a stream of samples: what a
// reading is asked for, the running figures of a scale, and the reading
// itself, on which the list forms and the public SampleStream are built.
#pragma once

#include <string>
#include <string_view>

#include "lexoma/lexoma.h"

namespace lexoma::engine {

// What a reading of the document is for.
struct DocumentAsked {
    Sampling sampling = Sampling::All;
    bool evidence = false;
    bool formulas = false;
    bool ratings = true; // false: the formulas alone
};

DocumentAsked AskedBy(const SampleOptions& options);

// A scale's figures over the samples so far, without keeping them.
class ScoreTally {
  public:
    void Add(const Rating& rating);
    DocumentScore Score(Scale scale) const;

  private:
    int samples_ = 0;
    int refused_ = 0;
    int lowest_ = 0;
    int highest_ = 0;
    long long sum_ = 0;
};

// The formulas alone, from one reading of the whole document.
Formulas FormulasOfText(std::string_view text);
Formulas FormulasOfFile(const std::string& path);

} // namespace lexoma::engine
