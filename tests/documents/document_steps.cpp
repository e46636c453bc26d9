/*
 * Copies the names of a listing's first Count entries into a vector.
 */
#include "documents/document_steps.h"

std::vector<std::string> ListedNames(const FileListing& list) {
    std::vector<std::string> names;
    for (int k = 0; k < list.Count; ++k) {
        names.push_back(list.Entries[k]->Name);
    }
    return names;
}
