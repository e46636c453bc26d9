// The rules that look at one sentence at a time.
#include <cctype>

#include "engine/check_rules.h"

namespace lexoma::engine {

namespace {
// Words are split at these six ASCII characters alone, whatever the locale. A no-break space in
// UTF-8 stays inside its word.
bool IsSpace(char ch) {
    return ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
}

// Keeps a token of bare marks, such as "--", from being counted as a word. The cast is needed
// because isalnum is undefined for a negative char.
bool HasLetterOrDigit(std::string_view token) {
    for (char ch : token) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            return true;
        }
    }
    return false;
}

// The Flesch-Kincaid grade of one sentence: 10 words with 15 syllables give 3.9 + 17.7 - 15.59 =
// 6.01. The words must not be empty, since their count is a divisor.
double SentenceGrade(std::string_view prose, std::span<const Word> words) {
    int syllables = 0;
    for (const Word& word : words) {
        syllables += syllable_count(prose.substr(word.begin, word.end - word.begin));
    }
    double count = static_cast<double>(words.size());
    return 0.39 * count + 11.8 * syllables / count - 15.59;
}

// The apostrophe counts as part of a word, so "its" and "it's" differ.
bool Kept(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '\'';
}

char Lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Whether two words are the same but for case and the marks around them.
bool SameWord(std::string_view a, std::string_view b) {
    // Each index skips the marks of its own word, inside it as well as around it, so "Well-known,"
    // matches "wellknown".
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (i < a.size() && !Kept(a[i])) {
            ++i;
        }
        while (j < b.size() && !Kept(b[j])) {
            ++j;
        }
        // One word has run out: they match only if the other has too, so "the" and "then" differ.
        if (i == a.size() || j == b.size()) {
            return i == a.size() && j == b.size();
        }
        if (Lower(a[i++]) != Lower(b[j++])) {
            return false;
        }
    }
}

// Words that English doubles on purpose: "he had had enough", "I know that
// that is true".
bool DoubledOnPurpose(std::string_view word) {
    return SameWord(word, "had") || SameWord(word, "that");
}

// Whether nothing but letters stands between the two words: "the, the" is
// a list or a pause, not a slip.
bool EndsInLetter(std::string_view word) {
    // back() needs a word that is not empty, which SentenceWords ensures. A digit passes too, so
    // "10 10" counts as a repeat.
    return std::isalnum(static_cast<unsigned char>(word.back())) != 0;
}
} // namespace

// All words lie in one list, with the index of each sentence's first word beside it: sentences of
// 3, 0 and 2 words give firsts_ 0, 3, 3, 5. The offsets kept are into the prose, not the sentence.
SentenceWords::SentenceWords(std::string_view prose, const std::vector<Sentence>& sentences) {
    firsts_.reserve(sentences.size() + 1);
    for (const Sentence& sentence : sentences) {
        firsts_.push_back(words_.size());
        std::size_t i = sentence.begin;
        while (i < sentence.end) {
            while (i < sentence.end && IsSpace(prose[i])) {
                ++i;
            }
            std::size_t start = i;
            while (i < sentence.end && !IsSpace(prose[i])) {
                ++i;
            }
            // Blanks at the end of a sentence leave an empty token here, which is dropped.
            if (i > start && HasLetterOrDigit(prose.substr(start, i - start))) {
                words_.push_back({start, i});
            }
        }
    }
    // The closing entry lets Of() find the end of the last sentence as it does any other.
    firsts_.push_back(words_.size());
}

// The index must be below the number of sentences. The span points into words_, so it must not
// outlive this object.
std::span<const Word> SentenceWords::Of(std::size_t sentence) const {
    return std::span<const Word>(words_).subspan(firsts_[sentence],
                                                 firsts_[sentence + 1] - firsts_[sentence]);
}

void FindLongSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found) {
    int most = context.options.max_sentence_words;
    for (std::size_t i = 0; i < context.sentences.size(); ++i) {
        const Sentence& sentence = context.sentences[i];
        std::size_t words = context.words.Of(i).size();
        // A sentence of exactly the limit passes: with 25, the first one reported has 26 words.
        if (words > static_cast<std::size_t>(most)) {
            found.push_back(context.At(rule, sentence.begin, sentence.end,
                                       "long sentence: " + std::to_string(words) +
                                           " words (more than " + std::to_string(most) + ")"));
        }
    }
}

void FindHardSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found) {
    // The grade of so few words says little: a heading of one long word
    // ("Installation") would read as the hardest sentence of a document.
    constexpr std::size_t FewestGradedWords = 4;
    double highest = context.options.max_sentence_grade;
    for (std::size_t i = 0; i < context.sentences.size(); ++i) {
        const Sentence& sentence = context.sentences[i];
        std::span<const Word> words = context.words.Of(i);
        // This also keeps a sentence without words from reaching the division in SentenceGrade.
        if (words.size() < FewestGradedWords) {
            continue;
        }
        double grade = SentenceGrade(context.prose, words);
        if (grade > highest) {
            found.push_back(context.At(rule, sentence.begin, sentence.end,
                                       "hard sentence: grade " + ShownNumber(grade) + " (above " +
                                           ShownNumber(highest) + ")"));
        }
    }
}

void FindRepeatedWords(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found) {
    for (std::size_t s = 0; s < context.sentences.size(); ++s) {
        std::span<const Word> words = context.words.Of(s);
        // Pairs are taken within one sentence, so a word that ends one and begins the next is not
        // reported. Three in a row give two findings.
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string_view first =
                context.prose.substr(words[i - 1].begin, words[i - 1].end - words[i - 1].begin);
            std::string_view second =
                context.prose.substr(words[i].begin, words[i].end - words[i].begin);
            if (!EndsInLetter(first) || !SameWord(first, second) || DoubledOnPurpose(first)) {
                continue;
            }
            Finding finding = context.At(rule, words[i - 1].begin, words[i].end,
                                         "word repeated: \"" + std::string(first) + " " +
                                             std::string(second) + "\"");
            // The first word's spelling is kept: "The the" suggests "The".
            finding.suggestion = std::string(first);
            found.push_back(std::move(finding));
        }
    }
}

} // namespace lexoma::engine
