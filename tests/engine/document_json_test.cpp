// The JSON of samples, their evidence, a document's figures and the formulas:
// what lexoma-score, the Python module and the web server all print.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "lexoma/json.h"
#include "lexoma/lexoma.h"
#include "support/repeat.h"

namespace {
using lexoma::Scale;
using nlohmann::json;

// A personal word, a question, a negative word that counts twice, then
// plain sentences to make up the sample.
const std::string Text =
    "You saw it?\nNever.\n" + Repeat("the cat sat on a mat and it was good.\n", 10);

// The text comes to 3 + 1 + 10 x 10 = 104 words in 12 sentences. It stands at 94 words before the
// last plain line, so that line completes the one sample and leaves nothing over for a second.
// Changing the number of repeats would change the sample count that the tests on this text rely
// on.
TEST(DocumentJson, SampleCarriesItsPlaceAndEvidenceForEachScale) {
    lexoma::DocumentRating document = lexoma::rate_samples(Text, {lexoma::Sampling::All, true});
    ASSERT_EQ(document.samples.size(), 1u);
    const lexoma::Sample& sample = document.samples[0];

    // The object is added to the end of the string it is given, so the string starts empty here
    // for the check of its first characters to hold.
    std::string line;
    lexoma::append_json(line, sample, Scale::HumanInterest, true, "a.txt");
    json object = json::parse(line);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the line begins with the prefix. It is done on the raw text because the parsed object keeps
    // its members sorted by name and would not show the order they were printed in.
    EXPECT_EQ(line.rfind("{\"file\":\"a.txt\",\"sample\":1,\"line\":1,\"column\":1,"
                         "\"scale\":\"human-interest\",\"outcome\":\"report\",",
                         0),
              0u)
        << line;
    // Every figure of the evidence adds up to the object's own counts.
    int words = 0;
    int personal = 0;
    // The sentences are added up independently of the totals, so a sentence lost or listed twice
    // in the evidence shows as a difference from the object's own counts.
    for (const json& sentence : object.at("sentences")) {
        words += sentence.at("words").get<int>();
        personal += sentence.at("personal").get<bool>() ? 1 : 0;
        // Each sentence carries only the mark of the scale asked for: "personal" on human
        // interest, "negative" on negativity.
        EXPECT_FALSE(sentence.contains("negative"));
    }
    // Both sides should come to 104 here, the sentence that completes the sample included.
    EXPECT_EQ(words, object.at("WordTotal").get<int>());
    EXPECT_EQ(object.at("sentences").size(), object.at("SentenceTotal").get<size_t>());
    // Only "You saw it?" is marked. It has both a listed word and a question mark, yet counts as
    // one personal sentence.
    EXPECT_EQ(personal, object.at("PersonalSentenceTotal").get<int>());
    // Line, column and sentence all count from 1, and the array is compared whole, so a second
    // entry or an extra member would fail.
    EXPECT_EQ(object.at("personal_words"),
              json::parse(R"([{"word":"You","line":1,"column":1,"sentence":1,"matches":1}])"));
    EXPECT_FALSE(object.contains("negative_words"));

    // This form takes no file name, so the object has no "file" member at all, rather than an
    // empty one.
    json negativity = json::parse(lexoma::to_json(sample, Scale::Negativity, true));
    EXPECT_FALSE(negativity.contains("file"));
    // One occurrence of "Never" adds two to the total. The list below still has a single entry for
    // it, with "matches" giving the two, so the total is the sum of the matches and not the length
    // of the list.
    EXPECT_EQ(negativity.at("NegativeWordTotal").get<int>(), 2);
    EXPECT_EQ(negativity.at("negative_words"),
              json::parse(R"([{"word":"Never","line":2,"column":1,"sentence":2,"matches":2}])"));
    // The array counts from 0 while the "sentence" member counts from 1: index 1 is the sentence
    // that the entry above calls 2.
    EXPECT_EQ(negativity.at("sentences")[1].at("negative"), true);

    // Without evidence the object is the rating's, after the sample's place.
    std::string plain = lexoma::to_json(sample, Scale::ReadingEase, false);
    // The rating's own object loses its opening brace through substr(1) and is joined on after the
    // place. Comparing the text rather than parsed objects also fixes the order of the members.
    // The first rating is the one for reading ease.
    EXPECT_EQ(plain, "{\"sample\":1,\"line\":1,\"column\":1," +
                         lexoma::to_json(sample.ratings[0]).substr(1));
}

// The objects of a sample with its evidence, whole, on each scale: a member
// renamed, left out or added shows here. The fixture is checked by hand:
// "You saw it?" holds the personal word (3 words, 3 syllables), "Never." the
// negative word that counts twice (2 syllables), "A wonderful afternoon." the
// two long words (7 syllables); lines of 20 one-syllable words complete the
// sample, the last bringing its words but no syllables (3 + 2 + 7 + 4 x 20 =
// 92 raw syllables).
TEST(DocumentJson, TheEvidenceObjectsWhole) {
    // The words come to 3 + 1 + 3 + 5 x 20 = 107. After four of the long lines there are 87, so
    // the fifth is needed to complete the sample, and the text ends with it. Columns are counted
    // in the line: "wonderful" starts at 3 and, nine letters and a space later, "afternoon." at
    // 13.
    const std::string text = "You saw it?\nNever.\nA wonderful afternoon.\n" +
                             Repeat("the cat sat on a mat and it was good the dog ran to the "
                                    "cat and it was sad.\n",
                                    5);
    lexoma::DocumentRating document = lexoma::rate_samples(text, {lexoma::Sampling::All, true});
    ASSERT_EQ(document.samples.size(), 1u);
    // The three objects share the text but not all their figures. A listed-word count is filled in
    // only on its own scale and is 0 on the others, where its percentages still read 1. The scores
    // follow suit: positivity is 90 without the negative words and 78 with them. Of the
    // percentages, 1 sentence in 8 is 12.5, shown as 13, and 2 words in 107 are about 1.9, shown
    // as 2. The sentences' syllables add up to raw_syllable_total, not to SyllableTotal.
    const std::pair<Scale, const char*> cases[] = {
        {Scale::ReadingEase, R"({
    "sample":1,"line":1,"column":1,"scale":"reading-ease","outcome":"report",
    "title":" Rudolf Flesh Reading Ease","score":86,"category":"Easy",
    "label":"Pulp Magazine Level","bar":44,
    "remarks":[
     "   The 100 word sample contained 8 sentences and 110 syllables, ",
     "averaging 13 words per sentence.  It is rated Easy in an eight ",
     "element range from Very Easy to Ultra Difficult.  It falls into the ",
     "category of material written at the Pulp Magazine Level.  To ",
     "target an audience of greater sophistication, compound sentences ",
     "and use complex words with more syllables."],
    "WordTotal":107,"SentenceTotal":8,"SyllableTotal":110,"RawWordTotal":107,
    "PersonalWordTotal":0,"PersonalSentenceTotal":0,"NegativeWordTotal":0,
    "NegativeSentenceTotal":0,"WordsPerSentence":13,"PersonalWordPercent":1,
    "PersonalSentencePercent":1,"NegativeWordPercent":1,"NegativeSentencePercent":1,
    "ReadingEaseScore":86,"HumanInterestScore":10,"PositivityScore":90,
    "raw_syllable_total":92,
    "sentences":[
     {"line":1,"column":1,"words":3,"syllables":3,"tail_estimated":false,"tail_words":0},
     {"line":2,"column":1,"words":1,"syllables":2,"tail_estimated":false,"tail_words":0},
     {"line":3,"column":1,"words":3,"syllables":7,"tail_estimated":false,"tail_words":0},
     {"line":4,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0},
     {"line":5,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0},
     {"line":6,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0},
     {"line":7,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0},
     {"line":8,"column":1,"words":20,"syllables":0,"tail_estimated":false,"tail_words":0}],
    "long_words":[
     {"word":"wonderful","line":3,"column":3,"sentence":3,"syllables":3},
     {"word":"afternoon.","line":3,"column":13,"sentence":3,"syllables":3}]})"},
        {Scale::HumanInterest, R"({
    "sample":1,"line":1,"column":1,"scale":"human-interest","outcome":"report",
    "title":" Rudolf Flesh Human Interest","score":10,"category":"Dull",
    "label":"Scientific Level","bar":6,
    "remarks":[
     "  The 100 word sample contained 1 personal word and 1 personal ",
     "sentence.  It is rated Dull in a five element range from Dull to ",
     "Dramatic.  It falls into the category of material written at the ",
     "Scientific Level.  To increase reader interest, use more first, ",
     "second, and third person pronouns, and more quotes, questions, and ",
     "exclamations."],
    "WordTotal":107,"SentenceTotal":8,"SyllableTotal":110,"RawWordTotal":107,
    "PersonalWordTotal":1,"PersonalSentenceTotal":1,"NegativeWordTotal":0,
    "NegativeSentenceTotal":0,"WordsPerSentence":13,"PersonalWordPercent":1,
    "PersonalSentencePercent":13,"NegativeWordPercent":1,"NegativeSentencePercent":1,
    "ReadingEaseScore":86,"HumanInterestScore":10,"PositivityScore":90,
    "raw_syllable_total":92,
    "sentences":[
     {"line":1,"column":1,"words":3,"syllables":3,"tail_estimated":false,"tail_words":0,"personal":true},
     {"line":2,"column":1,"words":1,"syllables":2,"tail_estimated":false,"tail_words":0,"personal":false},
     {"line":3,"column":1,"words":3,"syllables":7,"tail_estimated":false,"tail_words":0,"personal":false},
     {"line":4,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"personal":false},
     {"line":5,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"personal":false},
     {"line":6,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"personal":false},
     {"line":7,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"personal":false},
     {"line":8,"column":1,"words":20,"syllables":0,"tail_estimated":false,"tail_words":0,"personal":false}],
    "personal_words":[
     {"word":"You","line":1,"column":1,"sentence":1,"matches":1}]})"},
        {Scale::Negativity, R"({
    "sample":1,"line":1,"column":1,"scale":"negativity","outcome":"report",
    "title":" Approximate Negativity","score":78,"category":"Affirmative",
    "label":"Mostly Positive","bar":40,
    "remarks":[
     "  The 100 word sample contained 2 negative words and 1 negative ",
     "sentence.  It is rated Affirmative in a five element range from ",
     "Negative to Affirmative.  It would probably be viewed as Mostly ",
     "Positive by an average audience.  This is at or above the 65 % ",
     "range of positivity, and is probably agreeable to the average ",
     "reader."],
    "WordTotal":107,"SentenceTotal":8,"SyllableTotal":110,"RawWordTotal":107,
    "PersonalWordTotal":0,"PersonalSentenceTotal":0,"NegativeWordTotal":2,
    "NegativeSentenceTotal":1,"WordsPerSentence":13,"PersonalWordPercent":1,
    "PersonalSentencePercent":1,"NegativeWordPercent":2,"NegativeSentencePercent":13,
    "ReadingEaseScore":86,"HumanInterestScore":10,"PositivityScore":78,
    "raw_syllable_total":92,
    "sentences":[
     {"line":1,"column":1,"words":3,"syllables":3,"tail_estimated":false,"tail_words":0,"negative":false},
     {"line":2,"column":1,"words":1,"syllables":2,"tail_estimated":false,"tail_words":0,"negative":true},
     {"line":3,"column":1,"words":3,"syllables":7,"tail_estimated":false,"tail_words":0,"negative":false},
     {"line":4,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"negative":false},
     {"line":5,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"negative":false},
     {"line":6,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"negative":false},
     {"line":7,"column":1,"words":20,"syllables":20,"tail_estimated":false,"tail_words":0,"negative":false},
     {"line":8,"column":1,"words":20,"syllables":0,"tail_estimated":false,"tail_words":0,"negative":false}],
    "negative_words":[
     {"word":"Never","line":2,"column":1,"sentence":2,"matches":2}]})"},

    };
    for (const auto& [scale, expected] : cases) {
        // Both sides are parsed, so the spacing and member order of the literals above do not
        // matter. The order of array elements still does, as do the exact strings of the remarks,
        // with their leading and trailing spaces.
        EXPECT_EQ(json::parse(lexoma::to_json(document.samples[0], scale, true)),
                  json::parse(expected))
            << lexoma::scale_name(scale);
    }
}

