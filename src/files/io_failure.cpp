/*
 * Builds failures that carry only the last part of a path, and turns a failure into message text
 * by supplying the names the message may mention.
 */
#include "files/io_failure.h"

#include <cerrno>

IoFailure FailureOfFile(const std::string& path, IoResult code) {
    size_t slash = path.rfind('/');
    // "/home/a/NOTE.TXT" gives "NOTE.TXT"; a path ending in "/" gives an empty name, so IoMessage
    // falls back to the file mask.
    return IoFailure{code, slash == std::string::npos ? path : path.substr(slash + 1)};
}

IoFailure FailureOfFile(const std::string& path, int err) {
    return FailureOfFile(path, IoCodeFromErrno(err == 0 ? EIO : err));
}

std::string IoMessage(const IoFailure& failure, const std::string& fileMask,
                      const std::string& directory) {
    IoMessageNames names;
    names.document = failure.document.empty() ? fileMask : failure.document;
    // POSIX has no drive letters.
    names.drive.clear();
    names.directory = directory;
    return IoMessageFor(failure.code, names);
}
