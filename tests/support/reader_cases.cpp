// The texts of the reader's tests: what each gives chunk by chunk, which are
// prose, and the sentence that runs past a chunk's limit.
#include "support/reader_cases.h"
#include "support/repeat.h"

namespace reader_cases {
namespace {} // namespace

// Gives the expected chunks in call order, with an empty list where the reader delivers nothing.
// In "e.g. this" the first dot ends "e." and the g after it is dropped; the next dot is then a
// chunk by itself and takes the space with it, which leaves "this".
const std::vector<ChunkCase>& ChunkCases() {
    // The length is given because construction from the bare literal would stop at the NUL and
    // keep only "ab".
    const std::string Bytes6("ab\0cd.", 6);
    // Built on the first call and kept, so the returned reference stays valid. Some literals are
    // split because a hex escape takes in all hex digits that follow: the c after \x01 would
    // become part of the escape. Clearing bit 7 turns 0x9a into 0x1a, which is Ctrl-Z.
    static const std::vector<ChunkCase> cases = {
        // The character right after a run of dots or dashes is dropped.
        {"two sentences", "The cat sat. The dog ran.", {"The cat sat.", "The dog ran."}},
        {"space after exclamation starts the next chunk", "Yes! No.", {"Yes!", " No."}},
        {"ellipsis", "Wait... what?", {"Wait...", "what?"}},
        {"hyphen joins", "a well-known fact.", {"a well known fact."}},
        {"spaced double dash ends", "it ended -- badly.", {"it ended --", "badly."}},
        {"abbreviation", "e.g. this", {"e.", ".", "this"}},
        {"CR LF is one space", "one\r\ntwo.", {"one two."}},
        {"LF alone is a space", "one\ntwo.", {"one two."}},
        {"dash between words with spaces", "word -- word.", {"word --", "word."}},
        {"dash inside a word", "word-word.", {"word word."}},
        {"colon and semicolon end", "Is it: yes; or no?", {"Is it:", " yes;", " or no?"}},
        {"comma does not end", "a, b, c.", {"a, b, c."}},
        {"longer dash run drops one letter", "wait---now.", {"wait---", "ow."}},
        {"hyphen at a line end", "well-\r\nknown.", {"well  known."}},
        {"dash after a dot joins", "a.-b.", {"a. -b."}},
        {"lone dash is not a hyphen", "- x.", {"-", "x."}},
        {"line end after the last sentence", "One. Two.\r\n", {"One.", "Two.", " "}},
        {"file ends without a terminator later on", "Fine. no end", {"Fine.", "no end"}},
        // Cleaning: bit 7 cleared in the main loop, control characters removed.
        {"letters with bit 7", "C\xe1t s\xe1t.", {"Cat sat."}},
        {"terminator with bit 7", "Go\xae\xaeNow.", {"Go.", "Now."}},
        {"NUL removed", Bytes6, {"abcd."}},
        {"tab and controls removed",
         "a\tb\x01"
         "c.",
         {"abc."}},
        {"DEL kept",
         "a\x7f"
         "b.",
         {"a\x7f"
          "b."}},
        // Ctrl-Z: a single one read by the main loop is skipped, a pair is the
        // end, and the end test sees one coming.
        {"single Ctrl-Z with bit 7 skipped",
         "ab\x9a"
         "cd.",
         {"abcd."}},
        {"pair with bit 7 is the end",
         "ab\x9a\x9a"
         "cd.",
         {}},
        {"Ctrl-Z at the start of a chunk skipped", "One!\x1aTwo.", {"One!", "Two."}},
        {"Ctrl-Z ahead ends the chunk", "Go on. Some\x1a words.", {"Go on.", "Some", " words."}},
        {"Ctrl-Z after a dot is dropped", "Stop.\x1aGo.", {"Stop.", "Go."}},
        {"Ctrl-Z at the very end", "End.\x1a", {"End."}},
        {"empty file", "", {}},
    };
    return cases;
}

const std::vector<EnglishCase>& EnglishCases() {
    // The terminator counts towards the average: 30 letters and a dot make 31 and pass, 31 letters
    // and a dot make 32 and fail. One word of 40 characters passes when short words beside it
    // bring the average down.
    static const std::vector<EnglishCase> cases = {
        EnglishCase{"no terminator before the end", "plain words and no stop at all", true},
        EnglishCase{"average of 31 passes", std::string(30, 'x') + ".", false},
        EnglishCase{"average of 32 fails", std::string(31, 'x') + ".", true},
        EnglishCase{"one 40 character word", std::string(40, 'x') + ". Then more.", true},
        EnglishCase{"long words with short ones pass", "a " + std::string(40, 'x') + " b.", false},
        EnglishCase{"tail without a terminator", Repeat("word ", 120), true},
        EnglishCase{"one byte", "a", true},
        EnglishCase{"one terminator", ".", false},
        EnglishCase{"Ctrl-Z inside the first sentence", "Some words\x1a here.", true}};
    return cases;
}

std::string LongSentence() {
    std::string text = Repeat("word ", 60);
    // The dot replaces the last space, so 60 times 5 characters stay 300.
    text.back() = '.';
    return text;
}

// Texts only, without their expected results, for checks that hold for whatever the reader is
// given.
std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    for (const ChunkCase& c : ChunkCases()) {
        texts.push_back(c.text);
    }
    for (const EnglishCase& c : EnglishCases()) {
        texts.push_back(c.text);
    }
    texts.push_back(LongSentence() + " Next one.");
    // The words begin only at character 253, after a long run of line ends.
    texts.push_back(std::string(252, '\r') + "two words.");
    // The run of dots covers characters 199 to 298.
    texts.push_back(Repeat("word ", 39) + "end" + std::string(100, '.') + " x.");
    // The first of these is also in ChunkCases, so the list holds a duplicate.
    for (const char* joined : {"a well-known fact.", "one-two-three-four.", "a - b."}) {
        texts.push_back(joined);
    }
    return texts;
}

} // namespace reader_cases