TEST(DocumentJson, DocumentFiguresAreNullWithoutARatedSample) {
    // With a single rated sample the document's score, lowest and highest are all that sample's
    // score, which lets the expected text be built from the sample itself.
    lexoma::DocumentRating rated = lexoma::rate_samples(Text);
    EXPECT_EQ(lexoma::to_json(rated.scores[0]),
              "{\"scale\":\"reading-ease\",\"document\":{\"samples\":1,\"refused\":0,\"score\":" +
                  std::to_string(rated.samples[0].ratings[0].score) + ",\"category\":\"" +
                  rated.scores[0].category + "\",\"label\":\"" + rated.scores[0].label +
                  "\",\"lowest\":" + std::to_string(rated.samples[0].ratings[0].score) +
                  ",\"highest\":" + std::to_string(rated.samples[0].ratings[0].score) + "}}");
    std::string line;
    // One word gives no rated sample and one refused. The document's scores are there all the
    // same, in the order of the scales, so index 2 is negativity.
    lexoma::append_json(line, lexoma::rate_samples("Short.").scores[2], "b.txt");
    // The counts stay numbers while everything drawn from rated samples turns to null. A score of
    // 0 would read as a real result.
    EXPECT_EQ(line, "{\"file\":\"b.txt\",\"scale\":\"negativity\",\"document\":{\"samples\":0,"
                    "\"refused\":1,\"score\":null,\"category\":null,\"label\":null,"
                    "\"lowest\":null,\"highest\":null}}");
}

