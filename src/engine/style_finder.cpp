#include "engine/style_finder.h"

#include <algorithm>
#include <array>

#include "engine/style_lists.h"

namespace lexoma::engine {
namespace {

// A word of the text. Words longer than the room for their lower-case form
// are never listed, and keep only their length and ending.
constexpr std::size_t LowerRoom = 24;

struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool joined = false; // only white space since the word before
    std::array<char, LowerRoom> lower{};
    std::size_t size = 0;

    std::string_view Lower() const { return {lower.data(), std::min(size, LowerRoom)}; }
    bool Fits() const { return size <= LowerRoom; }
};

bool IsLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

char LowerOf(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
}

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool OnlySpace(std::string_view gap) {
    return std::all_of(gap.begin(), gap.end(), IsSpace);
}

// The words of the text: letters, with apostrophes and hyphens between
// letters.
std::vector<Word> WordsOf(std::string_view text) {
    std::vector<Word> words;
    words.reserve(text.size() / 6); // English runs near six bytes a word with its space
    std::size_t pos = 0;
    std::size_t lastEnd = 0;
    while (pos < text.size()) {
        if (!IsLetter(text[pos])) {
            ++pos;
            continue;
        }
        Word word;
        word.begin = pos;
        while (pos < text.size()) {
            char ch = text[pos];
            bool inner =
                (ch == '\'' || ch == '-') && pos + 1 < text.size() && IsLetter(text[pos + 1]);
            if (!IsLetter(ch) && !inner) {
                break;
            }
            if (word.size < LowerRoom) {
                word.lower[word.size] = LowerOf(ch);
            }
            ++word.size;
            ++pos;
        }
        word.end = pos;
        word.joined = !words.empty() && OnlySpace(text.substr(lastEnd, word.begin - lastEnd));
        lastEnd = pos;
        words.push_back(word);
    }
    return words;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

bool IsParticiple(const Word& word) {
    if (!word.Fits()) {
        return false;
    }
    std::string_view lower = word.Lower();
    if (Listed(NotPassiveParticiples(), lower)) {
        return false;
    }
    return Listed(IrregularParticiples(), lower) || (lower.size() >= 4 && EndsWith(lower, "ed"));
}

bool IsLyAdverb(const Word& word) {
    if (!word.Fits()) {
        return word.size > 4; // a long word in -ly is no function word
    }
    std::string_view lower = word.Lower();
    return lower.size() >= 4 && EndsWith(lower, "ly") && !Listed(NotAdverbs(), lower);
}

bool MayIntervene(const Word& word) {
    return word.Fits() && (Listed(PassiveInterveners(), word.Lower()) || IsLyAdverb(word));
}

// The words as a message quotes them: on one line, each run of white space
// between them one space, so that a phrase cut by a line end still makes a
// message of one line.
std::string TextOf(std::string_view text, std::size_t begin, std::size_t end) {
    std::string quoted;
    for (std::size_t i = begin; i < end; ++i) {
        if (!IsSpace(text[i])) {
            quoted += text[i];
        } else if (quoted.empty() || quoted.back() != ' ') {
            quoted += ' ';
        }
    }
    return quoted;
}

// An auxiliary at words[i], perhaps more auxiliaries and two adverbs, then a
// participle: the index of the participle, or 0 when there is none.
std::size_t PassiveEnd(const std::vector<Word>& words, std::size_t i) {
    constexpr int MostInterveners = 2;
    int interveners = 0;
    for (std::size_t j = i + 1; j < words.size() && words[j].joined; ++j) {
        const Word& word = words[j];
        if (IsParticiple(word)) {
            return j;
        }
        if (word.Fits() && Listed(PassiveAuxiliaries(), word.Lower())) {
            continue;
        }
        if (!MayIntervene(word) || ++interveners > MostInterveners) {
            return 0;
        }
    }
    return 0;
}

// The longest wordy phrase that starts at words[i]: its word count, or 0.
std::size_t WordyLength(const std::vector<Word>& words, std::size_t i, const WordyPhrase*& found) {
    std::span<const WordyPhrase> phrases = WordyPhrases();
    std::string_view first = words[i].Lower();
    auto at = std::lower_bound(
        phrases.begin(), phrases.end(), first,
        [](const WordyPhrase& p, std::string_view w) { return ShortLess(p.phrase, w); });
    std::size_t best = 0;
    // The phrases whose first word is this one stand together: "a " sorts
    // before "ab", so the first phrase of another first word ends them.
    for (; at != phrases.end(); ++at) {
        std::string_view rest = at->phrase;
        if (rest.substr(0, first.size()) != first ||
            (rest.size() > first.size() && rest[first.size()] != ' ')) {
            break;
        }
        std::size_t j = i;
        bool whole = true;
        while (!rest.empty()) {
            std::size_t space = rest.find(' ');
            std::string_view part = rest.substr(0, space);
            if (j >= words.size() || (j > i && !words[j].joined) || words[j].Lower() != part ||
                !words[j].Fits()) {
                whole = false;
                break;
            }
            ++j;
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
        if (whole && j - i > best) {
            best = j - i;
            found = &*at;
        }
    }
    return best;
}

// The shorter form with a capital where the phrase had one.
std::string SuggestionFor(std::string_view shorter, char firstOfPhrase) {
    std::string suggestion(shorter);
    if (firstOfPhrase >= 'A' && firstOfPhrase <= 'Z' && !suggestion.empty() &&
        suggestion[0] >= 'a' && suggestion[0] <= 'z') {
        suggestion[0] = static_cast<char>(suggestion[0] - 32);
    }
    return suggestion;
}

StyleMatch Match(StyleRule rule, const Word& from, const Word& to, std::string message,
                 std::string suggestion = {}) {
    return {rule, from.begin, to.end, std::move(message), std::move(suggestion)};
}

// The word rules: a hedge when hedges are asked for, else an adverb.
void FindWordRules(std::string_view text, const Word& word, const StyleRules& rules,
                   std::vector<StyleMatch>& found) {
    // Quoted only for a word found: most words are none.
    auto quoted = [&] { return "\"" + TextOf(text, word.begin, word.end) + "\""; };
    if (rules.hedge && word.Fits() && Listed(Hedges(), word.Lower())) {
        found.push_back(Match(StyleRule::Hedge, word, word, quoted() + " weakens the claim"));
        return;
    }
    if (!rules.adverb) {
        return;
    }
    if (word.Fits() && Listed(Intensifiers(), word.Lower())) {
        found.push_back(
            Match(StyleRule::Adverb, word, word,
                  quoted() + " is an intensifier: the sentence may be stronger without it"));
    } else if (IsLyAdverb(word)) {
        found.push_back(Match(StyleRule::Adverb, word, word,
                              quoted() + " is an adverb: a stronger verb may do without it"));
    }
}

} // namespace

std::vector<StyleMatch> FindStyle(std::string_view text, const StyleRules& rules) {
    std::vector<StyleMatch> found;
    std::vector<Word> words = WordsOf(text);
    std::size_t wordyUntil = 0;
    std::size_t passiveUntil = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        const WordyPhrase* phrase = nullptr;
        std::size_t length = 0;
        if (rules.wordyPhrase && i >= wordyUntil && word.Fits()) {
            length = WordyLength(words, i, phrase);
        }
        if (length > 0) {
            const Word& last = words[i + length - 1];
            std::string said = TextOf(text, word.begin, last.end);
            std::string shorter = SuggestionFor(phrase->shorter, text[word.begin]);
            found.push_back(Match(StyleRule::WordyPhrase, word, last,
                                  "\"" + said + "\" is wordy: use \"" + shorter + "\"", shorter));
            wordyUntil = i + length;
        }
        if (rules.passiveVoice && i >= passiveUntil && word.Fits() &&
            Listed(PassiveAuxiliaries(), word.Lower())) {
            if (std::size_t end = PassiveEnd(words, i); end != 0) {
                std::string said = TextOf(text, word.begin, words[end].end);
                found.push_back(Match(StyleRule::PassiveVoice, word, words[end],
                                      "\"" + said + "\" is in the passive voice"));
                passiveUntil = end + 1;
            }
        }
        FindWordRules(text, word, rules, found);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const StyleMatch& a, const StyleMatch& b) { return a.begin < b.begin; });
    return found;
}

} // namespace lexoma::engine
