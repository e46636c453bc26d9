// The JSON of samples, their evidence, a document's figures and the formulas:
// what lexoma-score, the Python module and the web server all print.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

TEST(DocumentJson, SampleCarriesItsPlaceAndEvidenceForEachScale) {
    lexoma::DocumentRating document = lexoma::rate_samples(Text, {lexoma::Sampling::All, true});
    ASSERT_EQ(document.samples.size(), 1u);
    const lexoma::Sample& sample = document.samples[0];

    std::string line;
    lexoma::append_json(line, sample, Scale::HumanInterest, true, "a.txt");
    json object = json::parse(line);
    EXPECT_EQ(line.rfind("{\"file\":\"a.txt\",\"sample\":1,\"line\":1,\"column\":1,"
                         "\"scale\":\"human-interest\",\"outcome\":\"report\",",
                         0),
              0u)
        << line;
    // Every figure of the evidence adds up to the object's own counts.
    int words = 0;
    int personal = 0;
    for (const json& sentence : object.at("sentences")) {
        words += sentence.at("words").get<int>();
        personal += sentence.at("personal").get<bool>() ? 1 : 0;
        EXPECT_FALSE(sentence.contains("negative"));
    }
    EXPECT_EQ(words, object.at("WordTotal").get<int>());
    EXPECT_EQ(object.at("sentences").size(), object.at("SentenceTotal").get<size_t>());
    EXPECT_EQ(personal, object.at("PersonalSentenceTotal").get<int>());
    EXPECT_EQ(object.at("personal_words"),
              json::parse(R"([{"word":"You","line":1,"column":1,"sentence":1,"matches":1}])"));
    EXPECT_FALSE(object.contains("negative_words"));

    json negativity = json::parse(lexoma::to_json(sample, Scale::Negativity, true));
    EXPECT_FALSE(negativity.contains("file"));
    EXPECT_EQ(negativity.at("NegativeWordTotal").get<int>(), 2);
    EXPECT_EQ(negativity.at("negative_words"),
              json::parse(R"([{"word":"Never","line":2,"column":1,"sentence":2,"matches":2}])"));
    EXPECT_EQ(negativity.at("sentences")[1].at("negative"), true);

    // Without evidence the object is the rating's, after the sample's place.
    std::string plain = lexoma::to_json(sample, Scale::ReadingEase, false);
    EXPECT_EQ(plain, "{\"sample\":1,\"line\":1,\"column\":1," +
                         lexoma::to_json(sample.ratings[0]).substr(1));
}

TEST(DocumentJson, DocumentFiguresAreNullWithoutARatedSample) {
    lexoma::DocumentRating rated = lexoma::rate_samples(Text);
    EXPECT_EQ(lexoma::to_json(rated.scores[0]),
              "{\"scale\":\"reading-ease\",\"document\":{\"samples\":1,\"refused\":0,\"score\":" +
                  std::to_string(rated.samples[0].ratings[0].score) + ",\"category\":\"" +
                  rated.scores[0].category + "\",\"label\":\"" + rated.scores[0].label +
                  "\",\"lowest\":" + std::to_string(rated.samples[0].ratings[0].score) +
                  ",\"highest\":" + std::to_string(rated.samples[0].ratings[0].score) + "}}");
    std::string line;
    lexoma::append_json(line, lexoma::rate_samples("Short.").scores[2], "b.txt");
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
    EXPECT_EQ(object.at("formulas").size(), 10u);
    EXPECT_NEAR(object.at("formulas").at("lix").get<double>(), 5.5, 1e-9);
    EXPECT_NEAR(object.at("formulas").at("linsear_write").get<double>(), 1.75, 1e-9);
    EXPECT_NEAR(object.at("formulas").at("consensus_grade").get<double>(), 0.1, 1e-9);
    EXPECT_NEAR(object.at("formulas").at("reading_time_seconds").get<double>(), 660.0 / 238, 1e-9);
    EXPECT_EQ(object.at("counts"), json::parse(R"({"words":11,"sentences":2,"syllables":11,
        "letters":28,"polysyllables":0,"complex_words":0,"words_over_six_letters":0})"));

    std::string refused;
    lexoma::append_json(refused, lexoma::formulas(""), "c.txt");
    EXPECT_EQ(refused, "{\"file\":\"c.txt\",\"outcome\":\"too-few-words\",\"message\":\"No "
                       "sentence to measure.\",\"formulas\":null,\"counts\":{\"words\":0,"
                       "\"sentences\":0,\"syllables\":0,\"letters\":0,\"polysyllables\":0,"
                       "\"complex_words\":0,\"words_over_six_letters\":0}}");
}

} // namespace
