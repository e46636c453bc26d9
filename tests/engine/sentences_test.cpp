// The formulas' sentence segmenter: each case a text and the sentences it
// holds, as the public sentences() gives them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexoma/counting.h"
#include "support/repeat.h"

namespace {

// One row of the table that TableOfCases walks. A row stands on its own: its text is segmented
// from the first byte, so rows can be added, moved or dropped without touching the others.
struct SentenceCase {
    // Printed when the row fails, so it should say which rule the text is about.
    const char* name;
    // The bytes handed over as they stand, line ends and stray bytes included. The literals are
    // read up to their first zero byte, so a text holding one would need its length given.
    std::string text;
    // The sentences in the order of the text, closing quotes and brackets included, the white
    // space around them and list markers left out. An empty list means that the text holds no
    // sentence at all.
    std::vector<std::string> want;
};

// Turns the ranges of sentences() back into text. A range is counted in bytes and its end lies one
// past the last byte, so end - begin is the length: 2 to 8 gives six bytes. Each piece is copied
// into a string of its own, so the result does not depend on the text staying alive.
std::vector<std::string> SentenceTexts(std::string_view text) {
    std::vector<std::string> texts;
    for (const lexoma::Sentence& sentence : lexoma::sentences(text)) {
        texts.emplace_back(text.substr(sentence.begin, sentence.end - sentence.begin));
    }
    return texts;
}

// Built on the first call and shared from then on, which is why it is handed out by const
// reference.
const std::vector<SentenceCase>& Cases() {
    // A \x escape takes in as many hex digits as follow it. "\x9CHe" works because H is no hex
    // digit; a text going on with a digit or a letter from a to f would have to be split into two
    // literals after the escape.
    static const std::vector<SentenceCase> cases = {
        // Where sentences end.
        {"stops", "The dog ran. It was fast.", {"The dog ran.", "It was fast."}},
        {"question and exclamation",
         "Is it late? Yes! Go home.",
         {"Is it late?", "Yes!", "Go home."}},
        {"runs of marks", "Really?! No!! Fine...", {"Really?!", "No!!", "Fine..."}},
        {"lower case after a stop", "It rained. then it froze.", {"It rained.", "then it froze."}},
        {"a number opens one",
         "It cost a lot. 12 people paid.",
         {"It cost a lot.", "12 people paid."}},
        {"the end of the text", "no stop at all", {"no stop at all"}},
        {"a blank line", "A title\n\nThe body starts here", {"A title", "The body starts here"}},
        {"a blank line of spaces", "One line\n \t \r\nAnother line", {"One line", "Another line"}},
        {"one line end is no end", "The cat\nsat down.", {"The cat\nsat down."}},
        {"white space trimmed", "  \n  Hello there.   \n\n", {"Hello there."}},
        // Titles, references and Latin, which a word always follows.
        {"titles",
         "Mr. and Mrs. Lee met Dr. Roe and Prof. Kay.",
         {"Mr. and Mrs. Lee met Dr. Roe and Prof. Kay."}},
        {"a saint", "They went to St. Paul today.", {"They went to St. Paul today."}},
        {"numbers and figures", "See No. 4 and Fig. 2 on p. 9.", {"See No. 4 and Fig. 2 on p. 9."}},
        {"e.g. and i.e.",
         "Some fruit, e.g. Apples, i.e. Red ones.",
         {"Some fruit, e.g. Apples, i.e. Red ones."}},
        {"versus", "It was Kent vs. Essex again.", {"It was Kent vs. Essex again."}},
        {"no in lower case is a word", "I said no. She left.", {"I said no.", "She left."}},
        // Abbreviations that may close a sentence.
        {"etc. inside", "Pens, ink, etc. were sold.", {"Pens, ink, etc. were sold."}},
        {"etc. at an end", "Pens, ink, etc. The shop shut.", {"Pens, ink, etc.", "The shop shut."}},
        {"a company",
         "Acme Inc. Sales rose. Zed Co. It fell.",
         {"Acme Inc. Sales rose.", "Zed Co.", "It fell."}},
        {"time of day",
         "At 9 a.m. we ate. We left at 5 p.m. Then we slept.",
         {"At 9 a.m. we ate.", "We left at 5 p.m.", "Then we slept."}},
        {"initials",
         "J. R. Smith wrote it. A. B. Cole read it.",
         {"J. R. Smith wrote it.", "A. B. Cole read it."}},
        {"acronym inside",
         "The U.S. Army and the T.V. Set stayed.",
         {"The U.S. Army and the T.V. Set stayed."}},
        {"acronym at an end",
         "It grew in the U.S. The next year fell.",
         {"It grew in the U.S.", "The next year fell."}},
        {"degree", "She has a Ph.D. in law.", {"She has a Ph.D. in law."}},
        {"et al.",
         "Smith et al. found it. They were right.",
         {"Smith et al. found it.", "They were right."}},
        // Stops inside a token.
        {"decimals",
         "Prices rose 3.5 percent. Wages fell.",
         {"Prices rose 3.5 percent.", "Wages fell."}},
        {"versions", "Use v2.0 or 1.2.3 now.", {"Use v2.0 or 1.2.3 now."}},
        {"phone numbers", "Call 555.123.4567 today.", {"Call 555.123.4567 today."}},
        {"addresses",
         "Mail ann.lee@mail.example.org or see www.example.com/a.b now.",
         {"Mail ann.lee@mail.example.org or see www.example.com/a.b now."}},
        {"an address at an end",
         "Visit example.com. It works.",
         {"Visit example.com.", "It works."}},
        // Ellipses.
        {"ellipsis inside", "We waited... and waited.", {"We waited... and waited."}},
        {"ellipsis at an end", "We waited... Nobody came.", {"We waited...", "Nobody came."}},
        {"spaced ellipsis", "He said . . . nothing. Odd.", {"He said . . . nothing.", "Odd."}},
        // Quotes and brackets stay with their sentence.
        {"closing quote", "\"He left.\" She said so.", {"\"He left.\"", "She said so."}},
        {"question in quotes",
         "\"Why?\" he asked. \"Now!\" She ran.",
         {"\"Why?\" he asked.", "\"Now!\"", "She ran."}},
        {"closing bracket", "We met (at noon.) Then left.", {"We met (at noon.)", "Then left."}},
        {"opening quote after", "It ended. \"Good,\" I said.", {"It ended.", "\"Good,\" I said."}},
        {"single quotes", "'Stop.' It stopped.", {"'Stop.'", "It stopped."}},
        // Marks that end no sentence.
        {"colon and semicolon",
         "Bring this: a pen; a cup. Done.",
         {"Bring this: a pen; a cup.", "Done."}},
        {"spaced double dash", "He came -- late -- and sat.", {"He came -- late -- and sat."}},
        // List items are sentences of their own, their markers left out.
        {"numbered items",
         "Steps:\n1. Mix the flour\n2. Add water\n10) Bake it",
         {"Steps:", "Mix the flour", "Add water", "Bake it"}},
        {"lettered items",
         "a. red\nb) blue\n(c) green\n(4) grey",
         {"red", "blue", "green", "grey"}},
        {"bullets", "- one thing\n* another thing", {"one thing", "another thing"}},
        {"an item of two sentences", "1. Mix it. Then bake it.", {"Mix it.", "Then bake it."}},
        {"a dash inside a line is no bullet", "Now - or never", {"Now - or never"}},
        {"a long number opens no item", "2024. A good year.", {"2024.", "A good year."}},
        // Marks alone hold no sentence.
        {"marks alone", "Yes. ... !! Ok.", {"Yes.", "Ok."}},
        {"nothing but marks", "... -- !", {}},
        // UTF-8 marks read as their ASCII.
        {"curly quotes",
         "\xE2\x80\x9CHe left.\xE2\x80\x9D She stayed.",
         {"\xE2\x80\x9CHe left.\xE2\x80\x9D", "She stayed."}},
        {"ellipsis character",
         "Well\xE2\x80\xA6 Maybe. Or\xE2\x80\xA6 not.",
         {"Well\xE2\x80\xA6", "Maybe.", "Or\xE2\x80\xA6 not."}},
        {"em dash and accents",
         "Caf\xC3\xA9 \xE2\x80\x94 closed. Open.",
         {"Caf\xC3\xA9 \xE2\x80\x94 closed.", "Open."}},
        {"no-break space", "It ended.\xC2\xA0Then more.", {"It ended.", "Then more."}},
        // Bytes the engine does not decode stay in their sentence.
        {"stray bytes", "Odd \xFF\xFE bytes. Fine.", {"Odd \xFF\xFE bytes.", "Fine."}},
        // The text ends at a Ctrl-Z.
        {"ctrl-z", "Read this.\x1A Not this.", {"Read this."}},
    };
    return cases;
}

TEST(Sentences, TableOfCases) {
    for (const SentenceCase& c : Cases()) {
        // Compares whole lists, so a sentence too many, one missing or a stop put on the wrong
        // side fails alike. EXPECT lets the rows after a failure run too.
        EXPECT_EQ(SentenceTexts(c.text), c.want) << c.name;
    }
}

// Checks the raw offsets and positions that SentenceTexts throws away. Offsets count from 0 over
// the whole text, while lines and columns count from 1.
TEST(Sentences, RangesAndStartPositions) {
    // Columns count bytes: the two bytes of the accent put "Next" at 8.
    std::string text = "  Caf\xC3\xA9.\nNext one.\n\n  1. Last";
    std::vector<lexoma::Sentence> found = lexoma::sentences(text);
    // ASSERT, because the lines below index three elements and must not run on a shorter list.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].begin, 2u);
    // Two spaces, "Caf", two bytes of accent and the full stop fill bytes 0 to 7, so the sentence
    // ends at 8, where the line end stands. That line end belongs to no sentence, and "Next"
    // begins at 9.
    EXPECT_EQ(found[0].end, 8u);
    EXPECT_EQ(found[0].start.line, 1);
    EXPECT_EQ(found[0].start.column, 3);
    EXPECT_EQ(found[1].begin, 9u);
    EXPECT_EQ(found[1].start.line, 2);
    EXPECT_EQ(found[1].start.column, 1);
    // The third line is empty and the fourth starts at byte 20. Two spaces and the marker "1. "
    // take five bytes, so "Last" begins at 25, in column 25 - 20 + 1 = 6: the position is that of
    // the first word, not of the marker.
    EXPECT_EQ(found[2].begin, 25u);
    EXPECT_EQ(found[2].end, 29u);
    EXPECT_EQ(found[2].start.line, 4);
    EXPECT_EQ(found[2].start.column, 6);
}

// A paragraph that never ends is cut rather than held whole: its finished
// sentences come out as they would anyway, and a run of words without any
// stop is cut at a space into sentences of whole words.
TEST(Sentences, AnEndlessParagraphIsCutBetweenWords) {
    // 20000 sentences of 13 bytes, the space included, make 260000 bytes in a single paragraph. A
    // cut that fell inside a sentence and split it would raise the count above 20000, and one that
    // lost text could lower it.
    std::string stops = Repeat("The cat sat. ", 20000);
    EXPECT_EQ(lexoma::sentences(stops).size(), 20000u);

    // 500000 bytes without a stop or a blank line, so only the cutting can end a sentence before
    // the text does.
    std::string endless = Repeat("word ", 100000);
    std::vector<lexoma::Sentence> found = lexoma::sentences(endless);
    // More than one sentence proves that a cut took place. With a single one the checks in the
    // loop would say nothing about cutting.
    ASSERT_GT(found.size(), 1u);
    size_t words = 0;
    for (const lexoma::Sentence& sentence : found) {
        std::string_view text =
            std::string_view(endless).substr(sentence.begin, sentence.end - sentence.begin);
        // Together with the next check this pins both edges: a cut inside a word, or a space left
        // at either end, would show here.
        EXPECT_EQ(text.substr(0, 4), "word");
        EXPECT_EQ(text.substr(text.size() - 4), "word");
        // A sentence of n words is 4n letters and n - 1 spaces, 5n - 1 bytes, so adding one and
        // dividing by 5 gives n: "word word" has 9 bytes, and 10 / 5 = 2.
        words += (text.size() + 1) / 5;
    }
    // The sum shows that no word is lost or taken twice where one sentence stops and the next
    // begins.
    EXPECT_EQ(words, 100000u);
}

} // namespace
