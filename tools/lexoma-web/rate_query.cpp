/*
 * Reads the query parameters into a RateQuery, then rates a text by it and builds the JSON answer
 * in a single string. ParseRateQuery stops at the first error, so a caller has to look at Error
 * before using the rest. RateText takes one of two routes: a plain rating of the first sample, or
 * the document route when all samples, evidence or formulas are wanted. Both write through a
 * ResultList, which places the commas, and both return a first rating for the progress note.
 * Findings, if asked for, follow the closed results array.
 */
#include "rate_query.h"

#include <algorithm>
#include <array>

#include "findings_json.h"
#include "lexoma/check.h"
#include "lexoma/json.h"

namespace {
const std::array<std::string_view, 9> KnownNames = {
    "scale", "samples", "evidence", "formulas", "markup", "progress", "check", "enable", "disable"};

bool Known(const std::string& name) {
    return std::find(KnownNames.begin(), KnownNames.end(), name) != KnownNames.end();
}

// The match is exact, so "Yes" is refused; on a refusal the switch keeps its value.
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
    // A repeated scale keeps its first place, and the order here is the order of the results.
    if (std::find(query.Scales.begin(), query.Scales.end(), scale) == query.Scales.end()) {
        query.Scales.push_back(scale);
    }
}

void SetRules(RateQuery& query, const std::string& names, bool on) {
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = names.find(',', start);
        // For the last name comma is npos, and the huge count that results is cut off at the end
        // of the string.
        std::string name = names.substr(start, comma - start);
        if (lexoma::find_check_rule(name) == nullptr) {
            query.Error = "unknown rule '" + name + "'";
            return;
        }
        // The last setting wins. The multimap is sorted by name, so "disable" is read before
        // "enable", and a rule named in both ends up on, however the query ordered them.
        query.Rules[name] = on;
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
    }
}

void ReadParameter(RateQuery& query, const std::string& name, const std::string& value) {
    if (name == "enable" || name == "disable") {
        SetRules(query, value, name == "enable");
    } else if (name == "scale") {
        AddScale(query, value);
    } else if (name == "samples") {
        if (value == "first") {
            query.Samples = SampleChoice::First;
        } else if (value == "all") {
            query.Samples = SampleChoice::All;
        } else {
            query.Error = "unknown samples '" + value + "' (choose first or all)";
        }
    } else if (name == "markup") {
        if (!lexoma::markup_from_name(value, query.Markup)) {
            query.Error = "unknown markup '" + value + "' (choose text, markdown, html or auto)";
        }
    } else {
        // Progress is what remains after the other names, so a name added to KnownNames without a
        // branch of its own would switch Progress.
        bool& on = name == "evidence"   ? query.Evidence
                   : name == "formulas" ? query.Formulas
                   : name == "check"    ? query.Check
                                        : query.Progress;
        if (!ParseSwitch(value, on)) {
            query.Error = "unknown " + name + " '" + value + "' (choose yes or no)";
        }
    }
}
} // namespace

RateQuery ParseRateQuery(const QueryParameters& parameters) {
    RateQuery query;
    // The parameters come sorted by name, and equal names in the order they were inserted. With
    // several errors, the one reported is therefore the first by name.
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
    // Opens the answer's outer object as well as the array. Close ends only the array, and
    // RateText adds the last brace once other members have been written.
    explicit ResultList(std::string& out) : out_(out) { out_ += "{\"results\":["; }
    std::string& Next() {
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
        return out_;
    }
    // first is a rating of the first sample: when it has too few words, the
    // page shows how many it has.
    void Close(const lexoma::Rating& first, bool progress) {
        out_ += ']';
        if (progress && first.outcome == lexoma::Outcome::TooFewWords) {
            out_ += ",\"first_sample\":{\"words\":" + std::to_string(first.counts.word_total) +
                    ",\"needed\":" + std::to_string(lexoma::sample_words) + "}";
        }
    }

  private:
    std::string& out_;
    bool first_ = true;
};

