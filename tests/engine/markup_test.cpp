// Markdown and HTML read as their prose: what is read and what is left out,
// the counts of a document against those of its hand-written plain twin,
// and every reported position back in the source.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine_texts.h"
#include "lexoma/json.h"
#include "lexoma/markup.h"
#include "support/temp_dir.h"

namespace {
using lexoma::Markup;
using lexoma::Position;

// The name is relative to the markup folder of the engine tests, so the tables below hold bare
// file names.
std::string Fixture(const std::string& name) {
    return engine_test::ReadWhole(engine_test::SourcePath("tests/engine/markup/" + name));
}

// The prose is returned as a string of its own, so it outlives the reading it is taken from.
std::string ProseOf(const std::string& document, Markup markup) {
    return lexoma::read_prose(document, markup).text();
}

// Both names are files for Fixture. The plain one holds, byte for byte, the prose that the
// document must read as.
struct Twin {
    const char* document;
    Markup markup;
    const char* plain;
};
// The tests that walk this table set demands on a new row: read as text, the document must count
// over 20 words more than its twin, and its evidence must list at least six words. The thread test
// pairs rows with its own vectors by index.
const Twin Twins[] = {{"guide.md", Markup::Markdown, "guide.txt"},
                      {"letter.html", Markup::Html, "letter.txt"}};

// Equal counts alone would also come from a document with hardly any markup in it, so the last
// check asks for a wide gap: if the twin has 100 words, the document read as text must count at
// least 121.
TEST(MarkupTwins, CountAsTheirPlainTwins) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.document);
        std::string document = Fixture(twin.document);
        std::string plain = Fixture(twin.plain);
        lexoma::FormulaCounts got = lexoma::formulas(document, twin.markup).counts;
        lexoma::FormulaCounts want = lexoma::formulas(plain).counts;
        EXPECT_EQ(got.words, want.words);
        EXPECT_EQ(got.sentences, want.sentences);
        EXPECT_EQ(got.syllables, want.syllables);
        EXPECT_EQ(got.letters, want.letters);
        EXPECT_EQ(got.polysyllables, want.polysyllables);
        EXPECT_EQ(got.complex_words, want.complex_words);
        // The chart scales see the same sample.
        lexoma::Counts sample = lexoma::rate_all(document, twin.markup)[0].counts;
        // The twin is passed without a markup, which reads it as text. Both sides take the same
        // entry of their results, so like is compared with like.
        lexoma::Counts twinSample = lexoma::rate_all(plain)[0].counts;
        EXPECT_EQ(sample.word_total, twinSample.word_total);
        EXPECT_EQ(sample.sentence_total, twinSample.sentence_total);
        EXPECT_EQ(sample.syllable_total, twinSample.syllable_total);
        // Read as text, the markup counts far more.
        EXPECT_GT(lexoma::formulas(document).counts.words, want.words + 20);
    }
}

// The prose of the guide, as a check on the twin itself: the twin must not
// agree by accident of counting.
TEST(MarkupTwins, GuideProseIsItsTwin) {
    // The comparison is of whole strings, so the twin must also carry the layout of the prose: a
    // blank line between blocks, a stop added where a block has none, and one newline at the end.
    EXPECT_EQ(ProseOf(Fixture("guide.md"), Markup::Markdown), Fixture("guide.txt"));
    EXPECT_EQ(ProseOf(Fixture("letter.html"), Markup::Html), Fixture("letter.txt"));
}

struct LeftOut {
    const char* what;
    Markup markup;
    const char* document;
};

