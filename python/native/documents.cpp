/*
 * Turns a rated document into JSON Lines, and what was asked of it into the engine's options.
 * DocumentJson writes the samples in order and then the closing lines, through the two Append
 * functions that a streaming caller can use by themselves. Every object is followed by a newline,
 * on which the splitting into dicts relies.
 */
#include "documents.h"

#include <utility>

#include "lexoma/json.h"

namespace lexoma_python {
namespace {
bool Failed(const lexoma::Sample& sample) {
    // The first rating speaks for the whole sample, so ratings must not be empty.
    return sample.ratings[0].outcome == lexoma::Outcome::Error;
}
} // namespace

lexoma::SampleOptions OptionsOf(const DocumentAsked& asked, std::function<bool()> stop) {
    lexoma::SampleOptions options;
    options.stop = std::move(stop);
    options.sampling = asked.sampling;
    options.evidence = asked.explain;
    options.formulas = asked.formulas;
    return options;
}

void AppendSampleJson(std::string& out, const lexoma::Sample& sample,
                      std::optional<std::string_view> file,
                      const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked) {
    bool showSamples = asked.sampling == lexoma::Sampling::All || asked.explain;
    for (lexoma::Scale scale : scales) {
        // A failed sample is written as a plain rating even when samples were asked for.
        if (showSamples && !Failed(sample)) {
            lexoma::append_json(out, sample, scale, asked.explain, file);
        } else {
            // Ratings are indexed by the Scale value, not by the place in scales: asking for one
            // scale still reads that scale's own slot.
            lexoma::append_json(out, sample.ratings[static_cast<size_t>(scale)], file);
        }
        out += '\n';
    }
}

void AppendDocumentEndJson(std::string& out, const std::array<lexoma::DocumentScore, 3>& scores,
                           const lexoma::Formulas& formulas, std::optional<std::string_view> file,
                           const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked) {
    if (asked.sampling == lexoma::Sampling::All) {
        for (lexoma::Scale scale : scales) {
            lexoma::append_json(out, scores[static_cast<size_t>(scale)], file);
            out += '\n';
        }
    }
    // Formulas that ended in an error get no line here; the samples' error codes are what
    // DocumentError reports.
    if (asked.formulas && formulas.outcome != lexoma::Outcome::Error) {
        lexoma::append_json(out, formulas, file);
        out += '\n';
    }
}

std::string DocumentJson(const lexoma::DocumentRating& document,
                         std::optional<std::string_view> file,
                         const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked) {
    std::string out;
    for (const lexoma::Sample& sample : document.samples) {
        AppendSampleJson(out, sample, file, scales, asked);
    }
    AppendDocumentEndJson(out, document.scores, document.formulas, file, scales, asked);
    return out;
}

int DocumentError(const lexoma::DocumentRating& document) {
    for (const lexoma::Sample& sample : document.samples) {
        // The first failed sample decides, and later ones are not looked at.
        if (Failed(sample)) {
            return SampleError(sample);
        }
    }
    return 0;
}

int SampleError(const lexoma::Sample& sample) {
    return Failed(sample) ? sample.ratings[0].error_code : 0;
}

} // namespace lexoma_python
