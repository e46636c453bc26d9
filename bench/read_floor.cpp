// The floor lexoma-score is measured against: for each file named on the
// command line, open it, make one read of 4 KB and close it, as a C program
// would, with nothing else around the three system calls.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char buffer[4096];
    long long total = 0;
    for (int i = 1; i < argc; ++i) {
        int fd = open(argv[i], O_RDONLY);
        if (fd < 0) {
            continue;
        }
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            total += got;
        }
        close(fd);
    }
    // The total keeps the reads from being optimised away and shows that the
    // files were there.
    std::printf("%lld\n", total);
    return 0;
}
