#include "rate_query.h"

#include <algorithm>
#include <array>

#include "lexoma/json.h"

namespace {
const std::array<std::string_view, 4> KnownNames = {"scale", "samples", "evidence", "formulas"};

bool Known(const std::string& name) {
    return std::find(KnownNames.begin(), KnownNames.end(), name) != KnownNames.end();
}

bool ParseSwitch(const std::string& value, bool& on) {
    static const std::array<std::string_view, 4> yes = {"", "yes", "true", "1"};
    static const std::array<std::string_view, 3> no = {"no", "false", "0"};
    if (std::find(yes.begin(), yes.end(), value) != yes.end()) {
        on = true;
        return true;
    }
    if (std::find(no.begin(), no.end(), value) != no.end()) {
        on = false;
        return true;
    }
    return false;
}

void AddScale(RateQuery& query, const std::string& name) {
    lexoma::Scale scale;
    if (!lexoma::scale_from_name(name, scale)) {
        query.Error =
            "unknown scale '" + name + "' (choose reading-ease, human-interest or negativity)";
        return;
    }
    if (std::find(query.Scales.begin(), query.Scales.end(), scale) == query.Scales.end()) {
        query.Scales.push_back(scale);
    }
}

void ReadParameter(RateQuery& query, const std::string& name, const std::string& value) {
    if (name == "scale") {
        AddScale(query, value);
    } else if (name == "samples") {
        if (value == "first") {
            query.Samples = SampleChoice::First;
        } else if (value == "all") {
            query.Samples = SampleChoice::All;
        } else {
            query.Error = "unknown samples '" + value + "' (choose first or all)";
        }
    } else {
        bool& on = name == "evidence" ? query.Evidence : query.Formulas;
        if (!ParseSwitch(value, on)) {
            query.Error = "unknown " + name + " '" + value + "' (choose yes or no)";
        }
    }
}
} // namespace

RateQuery ParseRateQuery(const QueryParameters& parameters) {
    RateQuery query;
    for (const auto& [name, value] : parameters) {
        if (!Known(name)) {
            query.Error = "unknown parameter '" + name + "'";
        } else {
            ReadParameter(query, name, value);
        }
        if (!query.Error.empty()) {
            return query;
        }
    }
    if (query.Scales.empty()) {
        query.Scales = {lexoma::Scale::ReadingEase, lexoma::Scale::HumanInterest,
                        lexoma::Scale::Negativity};
    }
    return query;
}

namespace {
// Objects of the "results" array, each after a comma but the first.
class ResultList {
  public:
    explicit ResultList(std::string& out) : out_(out) { out_ += "{\"results\":["; }
    std::string& Next() {
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
        return out_;
    }
    void Close() { out_ += "]}"; }

  private:
    std::string& out_;
    bool first_ = true;
};

void AppendFirstSample(ResultList& results, std::string_view text, const RateQuery& query) {
    // All three scales come from one reading; a single one from its own.
    if (query.Scales.size() == 1) {
        lexoma::append_json(results.Next(), lexoma::rate(text, query.Scales.front()));
        return;
    }
    std::array<lexoma::Rating, 3> all = lexoma::rate_all(text);
    for (lexoma::Scale scale : query.Scales) {
        lexoma::append_json(results.Next(), all[static_cast<size_t>(scale)]);
    }
}

// The objects lexoma-score prints for a document, in its order: each sample
// on each scale, then each scale's figures over the samples, then the
// formulas. Each sample is written into the answer as it is rated and
// dropped, so that the answer's own bytes are all that grows.
void AppendDocument(ResultList& results, std::string_view text, const RateQuery& query) {
    lexoma::Sampling sampling =
        query.Samples == SampleChoice::All ? lexoma::Sampling::All : lexoma::Sampling::First;
    bool eachSample = sampling == lexoma::Sampling::All || query.Evidence;
    lexoma::DocumentTotals totals = lexoma::rate_samples_each(
        text, {sampling, query.Evidence, query.Formulas}, [&](lexoma::Sample&& sample) {
            for (lexoma::Scale scale : query.Scales) {
                if (eachSample) {
                    lexoma::append_json(results.Next(), sample, scale, query.Evidence);
                } else {
                    lexoma::append_json(results.Next(), sample.ratings[static_cast<size_t>(scale)]);
                }
            }
            return true;
        });
    if (sampling == lexoma::Sampling::All) {
        for (lexoma::Scale scale : query.Scales) {
            lexoma::append_json(results.Next(), totals.scores[static_cast<size_t>(scale)]);
        }
    }
    if (query.Formulas) {
        lexoma::append_json(results.Next(), totals.formulas);
    }
}
} // namespace

std::string RateText(std::string_view text, const RateQuery& query) {
    std::string out;
    ResultList results(out);
    if (query.Samples == SampleChoice::All || query.Evidence || query.Formulas) {
        AppendDocument(results, text, query);
    } else {
        AppendFirstSample(results, text, query);
    }
    results.Close();
    return out;
}
