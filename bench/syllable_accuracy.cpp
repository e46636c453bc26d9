// How often the formulas' syllable count is exact, beside its goals:
//  - on every headword of the pronouncing dictionary, as written and with
//    marks around it, against the dictionary's first entry;
//  - on the words a table built without every tenth headword lacks, which
//    measures the stems, compounds and spelling rules alone;
// and how many words a second the count takes on each.
//
//   lexoma_syllable_accuracy [--misses]   the figures; --misses lists the
//                                         held-out words counted wrong
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/syllable_count.h"
#include "engine/syllable_dictionary.h"
#include "held_out_dictionary.h"
#include "lexoma/counting.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Entry {
    std::string word;
    int syllables;
};

// The first entry of each headword, as the table keeps it.
std::vector<Entry> ReadDictionary(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "lexoma_syllable_accuracy: %s: cannot open\n", path);
        std::exit(1);
    }
    std::vector<Entry> entries;
    std::string line;
    std::string previous;
    while (std::getline(in, line)) {
        if (line.size() < 4 || line[0] != '(' || line[1] != '"') {
            continue;
        }
        const std::size_t close = line.find('"', 2);
        std::string word = line.substr(2, close - 2);
        if (word == previous) {
            continue;
        }
        previous = word;
        int syllables = 0;
        for (std::size_t at = line.find("((", close); at != std::string::npos;
             at = line.find("((", at + 2)) {
            ++syllables;
        }
        entries.push_back({word, syllables});
    }
    return entries;
}

void Figure(const char* what, double value, const char* unit, const char* goal) {
    std::printf("syllables: %-44s %7.3f %-4s (goal %s)\n", what, value, unit, goal);
}

void DictionaryFigures(const std::vector<Entry>& entries) {
    std::size_t exact = 0;
    for (const Entry& entry : entries) {
        const std::string marked = "(\"" + entry.word + "\"),";
        exact += lexoma::syllable_count(entry.word) == entry.syllables &&
                 lexoma::syllable_count(marked) == entry.syllables;
    }
    Figure("dictionary words exact", 100.0 * exact / entries.size(), "%", ">= 99 %");
}

void HeldOutFigures(bool listMisses) {
    const auto words = lexoma::bench::HeldOutWords();
    const auto& dictionary = lexoma::bench::HeldInDictionary();
    std::size_t exact = 0;
    long error = 0;
    for (const auto& held : words) {
        const int counted = lexoma::engine::TokenSyllables(dictionary, held.word);
        exact += counted == held.syllables;
        error += std::labs(counted - held.syllables);
        if (listMisses && counted != held.syllables) {
            std::printf("%s %d %d\n", held.word, held.syllables, counted);
        }
    }
    Figure("words the dictionary lacks, exact", 100.0 * exact / words.size(), "%", ">= 93 %");
    Figure("words the dictionary lacks, mean error", double(error) / words.size(), "syl",
           "<= 0.08");
}

// Words a second, over `words` counted with `count`, several passes.
template <typename Words, typename Count>
void SpeedFigure(const char* what, const Words& words, Count count) {
    constexpr int Passes = 5;
    long total = 0;
    const auto start = Clock::now();
    for (int pass = 0; pass < Passes; ++pass) {
        for (const auto& word : words) {
            total += count(word);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double perSecond = Passes * double(words.size()) / seconds / 1e6;
    std::printf("syllables: %-44s %7.2f M/s  (%ld syllables)\n", what, perSecond, total);
}

} // namespace

int main(int argc, char** argv) {
    const bool listMisses = argc > 1 && std::strcmp(argv[1], "--misses") == 0;
    const std::vector<Entry> entries = ReadDictionary(LEXOMA_PRONOUNCING_DICTIONARY);
    HeldOutFigures(listMisses);
    if (listMisses) {
        return 0;
    }
    DictionaryFigures(entries);
    SpeedFigure("dictionary words counted", entries,
                [](const Entry& entry) { return lexoma::syllable_count(entry.word); });
    const auto& heldIn = lexoma::bench::HeldInDictionary();
    SpeedFigure("words the dictionary lacks counted", lexoma::bench::HeldOutWords(),
                [&heldIn](const lexoma::bench::HeldOutWord& held) {
                    return lexoma::engine::TokenSyllables(heldIn, held.word);
                });
    return 0;
}
