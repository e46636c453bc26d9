// The floor lexoma-score is measured against: for each file named on the
// command line, open it, make one read of 4 KB, close it and write one line
// (its name and the bytes read) to standard output, as a C program would,
// with nothing else around the three system calls and the line.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char buffer[4096];
    for (int i = 1; i < argc; ++i) {
        int fd = open(argv[i], O_RDONLY);
        if (fd < 0) {
            continue;
        }
        ssize_t got = read(fd, buffer, sizeof buffer);
        close(fd);
        std::printf("%s %zd\n", argv[i], got);
    }
    return 0;
}
