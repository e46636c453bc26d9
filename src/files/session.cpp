/*
 * Cuts paths into directory, name and extension, and rebuilds the session's directory, mask and
 * file path from the current directory; a refresh overwrites the parts of the last split too.
 */
#include "files/session.h"

#include "files/directory.h"

void SplitPath(Session& session, const std::string& path) {
    size_t slash = path.rfind('/');
    size_t restStart = slash == std::string::npos ? 0 : slash + 1;
    session.PathDir = path.substr(0, restStart);
    std::string rest = path.substr(restStart);
    size_t dot = rest.find('.');
    session.PathName = rest.substr(0, dot);
    // "/a/b.c.txt" splits into "/a/", "b" and ".c.txt".
    session.PathExt = dot == std::string::npos ? std::string() : rest.substr(dot);
}

void RefreshDirectory(Session& session) {
    session.CurrentDir = CurrentDirectoryPath(session.LastKnownDirectory);
    if (session.CurrentDir.empty() || session.CurrentDir.back() != '/') {
        session.CurrentDir += '/';
    }
    // The path ends in "/", so only PathDir gets text here; the other two parts come out empty and
    // are set next.
    SplitPath(session, session.CurrentDir);
    session.PathName = "*.";
    session.PathExt = "*";
    session.FileMask = session.PathName + session.PathExt;
    session.FileSpec = session.CurrentDir + session.FileMask;
}
