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

std::string UnavailablePart(const RateQuery& query) {
    if (query.Samples == SampleChoice::All) {
        return "samples=all is not available: this engine rates the first sample only";
    }
    if (query.Evidence) {
        return "evidence is not available from this engine";
    }
    if (query.Formulas) {
        return "formulas are not available from this engine";
    }
    return "";
}

std::string RateText(std::string_view text, const RateQuery& query) {
    std::string out = "{\"results\":[";
    // All three scales come from one reading; a single one from its own.
    std::array<lexoma::Rating, 3> all;
    if (query.Scales.size() > 1) {
        all = lexoma::rate_all(text);
    }
    bool first = true;
    for (lexoma::Scale scale : query.Scales) {
        if (!first) {
            out += ',';
        }
        first = false;
        if (query.Scales.size() > 1) {
            lexoma::append_json(out, all[static_cast<size_t>(scale)]);
        } else {
            lexoma::append_json(out, lexoma::rate(text, scale));
        }
    }
    return out + "]}";
}
