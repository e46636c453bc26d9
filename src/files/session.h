// The session the commands share: the current directory, the file mask and
// the path it makes (FileSpec), the parts of the last path split and the
// chosen document.
// The app owns one and hands it to the commands that need it.
#pragma once

#include <string>

#include "files/text_file.h"

struct Session {
    std::string CurrentDir; // whole path, ending in "/"
    std::string FileMask;   // "*.*" or the chosen document's whole name
    std::string FileSpec;   // CurrentDir followed by FileMask or the chosen name
    std::string PathDir;    // parts of the last path split, never cut
    std::string PathName;
    std::string PathExt;
    // The path the chosen document was opened with; the document is named by
    // it even after a change of directory has reset FileSpec and FileMask.
    std::string DocumentPath;
    TextFile SampleFile;
    bool FileSelected = false;
    // The directory last known to be current, for the fall-back to its
    // parents once it has gone.
    std::string LastKnownDirectory;
};

// Splits a path into PathDir (up to and including the last "/"), PathName (up
// to the first dot of the rest) and PathExt (that dot and what follows).
void SplitPath(Session& session, const std::string& path);
// Takes the platform's current directory as CurrentDir, with "*.*" as the
// file mask.
void RefreshDirectory(Session& session);
