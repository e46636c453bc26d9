#pragma once

#include <string>

void SelectFile();
// Chooses name, a file of the current directory, as Enter on it in the list
// would, and shows it on the status line: the document given at start-up.
void SelectFileByName(const std::string& name);