TEST(DocumentJson, FormulasWithTheirCounts) {
    // 11 words, 2 sentences, 11 syllables, 28 letters (worked out in the
    // formulas' tests): the reading ease 116.6525 reads back within a
    // rounding of the double.
    json object =
        json::parse(lexoma::to_json(lexoma::formulas("The cat sat on the mat. A dog ran to it.")));
    EXPECT_EQ(object.at("outcome"), "report");
    EXPECT_NEAR(object.at("formulas").at("flesch_reading_ease").get<double>(), 116.6525, 1e-9);
    // The count guards the set of formulas: one added or dropped fails here even though only some
    // of the values are checked.
    EXPECT_EQ(object.at("formulas").size(), 10u);
    // 11 words over 2 sentences is 5.5, and no word is over six letters, so the long-word share
    // adds nothing.
    EXPECT_NEAR(object.at("formulas").at("lix").get<double>(), 5.5, 1e-9);
    // Eleven easy words at one point each over 2 sentences give 5.5; being low, that is halved and
    // lessened by one: 2.75 - 1 = 1.75.
    EXPECT_NEAR(object.at("formulas").at("linsear_write").get<double>(), 1.75, 1e-9);
    EXPECT_NEAR(object.at("formulas").at("consensus_grade").get<double>(), 0.1, 1e-9);
    // 660 is 11 words times 60 seconds, divided by 238 words a minute. The decimal point in 660.0
    // keeps the division from being cut to a whole number.
    EXPECT_NEAR(object.at("formulas").at("reading_time_seconds").get<double>(), 660.0 / 238, 1e-9);
    EXPECT_EQ(object.at("counts"), json::parse(R"({"words":11,"sentences":2,"syllables":11,
        "letters":28,"polysyllables":0,"complex_words":0,"words_over_six_letters":0})"));

    // An empty text still gives a complete object: the outcome and a message say why, "formulas"
    // is null as a whole, and "counts" stays an object of zeros, so a caller can read the counts
    // without testing the outcome first.
    std::string refused;
    lexoma::append_json(refused, lexoma::formulas(""), "c.txt");
    // The raw text is compared, so this also fixes the member order, with the file name first, and
    // that "message" comes between the outcome and the formulas.
    EXPECT_EQ(refused, "{\"file\":\"c.txt\",\"outcome\":\"too-few-words\",\"message\":\"No "
                       "sentence to measure.\",\"formulas\":null,\"counts\":{\"words\":0,"
                       "\"sentences\":0,\"syllables\":0,\"letters\":0,\"polysyllables\":0,"
                       "\"complex_words\":0,\"words_over_six_letters\":0}}");
}

} // namespace
