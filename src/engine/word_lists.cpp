/*
 * Counts how many entries of two fixed word lists equal a given word, ignoring ASCII case. The
 * lists are folded and hashed into one table at compile time, so a lookup folds the word once and
 * probes that table for both counts. A second constant, a bit set of word shapes made from the
 * same lists, lets callers drop most words before they look here. Adding a word to a list updates
 * both, and the static assertions check that they still agree with the lists.
 */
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

// No entry is longer.
constexpr size_t LongestEntry = LongestListedWord;
// Must be a power of two, since Slot() and the probing wrap with a mask, and must exceed the
// number of distinct words (66 now), since a search for an unlisted word ends only at an unused
// slot.
constexpr size_t Slots = 128;

constexpr unsigned char Lower(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch + 32) : ch;
}

// A word folded to lower case, with its hash, made in one pass.
struct Folded {
    char text[LongestEntry] = {};
    size_t size = 0;
    uint32_t hash = 2166136261u;

    // The word must fit in text; Times() checks this before it folds, and a list entry that is too
    // long fails to compile.
    constexpr explicit Folded(std::string_view word) : size(word.size()) {
        for (size_t i = 0; i < word.size(); ++i) {
            unsigned char ch = Lower(static_cast<unsigned char>(word[i]));
            text[i] = static_cast<char>(ch);
            hash = (hash ^ ch) * 16777619u;
        }
    }
    constexpr Folded() = default;
    constexpr std::string_view View() const { return std::string_view(text, size); }
    constexpr size_t Slot() const { return hash & (Slots - 1); }
};

struct Entry {
    Folded word;
    ListedTimes times;
    bool used = false;
};

// Both lists in one open-addressed table.
struct WordTable {
    std::array<Entry, Slots> entries{};

    // Finds the slot of a word or claims the first unused one. A repeated word gets its old entry
    // back with times untouched, so the second "never" raises negative from 1 to 2.
    constexpr Entry& Place(const Folded& folded) {
        for (size_t at = folded.Slot();; at = (at + 1) & (Slots - 1)) {
            Entry& entry = entries[at];
            if (!entry.used || entry.word.View() == folded.View()) {
                entry.used = true;
                entry.word = folded;
                return entry;
            }
        }
    }

    constexpr ListedTimes Times(std::string_view word) const {
        if (word.empty() || word.size() > LongestEntry) {
            return ListedTimes();
        }
        Folded folded(word);
        for (size_t at = folded.Slot();; at = (at + 1) & (Slots - 1)) {
            const Entry& entry = entries[at];
            // Entries are never removed, so an unused slot proves that the word is not listed.
            if (!entry.used) {
                return ListedTimes();
            }
            if (entry.word.View() == folded.View()) {
                return entry.times;
            }
        }
    }
};

constexpr WordTable MakeTable() {
    WordTable table;
    for (std::string_view word : PersonalWords) {
        ++table.Place(Folded(word)).times.personal;
    }
    for (std::string_view word : NegativeWords) {
        ++table.Place(Folded(word)).times.negative;
    }
    return table;
}

constexpr WordTable Table = MakeTable();

constexpr std::array<uint64_t, ListedShapeCount / 64> MakeShapes() {
    std::array<uint64_t, ListedShapeCount / 64> shapes{};
    auto note = [&shapes](std::string_view word) {
        size_t shape = ShapeOf(word);
        // For "me" the shape is (2 * 67 + 109 * 13 + 101) % 1024 = 628, which is bit 52 of element
        // 9.
        shapes[shape / 64] |= uint64_t(1) << (shape % 64);
    };
    for (std::string_view word : PersonalWords) {
        note(word);
    }
    for (std::string_view word : NegativeWords) {
        note(word);
    }
    return shapes;
}
static_assert(Table.Times("Never").negative == 2);
static_assert(Table.Times("i'M").personal == 1);
static_assert(Table.Times("the").personal == 0);

// Every entry, in either case, has a shape of the set.
static_assert([] {
    constexpr auto shapes = MakeShapes();
    auto has = [&shapes](std::string_view word) {
        size_t shape = ShapeOf(word);
        return (shapes[shape / 64] >> (shape % 64) & 1) != 0;
    };
    for (std::string_view word : PersonalWords) {
        if (!has(word) || !has(Folded(word).View())) {
            return false;
        }
    }
    for (std::string_view word : NegativeWords) {
        if (!has(word) || !has(Folded(word).View())) {
            return false;
        }
    }
    return true;
}());
} // namespace

// Has external linkage only because the header declares it extern first. Different words may share
// a shape, so a set bit still needs TimesListed to decide.
constexpr std::array<uint64_t, ListedShapeCount / 64> ListedShapes = MakeShapes();

ListedTimes TimesListed(std::string_view word) {
    return Table.Times(word);
}

} // namespace lexoma::engine
