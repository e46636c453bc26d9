// Markdown and HTML read as their prose: the readers' speed over a document
// of about a megabyte, and the formulas over it as markup beside the same
// bytes read as text (the cost the markup adds to a rating).
#include <benchmark/benchmark.h>

#include <string>

#include "lexoma/markup.h"

namespace {
// Both builders loop this often, so it scales both documents at once; timings compare only between
// runs that share the value.
constexpr int Sections = 2000;

// Front matter stands once at the very start; each section then mixes a heading, emphasis, a link,
// an entity, a list, fenced code and a table, so one pass meets them all.
std::string MarkdownDocument() {
    std::string document = "---\ntitle: A long guide\n---\n\n";
    for (int i = 0; i < Sections; ++i) {
        document += "## Part " + std::to_string(i) +
                    "\n\nThe *garden* needs water in the dry weeks, and the [club's notes]"
                    "(https://example.org/notes) say how much.\nMost beds take a can a day "
                    "&amp; a little more in June.\n\n- Water early\n- Mulch the beds\n\n"
                    "```\nwater --beds 4\n```\n\n| Bed | Cans |\n|-----|------|\n| Roses | 2 |\n\n";
    }
    return document;
}

// Nearly the sentences of the Markdown document, but with no code block and with a title, a style
// sheet and comments added, so the two formats' times are not for equal input.
std::string HtmlDocument() {
    std::string document = "<!DOCTYPE html><html><head><title>A long letter</title>"
                           "<style>p { margin: 0 }</style></head><body>\n";
    for (int i = 0; i < Sections; ++i) {
        document += "<h2>Part " + std::to_string(i) +
                    "</h2>\n<p>The <em>garden</em> needs water in the dry weeks, and the "
                    "<a href=\"https://example.org/notes\">club&rsquo;s notes</a> say how much.\n"
                    "Most beds take a can a day &amp; a little more in June.</p>\n<ul><li>Water "
                    "early</li><li>Mulch the beds</li></ul>\n<!-- a note -->\n"
                    "<table><tr><td>Roses</td><td>2</td></tr></table>\n";
    }
    return document + "</body></html>\n";
}

// The prose is built and destroyed inside the loop, so both costs are timed; handing its pointer
// to DoNotOptimize keeps the work from being dropped.
void ReadProse(benchmark::State& state, const std::string& document, lexoma::Markup markup) {
    for (auto _ : state) {
        lexoma::Prose prose = lexoma::read_prose(document, markup);
        benchmark::DoNotOptimize(prose.text().data());
    }
    // Counts the markup's bytes, not those of the prose taken out: 10 iterations over 600,000
    // bytes report 6,000,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(document.size()));
}

void Formulas(benchmark::State& state, const std::string& document, lexoma::Markup markup) {
    for (auto _ : state) {
        lexoma::Formulas formulas = lexoma::formulas(document, markup);
        benchmark::DoNotOptimize(formulas.counts.words);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(document.size()));
}

void MarkdownProse(benchmark::State& state) {
    // Static, as the library may call this function several times while settling the iteration
    // count; built once, before the timed loop.
    static const std::string document = MarkdownDocument();
    ReadProse(state, document, lexoma::Markup::Markdown);
}

void HtmlProse(benchmark::State& state) {
    static const std::string document = HtmlDocument();
    ReadProse(state, document, lexoma::Markup::Html);
}

void MarkdownFormulas(benchmark::State& state) {
    static const std::string document = MarkdownDocument();
    // Undoes the cast made at registration; an argument outside the enum would pass through
    // unchecked.
    Formulas(state, document, static_cast<lexoma::Markup>(state.range(0)));
}

void HtmlFormulas(benchmark::State& state) {
    static const std::string document = HtmlDocument();
    Formulas(state, document, static_cast<lexoma::Markup>(state.range(0)));
}
} // namespace

BENCHMARK(MarkdownProse)->Unit(benchmark::kMillisecond);
BENCHMARK(HtmlProse)->Unit(benchmark::kMillisecond);
// 0: the bytes as text; 1 and 2: as Markdown and as HTML.
BENCHMARK(MarkdownFormulas)
    ->Arg(static_cast<int>(lexoma::Markup::Text))
    ->Arg(static_cast<int>(lexoma::Markup::Markdown))
    ->Unit(benchmark::kMillisecond);
// Both runs share one document and byte count, so their rates differ only by how the markup
// argument has it read.
BENCHMARK(HtmlFormulas)
    ->Arg(static_cast<int>(lexoma::Markup::Text))
    ->Arg(static_cast<int>(lexoma::Markup::Html))
    ->Unit(benchmark::kMillisecond);
