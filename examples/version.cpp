// Which Lexoma a program was built with, and which library it loaded: the
// two differ when a newer liblexoma1 is installed under an older program.
#include <iostream>
#include <lexoma/version.h>

int main() {
    std::cout << "headers " << LEXOMA_VERSION_STRING << " (" << LEXOMA_VERSION_MAJOR << "."
              << LEXOMA_VERSION_MINOR << "." << LEXOMA_VERSION_PATCH << ")\n";
    std::cout << "library " << lexoma::version() << "\n";
    return 0;
}
