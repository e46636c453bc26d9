#include "documents/document_steps.h"

#include "documents/file_finder.h"

std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (int k = 0; k < FileCount; ++k) {
        names.push_back(FileList[k]->Name);
    }
    return names;
}
