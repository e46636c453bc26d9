// Steps shared by the tests of the document commands.
#pragma once

#include <string>
#include <vector>

// The names of FileList[0 .. FileCount - 1], in list order.
std::vector<std::string> ListedNames();