// Each document keeps the words "Kept words stay" and hides "zebra" in one
// thing a reader does not read.
const LeftOut LeftOutCases[] = {
    {"fenced code", Markup::Markdown, "Kept words stay.\n\n```\nzebra\n```\n"},
    {"tilde fence", Markup::Markdown, "Kept words stay.\n\n~~~ zebra\nzebra\n~~~\n"},
    {"indented code", Markup::Markdown, "Kept words stay.\n\n    zebra\n"},
    {"inline code", Markup::Markdown, "Kept `zebra` words stay.\n"},
    {"YAML front matter", Markup::Markdown, "---\ntitle: zebra\n---\nKept words stay.\n"},
    {"YAML closed by dots", Markup::Markdown, "---\ntitle: zebra\n...\nKept words stay.\n"},
    {"TOML front matter", Markup::Markdown, "+++\ntitle = \"zebra\"\n+++\nKept words stay.\n"},
    {"link address", Markup::Markdown, "Kept [words](https://zebra.example/) stay.\n"},
    {"link title", Markup::Markdown, "Kept [words](/a \"zebra\") stay.\n"},
    {"reference link", Markup::Markdown, "Kept [words][z] stay.\n\n[z]: https://zebra.example\n"},
    {"image", Markup::Markdown, "Kept words ![a zebra](zebra.png) stay.\n"},
    {"autolink", Markup::Markdown, "Kept words <https://zebra.example> stay.\n"},
    {"bare address", Markup::Markdown, "Kept words https://zebra.example stay.\n"},
    {"raw HTML block", Markup::Markdown, "Kept words stay.\n\n<div>\nzebra\n</div>\n"},
    {"raw HTML tag", Markup::Markdown, "Kept <span title=\"zebra\">words</span> stay.\n"},
    {"HTML comment", Markup::Html, "<p>Kept words stay.</p><!-- zebra -->"},
    {"head and title", Markup::Html,
     "<html><head><title>zebra</title><meta name=\"zebra\"></head><p>Kept words stay."},
    {"script", Markup::Html, "<p>Kept words stay.</p><script>let zebra = 1;</script>"},
    {"style", Markup::Html, "<style>.zebra { }</style><p>Kept words stay.</p>"},
    {"template", Markup::Html, "<p>Kept words stay.</p><template><p>zebra</p></template>"},
    {"preformatted code", Markup::Html, "<p>Kept words stay.</p><pre><code>zebra</code></pre>"},
    {"link address", Markup::Html, "<p>Kept <a href=\"https://zebra.example/\">words</a> stay."},
    {"image alt text", Markup::Html, "<p>Kept words <img src=\"z.png\" alt=\"zebra\"> stay."},
};

TEST(MarkupLeftOut, EachThingLeftOut) {
    for (const LeftOut& row : LeftOutCases) {
        SCOPED_TRACE(row.what);
        std::string prose = ProseOf(row.document, row.markup);
        // The absence of "zebra" is not enough, as empty prose would pass it. The two words looked
        // for next stand on either side of the hidden thing in the inline rows, so a reader that
        // drops the rest of the line fails too.
        EXPECT_EQ(prose.find("zebra"), std::string::npos) << prose;
        EXPECT_NE(prose.find("Kept"), std::string::npos) << prose;
        EXPECT_NE(prose.find("stay"), std::string::npos) << prose;
    }
}

// Unlike a LeftOut row, this one gives the whole expected output, so spacing and added stops count
// as well.
struct ReadAs {
    const char* what;
    Markup markup;
    const char* document;
    const char* prose;
};

// A block's text ends with a stop: one is added if missing, it replaces a last colon or comma
// ("Dig," gives "Dig."), and none is added after "two?" or after a stop inside a closing quote.
// Blocks, list items and table cells are parted by a blank line. In HTML, a run of white space
// with a newline in it becomes one newline, any other run one space. An unknown entity such as
// &zzz; stays as written, and a document with nothing to read gives an empty string, without even
// a newline.
const ReadAs ReadCases[] = {
    {"heading, paragraph", Markup::Markdown, "# Bees\nThey hum.\n", "Bees.\n\nThey hum.\n"},
    {"setext heading", Markup::Markdown, "Bees\n====\n", "Bees.\n"},
    {"list items", Markup::Markdown, "* one\n* two?\n", "one.\n\ntwo?\n"},
    {"nested list", Markup::Markdown, "- outer\n  - inner\n", "outer.\n\ninner.\n"},
    {"loose list", Markup::Markdown, "1. one\n\n2. two\n", "one.\n\ntwo.\n"},
    {"task list", Markup::Markdown, "- [x] done\n", "done.\n"},
    {"table cells", Markup::Markdown, "| a | b |\n|---|---|\n| c | d |\n",
     "a.\n\nb.\n\nc.\n\nd.\n"},
    {"block quote", Markup::Markdown, "> Said so\n", "Said so.\n"},
    {"emphasis and struck", Markup::Markdown, "*Very* **much** ~~so~~.\n", "Very much so.\n"},
    {"soft and hard breaks", Markup::Markdown, "one\ntwo  \nthree\n", "one\ntwo\nthree.\n"},
    {"an HTML line break", Markup::Markdown, "one<br>two<br/>three<b>four</b>\n",
     "one\ntwo\nthreefour.\n"},
    {"closing quote after a stop", Markup::Markdown, "He said \"go.\"\n", "He said \"go.\"\n"},
    {"a colon or comma gives way", Markup::Markdown, "Steps:\n\n1. Dig,\n", "Steps.\n\nDig.\n"},
    {"entities", Markup::Markdown, "Tom &amp; Jerry&#8217;s &copy;\n",
     "Tom & Jerry\xE2\x80\x99s \xC2\xA9.\n"},
    {"an ampersand alone", Markup::Markdown, "A & B\n", "A & B.\n"},
    {"nothing but code", Markup::Markdown, "```\ncode\n```\n", ""},
    {"HTML blocks", Markup::Html, "<h2>Bees</h2><p>They <b>hum</b>.</p><li>one",
     "Bees.\n\nThey hum.\n\none.\n"},
    {"HTML white space", Markup::Html, "<p>  one \n\n  two\t three </p>", "one\ntwo three.\n"},
    {"HTML entities", Markup::Html, "<p>caf&eacute; &amp;co &lt;3 &zzz; &copy 1</p>",
     "caf\xC3\xA9 &co <3 &zzz; \xC2\xA9 1.\n"},
    {"HTML line break", Markup::Html, "<p>one<br>two</p>", "one\ntwo.\n"},
    {"byte-order mark", Markup::Markdown, "\xEF\xBB\xBF# Bees\n", "Bees.\n"},
    {"byte-order mark and front matter", Markup::Markdown, "\xEF\xBB\xBF---\na: b\n---\nBees\n",
     "Bees.\n"},
    {"HTML byte-order mark", Markup::Html, "\xEF\xBB\xBF<h1>Bees</h1>", "Bees.\n"},
    {"text as it is", Markup::Text, "# not a heading\n", "# not a heading\n"},
};

