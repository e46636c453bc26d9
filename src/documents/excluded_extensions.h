// The extensions of files that are not prose (programs, archives, fonts,
// databases, drivers): the file chooser leaves them out, and so does every
// tool that walks folders as it does. Depends on nothing else, so such a tool
// can take it alone.
#pragma once

#include <string>

constexpr int ExcludedExtensionCount = 51;

extern const char* const ExcludedExtensions[ExcludedExtensionCount];

// True when the name's extension (from its first ".", cut to 4) is excluded.
bool HasExcludedExtension(const std::string& name);
