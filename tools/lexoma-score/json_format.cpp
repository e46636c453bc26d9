// The JSON form: one object per file and scale, each on its own line (JSON
// Lines), written by the engine's formatter, which every program of Lexoma
// shares; with --summary one object per scale after them.
#include <lexoma/json.h>

#include "score_format.h"

namespace {
void AppendMember(std::string& out, const char* name, const std::string& value) {
    out += ",\"";
    out += name;
    out += "\":";
    out += value;
}

std::string NumberOrNull(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "null";
}

class JsonFormat : public ScoreFormat {
  public:
    void File(const FileRatings& file, std::string& out) const override {
        if (file.document && !file.Failed()) {
            AppendDocumentJson(out, file.file, *file.document, ScalesOf(file.ratings), file.asked);
            return;
        }
        for (const lexoma::Rating& rating : file.ratings) {
            lexoma::append_json(out, rating, file.file);
            out += '\n';
        }
    }

    // The JSON writer composes the lines itself.
    lexoma::RemarkLines RemarkLinesNeeded() const override { return lexoma::RemarkLines::LeftOut; }
    void Sample(const FileRatings& file, const lexoma::Sample& sample,
                const std::vector<lexoma::Scale>& scales, std::string& out) const override {
        AppendSampleJson(out, file.file, sample, scales, file.asked);
    }
    // A document whose reading failed ends with its error lines.
    void DocumentEnd(const FileRatings& file, const lexoma::DocumentTotals& totals,
                     const std::vector<lexoma::Scale>& scales, std::string& out) const override {
        if (!file.Failed()) {
            AppendDocumentEndJson(out, file.file, totals.scores, totals.formulas, scales,
                                  file.asked);
        }
    }

    // Scale names are plain ASCII and the figures numbers: nothing here
    // needs escaping.
    void Summary(const ScoreSummary& summary, std::string& out) const override {
        for (const ScaleSummary& scale : summary.scales) {
            out += "{\"summary\":true";
            AppendMember(out, "scale", "\"" + std::string(lexoma::scale_name(scale.scale)) + "\"");
            AppendMember(out, "rated", std::to_string(scale.rated));
            AppendMember(out, "refused", std::to_string(scale.refused));
            AppendMember(out, "errors", std::to_string(scale.errors));
            AppendMember(out, "lowest", NumberOrNull(scale.Lowest()));
            std::optional<int> median = scale.TwiceMedian();
            AppendMember(out, "median", median ? MedianText(*median) : "null");
            AppendMember(out, "highest", NumberOrNull(scale.Highest()));
            out += "}\n";
        }
    }
};
} // namespace

std::unique_ptr<ScoreFormat> MakeJsonFormat() {
    return std::make_unique<JsonFormat>();
}
