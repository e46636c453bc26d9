// The current directory and changing it.
#pragma once

#include <string>

// The platform's current directory as a full path with "/" separators. When
// it cannot be read (it was removed), the nearest existing parent is made
// current and returned, finally "/".
std::string CurrentDirectoryPath();

// Changes the current directory; an empty path changes nothing and reports
// nothing. A failure leaves its code pending for CheckIo.
void SetCurrentDirectory(const std::string& path);
