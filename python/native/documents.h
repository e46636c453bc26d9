// A document beyond its first sample: every sample, the evidence behind a
// sample's counts, the standard formulas. Each result is the JSON Lines
// lexoma-score prints for it, which the module reads back into dicts: these
// results are large and rare beside plain ratings, and the library's own
// writer is what makes them equal to the program's.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"
#include "lexoma/markup.h"

namespace lexoma_python {

// What was asked of a document, as lexoma-score's options ask it.
struct DocumentAsked {
    lexoma::Sampling sampling = lexoma::Sampling::All;
    bool explain = false;
    bool formulas = false;
    lexoma::Markup markup = lexoma::Markup::Text;
};

lexoma::SampleOptions OptionsOf(const DocumentAsked& asked, std::function<bool()> stop);

// The lines of a rated document on the scales, one after another: each
// sample's object per scale (or the plain rating when only the first sample
// was asked for without evidence), then with every sample the document's
// score per scale, then with formulas their object.
std::string DocumentJson(const lexoma::DocumentRating& document,
                         std::optional<std::string_view> file,
                         const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);

// The same a piece at a time, for a document read as a stream.
void AppendSampleJson(std::string& out, const lexoma::Sample& sample,
                      std::optional<std::string_view> file,
                      const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);
void AppendDocumentEndJson(std::string& out, const std::array<lexoma::DocumentScore, 3>& scores,
                           const lexoma::Formulas& formulas, std::optional<std::string_view> file,
                           const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);

// The errno of a document that could not be read, or 0.
int DocumentError(const lexoma::DocumentRating& document);
// The errno of a sample whose reading failed, or 0.
int SampleError(const lexoma::Sample& sample);

} // namespace lexoma_python
