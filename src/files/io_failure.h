// How a file or directory operation failed: its result code and the name of
// the document it concerned. The operations return it and draw nothing; the
// command that asked shows its message (ShowIoFailure).
#pragma once

#include <string>

#include "present/file_messages.h"

struct IoFailure {
    IoResult code = IoResult::Ok;
    // The file's name (the last part of its path) when the failure concerned
    // a document; empty otherwise, when messages name the file mask.
    std::string document;

    bool Failed() const { return code != IoResult::Ok; }
};

// The failure of an operation on the file at path that set errno (0 counts
// as an I/O error).
IoFailure FailureOfFile(const std::string& path, int err);
// A failure with the code given that names the file at path.
IoFailure FailureOfFile(const std::string& path, IoResult code);

// The message of a failure, in the screen's character set, at most 50
// characters. A failure that names no document names the file mask; a full
// directory is named by the directory given.
std::string IoMessage(const IoFailure& failure, const std::string& fileMask,
                      const std::string& directory);
