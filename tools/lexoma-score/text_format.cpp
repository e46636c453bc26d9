// The text form: what the report screen shows, file by file.
#include <cstdio>

#include "score_format.h"

namespace {
std::string Figure(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "-";
}

class TextFormat : public ScoreFormat {
  public:
    // A report: the name and title, the score, the category and label, the
    // remark lines and a blank line; a refusal: the title line and the
    // message. A file that could not be read shows only on standard error.
    void File(const FileRatings& file, std::string& out) const override {
        if (file.document && !file.Failed()) {
            AppendDocumentText(out, file.shownName, *file.document, ScalesOf(file.ratings),
                               file.asked);
            return;
        }
        for (const lexoma::Rating& rating : file.ratings) {
            if (rating.outcome == lexoma::Outcome::Error) {
                continue;
            }
            out += file.shownName;
            out += rating.title;
            out += '\n';
            if (rating.outcome != lexoma::Outcome::Report) {
                out += rating.message;
                out += "\n\n";
                continue;
            }
            out += "Score: ";
            out += std::to_string(rating.score);
            out += '\n';
            out += rating.category;
            out += "...";
            out += rating.label;
            out += '\n';
            for (const std::string& line : rating.remarks) {
                out += line;
                out += '\n';
            }
            out += '\n';
        }
    }

    void Sample(const FileRatings& file, const lexoma::Sample& sample,
                const std::vector<lexoma::Scale>& scales, std::string& out) const override {
        AppendSampleText(out, file.shownName, sample, scales, file.asked);
    }
    // A document whose reading failed shows its failure only on standard
    // error.
    void DocumentEnd(const FileRatings& file, const lexoma::DocumentTotals& totals,
                     const std::vector<lexoma::Scale>& scales, std::string& out) const override {
        if (!file.Failed()) {
            AppendDocumentEndText(out, file.shownName, totals.scores, totals.formulas, scales,
                                  file.asked);
        }
    }

    // A table, one line per scale.
    void Summary(const ScoreSummary& summary, std::string& out) const override {
        Row(out, "Summary", "rated", "refused", "errors", "lowest", "median", "highest");
        for (const ScaleSummary& scale : summary.scales) {
            std::optional<int> median = scale.TwiceMedian();
            Row(out, std::string(lexoma::scale_name(scale.scale)), std::to_string(scale.rated),
                std::to_string(scale.refused), std::to_string(scale.errors), Figure(scale.Lowest()),
                median ? MedianText(*median) : "-", Figure(scale.Highest()));
        }
    }

  private:
    static void Row(std::string& out, const std::string& name, const std::string& rated,
                    const std::string& refused, const std::string& errors,
                    const std::string& lowest, const std::string& median,
                    const std::string& highest) {
        char line[160];
        std::snprintf(line, sizeof line, "%-15s %6s %8s %7s %7s %7s %8s\n", name.c_str(),
                      rated.c_str(), refused.c_str(), errors.c_str(), lowest.c_str(),
                      median.c_str(), highest.c_str());
        out += line;
    }
};
} // namespace

std::unique_ptr<ScoreFormat> MakeTextFormat() {
    return std::make_unique<TextFormat>();
}
