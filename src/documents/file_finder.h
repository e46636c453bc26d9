// The candidate documents of the current directory: found, filtered by
// extension, at most 512 kept, sorted by name.
#pragma once

#include <cstdint>
#include <string>

#include "files/io_failure.h"
#include "files/session.h"

struct Screen;

// One found file. Only Name is read once the entry is made; the other
// fields are filled where the search had to examine the file and are 0
// otherwise.
struct FileEntry {
    uint8_t Attribute = 0;
    uint32_t DateTime = 0;
    int32_t Size = 0;
    std::string Name; // the whole name, as the directory holds it
};

constexpr int MaxFiles = 512;

// The order of the list: true when the first entry goes before the second.
using ListOrderFunction = bool (*)(const FileEntry& a, const FileEntry& b);

// The found files, each in a block of its own, while Select File runs; the
// blocks are released with the list.
struct FileListing {
    FileEntry* Entries[MaxFiles] = {};
    int16_t Count = 0;
    ListOrderFunction Order = nullptr;

    FileListing() = default;
    FileListing(const FileListing&) = delete;
    FileListing& operator=(const FileListing&) = delete;
    ~FileListing();
};

// Points FileSpec at every file of CurrentDir and orders the list by name.
void PrepareSearch(Session& session, FileListing& list);
// Lists the regular files of the directory part of FileSpec (a link counts
// as what it points to), leaving out names that begin with "." and names
// with an excluded extension. Of more than 512 it keeps the 512 that sort
// first by NameBefore. A search that found no file at all fails: the
// directory could not be read, or there is nothing in it.
IoFailure FindFiles(const Session& session, FileListing& list);
void SortFiles(FileListing& list);
void SortRange(FileListing& list, int16_t lo, int16_t hi);
bool NameBefore(const FileEntry& a, const FileEntry& b);
// Writes entries 0 to 47 into the console window the chooser has set up.
void ListFirstPage(Screen& screen, const FileListing& list);
void FreeFileList(FileListing& list);

// A name as the list shows it: at most 12 cells.
std::string ListName(const FileEntry& entry);
