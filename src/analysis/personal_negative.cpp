#include "analysis/personal_negative.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/key_poll.h"
#include "analysis/reader.h"
#include "analysis/strings.h"
#include "app/state.h"
#include "report/records.h"

const std::array<std::string, 47> PersonalWords = {
    "i",        "me",       "you",     "he",        "she",     "we",       "us",    "her",
    "father",   "mother",   "sister",  "brother",   "son",     "daughter", "my",    "aunt",
    "uncle",    "cousin",   "wife",    "husband",   "lover",   "mate",     "mine",  "yours",
    "his",      "hers",     "theirs",  "their",     "ours",    "your",     "son's", "daughter's",
    "mother's", "father's", "wife's",  "husband's", "they",    "folks",    "man",   "woman",
    "friend",   "enemy",    "friends", "friend's",  "enemies", "I'm",      "you're"};

const std::array<std::string, 20> NegativeWords = {
    "no",      "not",     "isn't",  "don't", "can't",   "cannot",  "wouldn't",
    "mustn't", "never",   "none",   "nor",   "doesn't", "won't",   "shouldn't",
    "never",   "nothing", "naught", "zilch", "didn't",  "couldn't"};

namespace {
constexpr int SampleWords = 100;

bool IsClosingMark(char ch) {
    return ch == '.' || ch == '?' || ch == '!' || ch == ':' || ch == ';';
}

// A word list as the counters use it: its entries grouped by length and by
// the low bits of their first letter, so that a word is compared only with
// the few entries it could equal (repeated entries stay repeated), and the
// number of entries, one poll before each comparison.
constexpr size_t LongestEntry = 15;
constexpr size_t LetterGroups = 32;

// The group of a word's first character: its low five bits, the same for a
// letter in either case. Other characters may share a group; SameText tells
// them apart.
size_t LetterGroup(std::string_view text) {
    return static_cast<unsigned char>(text[0]) & (LetterGroups - 1);
}

struct GroupedList {
    int entryCount = 0;
    std::array<std::array<std::vector<std::string_view>, LetterGroups>, LongestEntry + 1> groups;
};

template <size_t Size> GroupedList GroupByLength(const std::array<std::string, Size>& list) {
    GroupedList grouped;
    grouped.entryCount = static_cast<int>(Size);
    for (const std::string& entry : list) {
        if (!entry.empty() && entry.size() <= LongestEntry) {
            grouped.groups[entry.size()][LetterGroup(entry)].push_back(entry);
        }
    }
    return grouped;
}

// The words of the chunk found in the list; false when Esc stopped the
// count. Only the last word of the chunk loses its closing mark: anything
// else attached to a word keeps it from matching.
bool CountListed(const WordList& words, const GroupedList& list, int& found) {
    const size_t n = words.size();
    for (size_t i = 0; i < n; ++i) {
        if (EscStopsReading()) {
            return false;
        }
        std::string_view word = words[i];
        if (i + 1 == n && !word.empty() && IsClosingMark(word.back())) {
            word.remove_suffix(1);
        }
        // The keyboard is polled before each comparison. The comparisons
        // change nothing that Esc would keep, so the polls are made first,
        // all at once.
        ProgramState.LastKey = PollKeyTimes(list.entryCount);
        if (ProgramState.LastKey == KeyEscape) {
            EvaluationCounts.StopReading = true;
            return false;
        }
        if (word.empty() || word.size() > LongestEntry) {
            continue;
        }
        for (std::string_view entry : list.groups[word.size()][LetterGroup(word)]) {
            if (SameText(word, entry)) {
                ++found;
            }
        }
    }
    return true;
}

// Shared by both counters; marks tells whether quotes, questions and
// exclamations also make a chunk count.
void CountWordsOfList(const std::string& chunk, const WordList& words, const GroupedList& list,
                      bool marks, int& wordTotal, int& sentenceTotal) {
    EvaluationCountsRecord& counts = EvaluationCounts;
    // The chunk that completes the sample is not examined.
    if (counts.WordTotal >= SampleWords) {
        counts.StopReading = true;
        return;
    }
    if (EscStopsReading()) {
        return;
    }
    int found = 0;
    if (!CountListed(words, list, found)) {
        return;
    }
    bool listed = found > 0;
    if (marks && (FindNoCase(chunk, "\"", 1) > 0 || FindNoCase(chunk, "?", 1) > 0 ||
                  FindNoCase(chunk, "!", 1) > 0)) {
        listed = true;
    }
    wordTotal += found;
    if (listed) {
        sentenceTotal += 1;
    }
}
const GroupedList& PersonalList() {
    static const GroupedList list = GroupByLength(PersonalWords);
    return list;
}

const GroupedList& NegativeList() {
    static const GroupedList list = GroupByLength(NegativeWords);
    return list;
}
} // namespace

void CountPersonal(const std::string& chunk, int& wordTotal, int& sentenceTotal) {
    WordList words;
    ListWords(chunk, words);
    CountPersonal(chunk, words, wordTotal, sentenceTotal);
}

void CountNegative(const std::string& chunk, int& wordTotal, int& sentenceTotal) {
    WordList words;
    ListWords(chunk, words);
    CountNegative(chunk, words, wordTotal, sentenceTotal);
}

void CountPersonal(const std::string& chunk, const WordList& words, int& wordTotal,
                   int& sentenceTotal) {
    CountWordsOfList(chunk, words, PersonalList(), true, wordTotal, sentenceTotal);
}

void CountNegative(const std::string& chunk, const WordList& words, int& wordTotal,
                   int& sentenceTotal) {
    CountWordsOfList(chunk, words, NegativeList(), false, wordTotal, sentenceTotal);
}
