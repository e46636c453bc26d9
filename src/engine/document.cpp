// A document as a list of samples, with the evidence behind each sample and
// the standard formulas: the stream of samples, kept.
#include "engine/sample_stream.h"
#include "lexoma/lexoma.h"

namespace lexoma {
namespace {
DocumentTotals Handed(SampleStream& stream, const SampleHandler& on_sample) {
    Sample sample;
    while (stream.next(sample)) {
        if (!on_sample(std::move(sample))) {
            break;
        }
        sample = Sample();
    }
    return stream.finish();
}

DocumentRating Kept(SampleStream&& stream) {
    DocumentRating document;
    DocumentTotals totals = Handed(stream, [&](Sample&& sample) {
        document.samples.push_back(std::move(sample));
        return true;
    });
    document.scores = std::move(totals.scores);
    document.formulas = std::move(totals.formulas);
    return document;
}
} // namespace

inline namespace LEXOMA_API v1 {

DocumentTotals rate_samples_each(std::string_view text, const SampleOptions& options,
                                 const SampleHandler& on_sample) {
    SampleStream stream(text, options);
    return Handed(stream, on_sample);
}

DocumentTotals rate_file_samples_each(const std::string& path, const SampleOptions& options,
                                      const SampleHandler& on_sample) {
    SampleStream stream = SampleStream::file(path, options);
    return Handed(stream, on_sample);
}

DocumentRating rate_samples(std::string_view text, const SampleOptions& options) {
    return Kept(SampleStream(text, options));
}

DocumentRating rate_file_samples(const std::string& path, const SampleOptions& options) {
    return Kept(SampleStream::file(path, options));
}

Evidence explain(std::string_view text) {
    DocumentRating document = rate_samples(text, {Sampling::First, true, false});
    return std::move(document.samples.front().evidence);
}

Formulas formulas(std::string_view text) {
    return engine::FormulasOfText(text);
}

Formulas formulas_file(const std::string& path) {
    return engine::FormulasOfFile(path);
}

} // namespace v1
} // namespace lexoma