TEST(MarkupRead, BlocksEndTheirSentences) {
    for (const ReadAs& row : ReadCases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ProseOf(row.document, row.markup), row.prose);
    }
}

// The source's bytes at a position, from it on.
std::string_view SourceAt(const std::string& source, Position at) {
    // Lines and columns both count from 1, and columns are bytes. For {2, 1} in "# Bees\nThey
    // hum.\n" the newline is at 6, so offset becomes 7 and the view starts at "They". The line
    // asked for must exist in the source.
    size_t offset = 0;
    for (int line = 1; line < at.line; ++line) {
        offset = source.find('\n', offset) + 1;
    }
    // The view points into the caller's string, which must outlive it. A start beyond the end of
    // the source makes substr throw std::out_of_range.
    return std::string_view(source).substr(offset + at.column - 1);
}

// Whether the source at a position starts with the word as the engine read
// it: the engine reads accented and curly characters as plain ASCII, so only
// the letters up to the first that is not ASCII are compared.
bool StartsWithWord(std::string_view source, const std::string& word) {
    size_t i = 0;
    // The casts matter where char is signed: a byte of an accented letter would be negative, pass
    // the test against 0x80 and be an invalid argument for tolower.
    while (i < word.size() && i < source.size() && static_cast<unsigned char>(source[i]) < 0x80 &&
           std::tolower(static_cast<unsigned char>(source[i])) ==
               std::tolower(static_cast<unsigned char>(word[i]))) {
        ++i;
    }
    // Three matching letters are enough, or all of a shorter word. With the word "cafe" and the
    // source "café", the loop stops at the first byte of the é with i at 3, and min(4, 3) is 3, so
    // it matches. A two-letter word needs both letters.
    return i >= std::min<size_t>(word.size(), 3);
}

TEST(MarkupPositions, ListedWordsPointAtTheSource) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.document);
        std::string document = Fixture(twin.document);
        lexoma::DocumentRating rating =
            lexoma::rate_samples(document, twin.markup, {lexoma::Sampling::All, true, false});
        // Counts the words compared, as empty lists would otherwise let the loops below pass
        // without checking anything.
        size_t checked = 0;
        for (const lexoma::Sample& sample : rating.samples) {
            const lexoma::Evidence& evidence = sample.evidence;
            // These two lists share an element type and can be walked through pointers in one
            // loop. The long words have a type of their own and need a second loop.
            for (const auto* list : {&evidence.personal_words, &evidence.negative_words}) {
                for (const lexoma::ListedWord& word : *list) {
                    EXPECT_TRUE(StartsWithWord(SourceAt(document, word.at), word.word))
                        << word.word << " at " << word.at.line << ":" << word.at.column;
                    ++checked;
                }
            }
            for (const lexoma::LongWord& word : evidence.long_words) {
                EXPECT_TRUE(StartsWithWord(SourceAt(document, word.at), word.word))
                    << word.word << " at " << word.at.line << ":" << word.at.column;
                ++checked;
            }
        }
        EXPECT_GT(checked, 5u);
    }
}

