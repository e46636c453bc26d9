// Arbitrary bytes as one token for the formulas' syllable count. Besides what
// the sanitizers catch (the count lower-cases into a fixed buffer), it
// checks what must hold for any token: the count is never negative, no
// greater than the letters allow, and marks around the token change nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lexoma/counting.h"

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "syllable_fuzz: %s\n", what);
        std::abort();
    }
}

// A spelt-out letter is at most three syllables ("w").
int MostSyllables(std::string_view token) {
    int letters = 0;
    for (char c : token) {
        letters += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return 3 * letters;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string token(reinterpret_cast<const char*>(data), size);
    const int syllables = lexoma::syllable_count(token);
    Require(syllables >= 0, "a negative count");
    Require(syllables <= MostSyllables(token), "more syllables than the letters allow");
    Require(lexoma::syllable_count("(\"" + token + "\"),") == syllables,
            "marks around the token changed its count");
    return 0;
}
