// The forms lexoma-score prints in: one formatter per form, each turning a
// file's ratings (and at the end the summary) into text. Formatters keep no
// state, so the workers of a run format at once.
#pragma once

#include <memory>
#include <string>

#include "score_options.h"
#include "score_rating.h"
#include "score_summary.h"

class ScoreFormat {
  public:
    virtual ~ScoreFormat() = default;
    // What comes before the first file.
    virtual void Begin(std::string& out) const { (void)out; }
    // A file on every chosen scale. Errors also go to standard error, which
    // is not the formatter's business.
    virtual void File(const FileRatings& file, std::string& out) const = 0;
    // A file read as a stream of samples, in the same form as File prints
    // its whole document: each sample as it comes, then the document's
    // figures. file holds the ratings of its first sample, or those of the
    // sample whose reading failed once one has.
    virtual void Sample(const FileRatings& file, const lexoma::Sample& sample,
                        const std::vector<lexoma::Scale>& scales, std::string& out) const {
        (void)file, (void)sample, (void)scales, (void)out;
    }
    virtual void DocumentEnd(const FileRatings& file, const lexoma::DocumentTotals& totals,
                             const std::vector<lexoma::Scale>& scales, std::string& out) const {
        (void)file, (void)totals, (void)scales, (void)out;
    }
    virtual void Summary(const ScoreSummary& summary, std::string& out) const = 0;
    // Whether the ratings must hold their remark lines for this form.
    virtual lexoma::RemarkLines RemarkLinesNeeded() const { return lexoma::RemarkLines::Made; }
};

std::unique_ptr<ScoreFormat> MakeScoreFormat(OutputFormat format);
