// The output of the whole-document options: every sample of a file, the
// evidence behind a sample's counts and the standard formulas, as text in the
// FILE:LINE:COLUMN: form of compilers and as JSON lines.
#pragma once

#include <array>
#include <lexoma/lexoma.h>
#include <lexoma/markup.h>
#include <string>
#include <vector>

// What the whole-document options ask for.
struct DocumentAsked {
    lexoma::Sampling sampling = lexoma::Sampling::First;
    bool explain = false;
    bool formulas = false;
    // How the plain ratings hold their remark lines.
    lexoma::RemarkLines remarks = lexoma::RemarkLines::Made;
    // How each file is read (--markup); Auto is chosen by each file's name.
    lexoma::Markup markup = lexoma::Markup::Text;

    // Whether the file is read as a document rather than rated the plain way.
    bool Any() const { return sampling == lexoma::Sampling::All || explain || formulas; }
    lexoma::SampleOptions Options() const { return {sampling, explain, formulas}; }
    // The markup of the file at path (standard input has no name: text).
    lexoma::Markup MarkupOf(const std::string& path) const {
        return lexoma::resolve_markup(markup, path);
    }
};

// The scales of the ratings, in their order.
std::vector<lexoma::Scale> ScalesOf(const std::vector<lexoma::Rating>& ratings);

// A file's document on the chosen scales, in text: each sample's report
// under a line "NAME:LINE:COLUMN: sample N" with the scale's title, its
// evidence when asked, then with every sample the document's figures, then
// the formulas. name is how the file is shown, already safe for a terminal.
void AppendDocumentText(std::string& out, const std::string& name,
                        const lexoma::DocumentRating& document,
                        const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);

// The same as JSON lines: one object per sample and scale, one "document"
// object per scale, and the formulas' object; file is the path as given.
void AppendDocumentJson(std::string& out, const std::string& file,
                        const lexoma::DocumentRating& document,
                        const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);

// The same a piece at a time, for a document read as a stream: one sample
// (nothing in text for one whose reading failed), then the document's
// figures and formulas.
void AppendSampleText(std::string& out, const std::string& name, const lexoma::Sample& sample,
                      const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);
void AppendDocumentEndText(std::string& out, const std::string& name,
                           const std::array<lexoma::DocumentScore, 3>& scores,
                           const lexoma::Formulas& formulas,
                           const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);
void AppendSampleJson(std::string& out, const std::string& file, const lexoma::Sample& sample,
                      const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);
void AppendDocumentEndJson(std::string& out, const std::string& file,
                           const std::array<lexoma::DocumentScore, 3>& scores,
                           const lexoma::Formulas& formulas,
                           const std::vector<lexoma::Scale>& scales, const DocumentAsked& asked);
