// The style rules over a text: passive voice, wordy phrases, adverbs and
// hedges, each found where it stands, with what a writer may do about it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexoma::engine {

enum class StyleRule { PassiveVoice, WordyPhrase, Adverb, Hedge };

// Which rules to look for. Hedges are off unless asked for: a hedge is often
// the honest word.
struct StyleRules {
    bool passiveVoice = true;
    bool wordyPhrase = true;
    bool adverb = true;
    bool hedge = false;
};

struct StyleMatch {
    StyleRule rule = StyleRule::PassiveVoice;
    std::size_t begin = 0; // the bytes of the phrase or word in the text
    std::size_t end = 0;
    std::string message;
    std::string suggestion; // what to write instead; empty when there is nothing to offer
};

// The matches of the rules asked for, in the order of the text. Words are
// runs of ASCII letters with inner apostrophes and hyphens; a phrase never
// runs over a sentence mark or a comma.
std::vector<StyleMatch> FindStyle(std::string_view text, const StyleRules& rules);

} // namespace lexoma::engine
