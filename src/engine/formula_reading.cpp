/*
 * Closes a formula reading and feeds it the rest of a file from an open descriptor.
 */
#include "engine/formula_reading.h"

#include <cerrno>
#include <unistd.h>

namespace lexoma::engine {

// The order matters: the decoder may still release characters to the sentences, and these their
// last sentence to the counter.
FormulaCounts FormulaReading::Finish() {
    decoder_.Finish();
    sentences_.Finish();
    return counter_.Counts();
}

int ReadRest(int fd, FormulaReading& reading, StopCheck stop) {
    unsigned char buffer[16 * 1024];
    while (!reading.Ended() && !StopAsked(stop)) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // EIO stands in for an unset errno, so a failed read never returns 0, which means
            // success.
            return errno != 0 ? errno : EIO;
        }
        if (got == 0) {
            return 0;
        }
        reading.Bytes(buffer, static_cast<size_t>(got));
    }
    return 0;
}

} // namespace lexoma::engine
