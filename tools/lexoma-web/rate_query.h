// What POST /api/rate is asked for, and its answer.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"
#include "lexoma/markup.h"

// The query parameters, as the HTTP library hands them over (a name may come
// more than once).
using QueryParameters = std::multimap<std::string, std::string>;

enum class SampleChoice { First, All };

struct RateQuery {
    std::vector<lexoma::Scale> Scales; // in the order given, each once
    SampleChoice Samples = SampleChoice::First;
    bool Evidence = false;
    bool Formulas = false;
    // How the body is read; a body has no name, so auto reads it as text.
    lexoma::Markup Markup = lexoma::Markup::Text;
    // Say how many words a first sample too short to rate holds.
    bool Progress = false;
    // Add the findings of lexoma-score --check, with these rules turned on
    // and off beside their defaults.
    bool Check = false;
    std::map<std::string, bool, std::less<>> Rules;
    std::string Error; // why the query was refused; empty when it is sound
};

// Reads scale (repeatable; all three scales when absent), samples (first or
// all), evidence and formulas (yes/no, true/false, 1/0; present without a
// value means yes), markup (text, markdown, html or auto), progress and
// check (yes/no), and enable and disable (rule names, comma-separated,
// repeatable). Unknown names and values are errors.
RateQuery ParseRateQuery(const QueryParameters& parameters);

// One JSON object whose "results" array holds, in order, the objects that
// lexoma-score --json prints for the same text and options (without their
// "file" member): the first sample's rating on each scale; with all samples,
// evidence or formulas, those of the document. With progress, when the
// first sample is refused for too few words, a member "first_sample" beside
// "results" says how far it got: {"words":42,"needed":100}. With check, a
// member "findings" after them holds the text's findings.
std::string RateText(std::string_view text, const RateQuery& query);