// The expected positions are those of the source, not of the prose, and are tied to the fixtures
// as they stand: a line added above a sentence in either document shifts its number here.
TEST(MarkupPositions, SentencesStartAtTheirFirstWord) {
    std::string guide = Fixture("guide.md");
    lexoma::Evidence evidence = lexoma::explain(guide, Markup::Markdown);
    ASSERT_GE(evidence.sentences.size(), 4u);
    // "Keeping Bees..." after "# " on line 6; the first paragraph on line 8;
    // "What you need" after "## " on line 12.
    EXPECT_EQ(evidence.sentences[0].start, (Position{6, 3}));
    EXPECT_EQ(evidence.sentences[1].start, (Position{8, 1}));
    EXPECT_EQ(evidence.sentences[3].start, (Position{10, 1}));
    EXPECT_EQ(evidence.sentences[4].start, (Position{12, 4}));

    std::string letter = Fixture("letter.html");
    lexoma::Evidence html = lexoma::explain(letter, Markup::Html);
    // An assertion that ends the test, because the checks below index up to element 2.
    ASSERT_GE(html.sentences.size(), 3u);
    // Column 5 leaves four bytes before the first word, the length of a tag such as <h1>; column 4
    // leaves three, as <p> does.
    EXPECT_EQ(html.sentences[0].start, (Position{15, 5}));
    EXPECT_EQ(html.sentences[1].start, (Position{16, 4}));
    EXPECT_EQ(html.sentences[2].start, (Position{17, 4}));
}

TEST(MarkupChoice, ByExtension) {
    struct Row {
        const char* path;
        Markup markup;
    };
    // Case does not matter, and only the last extension of the file name counts: "notes.md.txt" is
    // text, and so is "docs.md/chapter", whose dot belongs to the directory. A name that is
    // nothing but ".md" has no extension, and "notes.mdx" shows that a longer extension does not
    // match by its beginning.
    const Row rows[] = {{"notes.md", Markup::Markdown},    {"dir/NOTES.MARKDOWN", Markup::Markdown},
                        {"a.mdown", Markup::Markdown},     {"page.html", Markup::Html},
                        {"PAGE.HTM", Markup::Html},        {"book.xhtml", Markup::Html},
                        {"notes.txt", Markup::Text},       {"README", Markup::Text},
                        {"docs.md/chapter", Markup::Text}, {".md", Markup::Text},
                        {"notes.md.txt", Markup::Text},    {"notes.mdx", Markup::Text}};
    for (const Row& row : rows) {
        EXPECT_EQ(lexoma::markup_of_path(row.path), row.markup) << row.path;
        // The path decides only under Auto. A markup asked for by name wins over it, so even
        // "notes.txt" resolves to Html in the next check.
        EXPECT_EQ(lexoma::resolve_markup(Markup::Auto, row.path), row.markup) << row.path;
        EXPECT_EQ(lexoma::resolve_markup(Markup::Html, row.path), Markup::Html) << row.path;
    }
    EXPECT_EQ(lexoma::resolve_markup(Markup::Auto, ""), Markup::Text);
    for (const char* name : {"text", "markdown", "html", "auto"}) {
        Markup markup;
        // The variable has no value until the call succeeds, so a failure must end the test before
        // it is read.
        ASSERT_TRUE(lexoma::markup_from_name(name, markup)) << name;
        EXPECT_EQ(lexoma::markup_name(markup), name);
    }
    Markup markup;
    // Names and extensions are separate sets: "md" chooses Markdown at the end of a path but is
    // not a name for it.
    EXPECT_FALSE(lexoma::markup_from_name("md", markup));
}

