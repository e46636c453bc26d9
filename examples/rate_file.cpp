/*
 * Rates one file on the reading-ease scale and prints its score, category, label and remarks, or
 * the refusal's message on standard error with exit status 1.
 */
#include <iostream>
#include <lexoma/lexoma.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: example FILE\n";
        return 2;
    }
    lexoma::Rating rating = lexoma::rate_file(argv[1], lexoma::Scale::ReadingEase);
    if (rating.outcome != lexoma::Outcome::Report) {
        std::cerr << rating.message << "\n";
        return 1;
    }
    std::cout << rating.score << " " << rating.category << "..." << rating.label << "\n";
    for (const std::string& line : rating.remarks) {
        std::cout << line << "\n";
    }
    return 0;
}
