#include "engine/excluded_extensions.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "lexoma/lexoma.h"

namespace lexoma {
namespace engine {

// Programs, archives, fonts, databases, drivers and other files that are not
// prose. The repeated entries are harmless and kept as the table has always
// stood.
const char* const ExcludedExtensions[ExcludedExtensionCount] = {
    ".EXE", ".COM", ".OBJ", ".TPU", ".BIN", ".OVR", ".ARC", ".ZIP", ".DTA", ".NDX", ".DAT",
    ".IDX", ".PGM", ".ZOO", ".CAL", ".GLO", ".MNU", ".INI", ".GMK", ".PIF", ".PIX", ".PIC",
    ".COD", ".CMP", ".XLT", ".FON", ".FNT", ".BTR", ".TRN", ".CNF", ".DBS", ".DRV", ".OVL",
    ".SCR", ".SYS", ".DYN", ".INC", ".WK1", ".MOD", ".PRN", ".PDF", ".PAT", ".DCT", ".MRG",
    ".CAL", ".CFG", ".OVR", ".DBF", ".LZH", ".CFG", ".PAS"};
} // namespace engine

using engine::ExcludedExtensionCount;
using engine::ExcludedExtensions;

inline namespace LEXOMA_API v1 {

bool is_excluded_name(std::string_view name) {
    // Every table entry is four characters in upper case, so an extension
    // of four, folded to upper case and taken as one number, equals an entry
    // exactly when SameText would find them equal. A directory of many files
    // compares every name with all 51 entries; as numbers that costs next to
    // nothing.
    static const std::array<uint32_t, ExcludedExtensionCount> table = [] {
        std::array<uint32_t, ExcludedExtensionCount> packed{};
        for (int i = 0; i < ExcludedExtensionCount; ++i) {
            std::memcpy(&packed[i], ExcludedExtensions[i], 4);
        }
        return packed;
    }();
    size_t dot = name.find('.');
    if (dot == std::string_view::npos || name.size() - dot < 4) {
        return false; // no extension, or one too short for any entry
    }
    char folded[4];
    for (int i = 0; i < 4; ++i) {
        char ch = name[dot + i];
        folded[i] = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
    }
    uint32_t extension;
    std::memcpy(&extension, folded, 4);
    bool excluded = false;
    for (uint32_t listed : table) {
        excluded |= extension == listed;
    }
    return excluded;
}

} // namespace v1
} // namespace lexoma
