// The rules that look at one sentence at a time.
#include <cctype>

#include "engine/check_rules.h"

namespace lexoma::engine {

namespace {
bool IsSpace(char ch) {
    return ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
}

bool HasLetterOrDigit(std::string_view token) {
    for (char ch : token) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            return true;
        }
    }
    return false;
}

// A word of a sentence: its bytes in the prose.
struct Token {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The words of [begin, end): runs between white space holding a letter or a
// digit (a lone dash or quote is no word).
std::vector<Token> WordsOf(std::string_view prose, std::size_t begin, std::size_t end) {
    std::vector<Token> words;
    std::size_t i = begin;
    while (i < end) {
        while (i < end && IsSpace(prose[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < end && !IsSpace(prose[i])) {
            ++i;
        }
        if (i > start && HasLetterOrDigit(prose.substr(start, i - start))) {
            words.push_back({start, i});
        }
    }
    return words;
}

double SentenceGrade(std::string_view prose, const std::vector<Token>& words) {
    int syllables = 0;
    for (const Token& word : words) {
        syllables += syllable_count(prose.substr(word.begin, word.end - word.begin));
    }
    double count = static_cast<double>(words.size());
    return 0.39 * count + 11.8 * syllables / count - 15.59;
}

// The letters of a word, lower case, without the marks around it.
std::string Bare(std::string_view word) {
    std::string bare;
    for (char ch : word) {
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '\'') {
            bare += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    return bare;
}

// Words that English doubles on purpose: "he had had enough", "I know that
// that is true".
bool DoubledOnPurpose(const std::string& bare) {
    return bare == "had" || bare == "that";
}

// Whether nothing but letters stands between the two words: "the, the" is
// a list or a pause, not a slip.
bool EndsInLetter(std::string_view word) {
    return std::isalnum(static_cast<unsigned char>(word.back())) != 0;
}
} // namespace

void FindLongSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found) {
    int most = context.options.max_sentence_words;
    for (const Sentence& sentence : context.sentences) {
        std::size_t words = WordsOf(context.prose, sentence.begin, sentence.end).size();
        if (words > static_cast<std::size_t>(most)) {
            found.push_back(context.At(rule, sentence.begin, sentence.end,
                                       "long sentence: " + std::to_string(words) +
                                           " words (more than " + std::to_string(most) + ")"));
        }
    }
}

void FindHardSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found) {
    double highest = context.options.max_sentence_grade;
    for (const Sentence& sentence : context.sentences) {
        std::vector<Token> words = WordsOf(context.prose, sentence.begin, sentence.end);
        if (words.empty()) {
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
    for (const Sentence& sentence : context.sentences) {
        std::vector<Token> words = WordsOf(context.prose, sentence.begin, sentence.end);
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string_view first =
                context.prose.substr(words[i - 1].begin, words[i - 1].end - words[i - 1].begin);
            std::string_view second =
                context.prose.substr(words[i].begin, words[i].end - words[i].begin);
            std::string bare = Bare(first);
            if (!EndsInLetter(first) || bare != Bare(second) || DoubledOnPurpose(bare)) {
                continue;
            }
            Finding finding = context.At(rule, words[i - 1].begin, words[i].end,
                                         "word repeated: \"" + std::string(first) + " " +
                                             std::string(second) + "\"");
            finding.suggestion = std::string(first);
            found.push_back(std::move(finding));
        }
    }
}

} // namespace lexoma::engine
