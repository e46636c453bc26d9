// Steps shared by the tests of the document commands.
#pragma once

#include <string>
#include <vector>

#include "documents/file_finder.h"

// The names of the list's entries, in list order.
std::vector<std::string> ListedNames(const FileListing& list);