lexoma::Rating AppendFirstSample(ResultList& results, std::string_view text,
                                 const RateQuery& query) {
    // All three scales come from one reading; a single one from its own.
    if (query.Scales.size() == 1) {
        lexoma::Rating rating = lexoma::rate(text, query.Scales.front(), query.Markup);
        lexoma::append_json(results.Next(), rating);
        return rating;
    }
    std::array<lexoma::Rating, 3> all = lexoma::rate_all(text, query.Markup);
    for (lexoma::Scale scale : query.Scales) {
        // The scale's numeric value is the index, so the enum's order must match that of the array
        // rate_all returns. The loop follows the query, so the results come in the order asked
        // for.
        lexoma::append_json(results.Next(), all[static_cast<size_t>(scale)]);
    }
    return all[0];
}

// The objects lexoma-score prints for a document, in its order: each sample
// on each scale, then each scale's figures over the samples, then the
// formulas. Each sample is written into the answer as it is rated and
// dropped, so that the answer's own bytes are all that grows; a document in
// markup is read whole, for its prose. The first sample's reading-ease
// rating comes back for the note on how far the text is from a sample.
lexoma::Rating AppendDocument(ResultList& results, std::string_view text, const RateQuery& query) {
    lexoma::Sampling sampling =
        query.Samples == SampleChoice::All ? lexoma::Sampling::All : lexoma::Sampling::First;
    // False when only formulas were asked for: the first sample is then written as a plain rating,
    // as AppendFirstSample does, with the formulas after it.
    bool eachSample = sampling == lexoma::Sampling::All || query.Evidence;
    // Stays a default rating if no sample arrives.
    lexoma::Rating first;
    bool firstSeen = false;
    // Both routes below hand their samples to this one callback, so text and markup give the same
    // layout.
    auto onSample = [&](lexoma::Sample&& sample) {
        if (!firstSeen) {
            // Kept whichever scales were asked for, since the progress note needs only its outcome
            // and word count.
            first = sample.ratings[0];
            firstSeen = true;
        }
        for (lexoma::Scale scale : query.Scales) {
            if (eachSample) {
                lexoma::append_json(results.Next(), sample, scale, query.Evidence);
            } else {
                lexoma::append_json(results.Next(), sample.ratings[static_cast<size_t>(scale)]);
            }
        }
        return true;
    };
    lexoma::SampleOptions options{sampling, query.Evidence, query.Formulas};
    lexoma::DocumentTotals totals;
    if (lexoma::resolve_markup(query.Markup, {}) == lexoma::Markup::Text) {
        totals = lexoma::rate_samples_each(text, options, onSample);
    } else {
        lexoma::DocumentRating document = lexoma::rate_samples(text, query.Markup, options);
        for (lexoma::Sample& sample : document.samples) {
            onSample(std::move(sample));
        }
        // Moved into totals so that the code below need not know which route was taken.
        totals.scores = std::move(document.scores);
        totals.formulas = std::move(document.formulas);
    }
    if (sampling == lexoma::Sampling::All) {
        for (lexoma::Scale scale : query.Scales) {
            lexoma::append_json(results.Next(), totals.scores[static_cast<size_t>(scale)]);
        }
    }
    if (query.Formulas) {
        lexoma::append_json(results.Next(), totals.formulas);
    }
    return first;
}
} // namespace

std::string RateText(std::string_view text, const RateQuery& query) {
    std::string out;
    ResultList results(out);
    bool document = query.Samples == SampleChoice::All || query.Evidence || query.Formulas;
    // The argument is evaluated before Close runs, so all the results are in the string before the
    // bracket that ends them.
    results.Close(document ? AppendDocument(results, text, query)
                           : AppendFirstSample(results, text, query),
                  query.Progress);
    if (query.Check) {
        lexoma::CheckOptions options;
        // Rules take effect only here: enable and disable without check are still validated but
        // change nothing.
        options.enabled = query.Rules;
        out += ",\"findings\":";
        AppendFindingsJson(out, lexoma::check(text, query.Markup, options));
    }
    out += '}';
    return out;
}
