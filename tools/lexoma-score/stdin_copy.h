// Standard input as a file the text file service can open: its bytes are
// copied into an anonymous memory-backed file, so nothing is written to disk.
// At most the first 8 MiB are taken.
#pragma once

#include <string>

// The path through which the copy opens as a regular file, or an empty
// string when it could not be made (errno then tells why).
std::string CopyStandardInput();
