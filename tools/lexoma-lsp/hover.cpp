/*
 * Rates a text and writes the result as Markdown tables, one block after another into a single
 * string. RatingsMarkdown makes one call to the library for samples and formulas together, and the
 * helpers lay out what it returned. A blank line opens the second and third block, since it ends
 * the table before it. Scales without a report keep their row, while formulas without one leave
 * their whole block out.
 */
#include "hover.h"

#include <cstdio>
#include <lexoma/check.h>
#include <lexoma/lexoma.h>

namespace {
std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A cell of a Markdown table: a bar would end it.
std::string Cell(std::string_view text) {
    std::string cell;
    for (char ch : text) {
        if (ch == '|') {
            cell += '\\';
        }
        cell += ch;
    }
    // Leading spaces go, and a cell of nothing but spaces comes out empty: "  a|b" gives "a\|b".
    size_t first = cell.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : cell.substr(first);
}

void AppendFirstSample(std::string& out, const lexoma::Sample& sample) {
    out += "**First sample**\n\n| Scale | Score | Category | Label |\n|---|---:|---|---|\n";
    for (const lexoma::Rating& rating : sample.ratings) {
        std::string scale(lexoma::scale_name(rating.scale));
        if (rating.outcome == lexoma::Outcome::Report) {
            out += "| " + scale + " | " + std::to_string(rating.score) + " | " +
                   Cell(rating.category) + " | " + Cell(rating.label) + " |\n";
        } else {
            // A scale without a report shows no score or label; its message stands in the category
            // column, and the row keeps its four cells.
            out += "| " + scale + " | | " + Cell(rating.message) + " | |\n";
        }
    }
}

void AppendMeans(std::string& out, const lexoma::DocumentRating& document) {
    out += "\n**All samples**\n\n| Scale | Samples | Mean | Lowest | Highest |\n"
           "|---|---:|---:|---:|---:|\n";
    for (const lexoma::DocumentScore& score : document.scores) {
        std::string scale(lexoma::scale_name(score.scale));
        std::string counted = std::to_string(score.samples);
        // With samples at 5 and refused at 2 the cell reads "5 (2 refused)".
        if (score.refused > 0) {
            counted += " (" + std::to_string(score.refused) + " refused)";
        }
        if (score.samples > 0) {
            out += "| " + scale + " | " + counted + " | " + std::to_string(score.score) + " " +
                   Cell(score.category) + " | " + std::to_string(score.lowest) + " | " +
                   std::to_string(score.highest) + " |\n";
        } else {
            // With no sample counted there is no mean, lowest or highest to show, so three empty
            // cells hold the columns.
            out += "| " + scale + " | " + counted + " | | | |\n";
        }
    }
}

void AppendFormulas(std::string& out, const lexoma::Formulas& formulas) {
    if (formulas.outcome != lexoma::Outcome::Report) {
        return;
    }
    const lexoma::FormulaValues& values = formulas.values;
    const std::pair<const char*, double> rows[] = {
        {"Flesch reading ease", values.flesch_reading_ease},
        {"Flesch-Kincaid grade", values.flesch_kincaid_grade},
        {"Gunning fog", values.gunning_fog},
        {"SMOG grade", values.smog_grade},
        {"Coleman-Liau index", values.coleman_liau_index},
        {"Automated Readability Index", values.automated_readability_index},
        {"Consensus grade", lexoma::consensus_of(values)},
    };
    out += "\n**Formulas** (" + std::to_string(formulas.counts.words) + " words, " +
           std::to_string(formulas.counts.sentences) +
           " sentences)\n\n| Formula | Value |\n"
           "|---|---:|\n";
    for (const auto& [name, value] : rows) {
        out += std::string("| ") + name + " | " + Fixed(value) + " |\n";
    }
}
} // namespace

std::string RatingsMarkdown(std::string_view prose) {
    lexoma::SampleOptions options;
    options.sampling = lexoma::Sampling::All;
    options.formulas = true;
    lexoma::DocumentRating document = lexoma::rate_samples(prose, options);
    std::string out;
    // front() on an empty list is undefined, so a text without samples goes straight to the means,
    // whose heading is written either way.
    if (!document.samples.empty()) {
        AppendFirstSample(out, document.samples.front());
    }
    AppendMeans(out, document);
    AppendFormulas(out, document.formulas);
    return out;
}
