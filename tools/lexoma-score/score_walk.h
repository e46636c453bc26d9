// The files of the command line in the order they are rated: each argument
// as it is, or with --recursive a directory's files, found as the file
// chooser finds them, one directory at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

// One thing to rate, or a directory that could not be walked.
struct WorkItem {
    enum class Kind { File, StandardInput, UnreadableDirectory };
    Kind kind = Kind::File;
    std::string path; // as given, or the walked directory joined with a name
    int error = 0;    // with UnreadableDirectory: the errno of the failure
};

// Whether the walk takes a directory entry: names that begin with "." are
// hidden, and files whose extension the file chooser excludes are not prose.
bool WalkSkipsName(const std::string& name, bool isDirectory);

class ArgumentWalk {
  public:
    ArgumentWalk(std::vector<std::string> arguments, bool recursive);
    ~ArgumentWalk();
    ArgumentWalk(const ArgumentWalk&) = delete;
    ArgumentWalk& operator=(const ArgumentWalk&) = delete;

    // The next item; false once every argument is done. Only the listing of
    // the directories being walked is held, never the items already given.
    bool Next(WorkItem& item);

  private:
    struct Listing;
    bool NextFromListings(WorkItem& item);
    // Lists a directory and pushes it on the stack; false, with item filled
    // in, when it cannot be read.
    bool Enter(const std::string& path, bool fromArgument, WorkItem& item);

    std::vector<std::string> arguments_;
    size_t nextArgument_ = 0;
    bool recursive_;
    std::vector<std::unique_ptr<Listing>> stack_;
};
