#include "engine/word_lists.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace lexoma::engine {
namespace {
constexpr std::array<std::string_view, 47> PersonalWords = {
    "i",        "me",       "you",     "he",        "she",     "we",       "us",    "her",
    "father",   "mother",   "sister",  "brother",   "son",     "daughter", "my",    "aunt",
    "uncle",    "cousin",   "wife",    "husband",   "lover",   "mate",     "mine",  "yours",
    "his",      "hers",     "theirs",  "their",     "ours",    "your",     "son's", "daughter's",
    "mother's", "father's", "wife's",  "husband's", "they",    "folks",    "man",   "woman",
    "friend",   "enemy",    "friends", "friend's",  "enemies", "I'm",      "you're"};

constexpr std::array<std::string_view, 20> NegativeWords = {
    "no",      "not",     "isn't",  "don't", "can't",   "cannot",  "wouldn't",
    "mustn't", "never",   "none",   "nor",   "doesn't", "won't",   "shouldn't",
    "never",   "nothing", "naught", "zilch", "didn't",  "couldn't"};

// No entry is longer; a longer word is in neither list.
constexpr size_t LongestEntry = 15;
constexpr size_t Slots = 128;

constexpr char Lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
}

// The word folded to lower case; its length is the word's.
struct Folded {
    char text[LongestEntry];
    size_t size = 0;
    constexpr std::string_view View() const { return std::string_view(text, size); }
};

constexpr Folded Fold(std::string_view word) {
    Folded folded{};
    folded.size = word.size();
    for (size_t i = 0; i < word.size(); ++i) {
        folded.text[i] = Lower(word[i]);
    }
    return folded;
}

constexpr size_t Hash(std::string_view folded) {
    uint32_t hash = 2166136261u;
    for (char ch : folded) {
        hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
    }
    return hash & (Slots - 1);
}

// An open-addressed set of folded entries, each with the number of times it
// stands in the list.
struct Slot {
    Folded word;
    int times = 0;
};

struct HashedList {
    std::array<Slot, Slots> slots{};

    constexpr int Times(std::string_view folded) const {
        for (size_t at = Hash(folded);; at = (at + 1) & (Slots - 1)) {
            const Slot& slot = slots[at];
            if (slot.times == 0) {
                return 0;
            }
            if (slot.word.View() == folded) {
                return slot.times;
            }
        }
    }
};

template <size_t Size> constexpr HashedList Hashed(const std::array<std::string_view, Size>& list) {
    HashedList hashed;
    for (std::string_view entry : list) {
        Folded folded = Fold(entry);
        for (size_t at = Hash(folded.View());; at = (at + 1) & (Slots - 1)) {
            Slot& slot = hashed.slots[at];
            if (slot.times == 0) {
                slot.word = folded;
                slot.times = 1;
                break;
            }
            if (slot.word.View() == folded.View()) {
                ++slot.times;
                break;
            }
        }
    }
    return hashed;
}

constexpr HashedList PersonalSet = Hashed(PersonalWords);
constexpr HashedList NegativeSet = Hashed(NegativeWords);
static_assert(NegativeSet.Times("never") == 2);
static_assert(PersonalSet.Times("i'm") == 1);
} // namespace

int ListedTimes(WordList list, std::string_view word) {
    if (word.empty() || word.size() > LongestEntry) {
        return 0;
    }
    Folded folded = Fold(word);
    const HashedList& set = list == WordList::Personal ? PersonalSet : NegativeSet;
    return set.Times(folded.View());
}

} // namespace lexoma::engine
