// The current directory and changing it.
#pragma once

#include <string>

#include "files/io_failure.h"

// The platform's current directory as a full path with "/" separators. When
// it cannot be read (it was removed), the nearest existing parent of where it
// was is made current and returned, finally "/". lastKnown is the directory
// last known to be current, which the caller keeps from one look to the next
// (empty before the first); it is updated here.
std::string CurrentDirectoryPath(std::string& lastKnown);

// A path as the user means it: a leading "~" alone or before "/" stands for
// the home directory, "~name" for that user's home when such a user exists.
// Every other path is returned unchanged (a relative one stays relative).
std::string ExpandHomePath(const std::string& path);

// Changes the current directory to the path after ExpandHomePath; a relative
// path is taken from the current directory. There are no drives: "a:b" is
// just a name. An empty path changes nothing and reports nothing.
IoFailure SetCurrentDirectory(const std::string& path);
