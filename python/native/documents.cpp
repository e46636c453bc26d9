#include "documents.h"

#include <utility>

#include "lexoma/json.h"

namespace lexoma_python {
namespace {
bool Failed(const lexoma::Sample& sample) {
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

std::string DocumentJson(const lexoma::DocumentRating& document,
                         std::optional<std::string_view> file,
                         const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked) {
    std::string out;
    bool showSamples = asked.sampling == lexoma::Sampling::All || asked.explain;
    for (const lexoma::Sample& sample : document.samples) {
        for (lexoma::Scale scale : scales) {
            if (showSamples && !Failed(sample)) {
                lexoma::append_json(out, sample, scale, asked.explain, file);
            } else {
                lexoma::append_json(out, sample.ratings[static_cast<size_t>(scale)], file);
            }
            out += '\n';
        }
    }
    if (asked.sampling == lexoma::Sampling::All) {
        for (lexoma::Scale scale : scales) {
            lexoma::append_json(out, document.scores[static_cast<size_t>(scale)], file);
            out += '\n';
        }
    }
    if (asked.formulas && document.formulas.outcome != lexoma::Outcome::Error) {
        lexoma::append_json(out, document.formulas, file);
        out += '\n';
    }
    return out;
}

int DocumentError(const lexoma::DocumentRating& document) {
    for (const lexoma::Sample& sample : document.samples) {
        if (Failed(sample)) {
            return sample.ratings[0].error_code;
        }
    }
    return 0;
}

} // namespace lexoma_python
