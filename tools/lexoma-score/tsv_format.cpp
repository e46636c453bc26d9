// The tab-separated form: a header, then one line per file and scale; with
// --summary a blank line and a second table, one line per scale.
#include "score_escape.h"
#include "score_format.h"

namespace {
// Digits only, with a minus sign when negative and no thousands separators, so it needs no
// escaping.
void AppendNumber(std::string& out, long number) {
    out += std::to_string(number);
}

// Begin's header and File's rows are built separately and must agree column for column: six fixed
// fields, one for each entry of count_fields in that array's order, then message and reason. A new
// column has to be added in both places, and in both branches of File.
class TsvFormat : public ScoreFormat {
  public:
    // The table has no column for them.
    lexoma::RemarkLines RemarkLinesNeeded() const override { return lexoma::RemarkLines::LeftOut; }

    void Begin(std::string& out) const override {
        out += "file\tscale\toutcome\tscore\tcategory\tlabel";
        for (const lexoma::CountField& count : lexoma::count_fields) {
            out += '\t';
            out += count.name;
        }
        out += "\tmessage\treason\n";
    }

    // The figures of a report; the message (and for an error the reason) of
    // anything else, whose figure fields stay empty.
    void File(const FileRatings& file, std::string& out) const override {
        for (const lexoma::Rating& rating : file.ratings) {
            bool report = rating.outcome == lexoma::Outcome::Report;
            // Free text such as file names, labels and messages goes through AppendTsvField; scale
            // names, outcome names and numbers are appended as they are.
            AppendTsvField(out, file.file);
            out += '\t';
            out += lexoma::scale_name(rating.scale);
            out += '\t';
            out += lexoma::outcome_name(rating.outcome);
            out += '\t';
            if (report) {
                AppendNumber(out, rating.score);
                out += '\t';
                AppendTsvField(out, rating.category);
                out += '\t';
                AppendTsvField(out, rating.label);
            } else {
                // These are the two tabs between score, category and label, so that a row without
                // a report has as many fields as one with it.
                out += "\t\t";
            }
            for (const lexoma::CountField& count : lexoma::count_fields) {
                out += '\t';
                // The tab is written whether or not there is a figure, which keeps message and
                // reason under their headings.
                if (report) {
                    AppendNumber(out, rating.counts.*count.value);
                }
            }
            out += '\t';
            if (!report) {
                AppendTsvField(out, rating.message);
            }
            out += '\t';
            if (rating.outcome == lexoma::Outcome::Error) {
                AppendTsvField(out, rating.reason);
            }
            out += '\n';
        }
    }

    void Summary(const ScoreSummary& summary, std::string& out) const override {
        // The row before has already ended its line, so the leading newline here makes the blank
        // line between the tables.
        out += "\nscale\trated\trefused\terrors\tlowest\tmedian\thighest\n";
        for (const ScaleSummary& scale : summary.scales) {
            out += lexoma::scale_name(scale.scale);
            for (long count : {scale.rated, scale.refused, scale.errors}) {
                out += '\t';
                AppendNumber(out, count);
            }
            // Twice the median stays a whole number where the median itself falls on a half:
            // scores 40 and 45 give 85, for 42.5. With no value the field is left empty, but its
            // tab still stands.
            std::optional<int> median = scale.TwiceMedian();
            out += '\t';
            out += scale.Lowest() ? std::to_string(*scale.Lowest()) : "";
            out += '\t';
            out += median ? MedianText(*median) : "";
            out += '\t';
            out += scale.Highest() ? std::to_string(*scale.Highest()) : "";
            out += '\n';
        }
    }
};
} // namespace

std::unique_ptr<ScoreFormat> MakeTsvFormat() {
    return std::make_unique<TsvFormat>();
}
