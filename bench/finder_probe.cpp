// The file finder once over the directory given, or with --bare the plain
// readdir loop over it, for a count of the system calls each makes (the
// benchmark runs both under strace). Prints the number of entries kept or read.
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>

#include "documents/file_finder.h"
#include "screen/text_screen.h"

int main(int argc, char** argv) {
    bool bare = argc == 3 && std::strcmp(argv[1], "--bare") == 0;
    if (argc != 2 && !bare) {
        std::fprintf(stderr, "usage: %s [--bare] DIRECTORY\n", argv[0]);
        return 2;
    }
    std::string directory = argv[argc - 1];
    int count = 0;
    if (bare) {
        DIR* dir = opendir(directory.c_str());
        while (dir != nullptr && readdir(dir) != nullptr) {
            ++count;
        }
        if (dir != nullptr) {
            closedir(dir);
        }
    } else {
        TextScreenRecord model;
        InitScreen(model);
        Session session;
        session.CurrentDir = directory + "/";
        FileListing list;
        PrepareSearch(session, list);
        FindFiles(session, list);
        SortFiles(list);
        count = list.Count;
    }
    std::printf("%d\n", count);
    return 0;
}