TEST(MarkupFiles, ReadByTheirNameOrAsAsked) {
    scratch::Directory dir;
    std::string guide = Fixture("guide.md");
    // The same bytes are stored under two names, so a difference in the counts can only come from
    // the name or the markup asked for.
    dir.WriteFile("guide.md", guide);
    dir.WriteFile("guide.txt", guide);
    std::string path = dir.Join("guide.md");
    std::string renamed = dir.Join("guide.txt");
    auto words = [](const lexoma::Formulas& f) { return f.counts.words; };
    long long markdown = words(lexoma::formulas(guide, Markup::Markdown));
    EXPECT_EQ(words(lexoma::formulas_file(path, Markup::Auto)), markdown);
    EXPECT_EQ(words(lexoma::formulas_file(renamed, Markup::Markdown)), markdown);
    // The text count is known to differ from the Markdown one: CountAsTheirPlainTwins requires the
    // guide to gain more than 20 words when read as text. A file read in the wrong way therefore
    // cannot pass by chance.
    EXPECT_EQ(words(lexoma::formulas_file(renamed, Markup::Auto)), words(lexoma::formulas(guide)));
    EXPECT_EQ(words(lexoma::formulas_file(path, Markup::Text)), words(lexoma::formulas(guide)));
    EXPECT_EQ(lexoma::rate_file_all(path, Markup::Auto)[1].counts.word_total,
              lexoma::rate_all(guide, Markup::Markdown)[1].counts.word_total);
    EXPECT_EQ(lexoma::rate_file(path, lexoma::Scale::Negativity, Markup::Auto).score,
              lexoma::rate(guide, lexoma::Scale::Negativity, Markup::Markdown).score);
    lexoma::DocumentRating document = lexoma::rate_file_samples(path, Markup::Auto, {});
    // The same start that explain gives for the guide's first sentence, so reading from a file
    // keeps positions in the source as well.
    EXPECT_EQ(document.samples.front().start, (Position{6, 3}));
}

TEST(MarkupFiles, AFileThatCannotBeReadIsAnError) {
    scratch::Directory dir;
    std::string missing = dir.Join("missing.md");
    lexoma::Rating rating = lexoma::rate_file(missing, lexoma::Scale::ReadingEase, Markup::Auto);
    EXPECT_EQ(rating.outcome, lexoma::Outcome::Error);
    // The message names the file without its directory, although the full path was passed.
    EXPECT_EQ(rating.message, "File missing.md Not Found!");
    // The path is the directory itself, which exists but cannot be read as a file.
    EXPECT_EQ(lexoma::rate_file_all(dir.path, Markup::Html)[2].outcome, lexoma::Outcome::Error);
    lexoma::DocumentRating document = lexoma::rate_file_samples(missing, Markup::Markdown, {});
    // A document that fails still has one sample, which carries the error in its ratings. The
    // assertion guards the index that follows.
    ASSERT_EQ(document.samples.size(), 1u);
    EXPECT_EQ(document.samples[0].ratings[1].message, "File missing.md Not Found!");
    lexoma::Formulas formulas = lexoma::formulas_file(missing, Markup::Markdown);
    EXPECT_EQ(formulas.outcome, lexoma::Outcome::Error);
    // The system's error number is kept beside the outcome, so a caller can tell a missing file
    // from other failures.
    EXPECT_EQ(formulas.error_code, ENOENT);
}
// Every sample with its evidence, and the formulas, as JSON.
std::string DocumentJson(const std::string& document, Markup markup) {
    lexoma::DocumentRating rating =
        lexoma::rate_samples(document, markup, {lexoma::Sampling::All, true, true});
    // The pieces are appended one after another with no separator added here, as the result is
    // only compared with another string built the same way.
    std::string out;
    for (const lexoma::Sample& sample : rating.samples) {
        lexoma::append_json(out, sample, lexoma::Scale::Negativity, true);
    }
    lexoma::append_json(out, rating.formulas);
    return out;
}

// The expected strings are made on one thread before any worker starts. After that the workers
// only read the shared vectors, and the atomic counter is the one thing they write in common.
TEST(MarkupThreads, EightThreadsReadAsOne) {
    std::vector<std::string> documents;
    std::vector<std::string> expected;
    for (const Twin& twin : Twins) {
        documents.push_back(Fixture(twin.document));
        expected.push_back(DocumentJson(documents.back(), twin.markup));
    }
    std::atomic<int> mismatches{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        // The thread number is captured by value because the loop changes it while workers run.
        // Everything else is captured by reference and stays alive until the joins below.
        workers.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                // Neighbouring threads start on different documents and each thread alternates
                // between them: with two documents, thread 0 takes 0, 1, 0 and thread 1 takes 1,
                // 0, 1. The 8 x 50 = 400 readings thus fall evenly, 200 on each.
                size_t i = static_cast<size_t>(round + t) % documents.size();
                if (DocumentJson(documents[i], Twins[i].markup) != expected[i]) {
                    ++mismatches;
                }
            }
        });
    }
    // All workers must be joined before the counter is judged, and destroying a thread that is
    // still joinable would end the program.
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
}
} // namespace
