// lexoma-lsp: Lexoma's findings and ratings in an editor, as a language
// server on standard input and output.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <getopt.h>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "framing.h"
#include "lexoma_version.h"
#include "server.h"

namespace {
const char* const Program = "lexoma-lsp";

// Writes the whole text or returns false. write may take only part of it, so the loop goes on from
// done: of 100 bytes with 60 taken, the next call offers the last 40.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        // A signal before any byte was written is no failure; the same bytes are tried again.
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

std::string Usage() {
    return std::string("Usage: ") + Program +
           " [OPTION]...\n"
           "Serve Lexoma's findings (long and hard sentences, a document's grade) as\n"
           "diagnostics and its ratings on hover, to an editor speaking the Language\n"
           "Server Protocol on standard input and output.\n"
           "\n"
           "      --stdio        talk on standard input and output (the default;\n"
           "                     taken for the clients that pass it)\n"
           "  -h, --help         show this help and exit\n"
           "  -V, --version      show the version and exit\n"
           "\n"
           "Exit status: 0 after the client's shutdown and exit, 1 when the client\n"
           "left without shutdown, 2 for a usage error.\n";
}

// 0 to go on serving, else the exit status plus one.
int ParseArguments(int argc, char** argv) {
    // 's' is absent from the short options, so -s is refused while --stdio passes.
    const option options[] = {{"stdio", no_argument, nullptr, 's'},
                              {"help", no_argument, nullptr, 'h'},
                              {"version", no_argument, nullptr, 'V'},
                              {nullptr, 0, nullptr, 0}};
    // getopt's own messages are off, as the default case below prints one.
    opterr = 0;
    int code;
    while ((code = getopt_long(argc, argv, ":hV", options, nullptr)) != -1) {
        switch (code) {
        case 's':
            break;
        case 'h':
            std::fputs(Usage().c_str(), stdout);
            return 1;
        case 'V':
            std::printf("%s (Lexoma) %s\n%s", Program, LexomaVersion, LexomaLicenceNotice);
            return 1;
        default:
            std::fprintf(stderr,
                         "%s: unrecognized option '%s'\nTry '%s --help' for more information.\n",
                         Program, argv[optind - 1], Program);
            // Exit status 2, plus the one that main takes off again.
            return 3;
        }
    }
    if (optind < argc) {
        std::fprintf(stderr,
                     "%s: unexpected argument '%s'\nTry '%s --help' for more information.\n",
                     Program, argv[optind], Program);
        return 3;
    }
    return 0;
}

// The timeout for poll: -1 waits without limit when nothing is due, and a time already past gives
// 0. Rounding up matters: 0.4 ms left becomes 1, where cutting it to 0 would make poll return at
// once, over and over, until the time came.
int MillisecondsUntil(const std::optional<Server::Clock::time_point>& due) {
    if (!due) {
        return -1;
    }
    auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - Server::Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}
} // namespace

int main(int argc, char** argv) {
    if (int stop = ParseArguments(argc, argv)) {
        return stop - 1;
    }
    // A client that went away shows as a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    bool writable = true;
    Server server([&](std::string_view body) {
        // After the first failed write nothing more is sent, and the loop below ends at its next
        // test.
        if (writable) {
            writable = WriteAll(STDOUT_FILENO, Framed(body));
        }
    });
    FrameReader frames;
    char buffer[1 << 16];
    // Each turn waits for input or for the next due check, whichever comes first, then handles the
    // messages read before it runs what is due. A check therefore sees the text after the whole
    // changes that came in the same read.
    while (!server.Exited() && writable) {
        pollfd input = {STDIN_FILENO, POLLIN, 0};
        int ready = poll(&input, 1, MillisecondsUntil(server.NextDue()));
        // An interrupted poll falls through to RunDue and the next turn.
        if (ready < 0 && errno != EINTR) {
            std::fprintf(stderr, "%s: %s\n", Program, std::strerror(errno));
            return 1;
        }
        if (ready > 0) {
            ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break; // the client closed its end without exit
            }
            frames.Feed(std::string_view(buffer, static_cast<size_t>(got)));
            // One read can complete several messages or none, so Next is called until it has
            // nothing left.
            while (std::optional<Frame> frame = frames.Next()) {
                if (!frame->error.empty()) {
                    server.RefusedFrame(frame->error);
                } else {
                    server.Receive(frame->body, Server::Clock::now());
                }
                if (server.Exited()) {
                    break;
                }
            }
        }
        server.RunDue(Server::Clock::now());
    }
    // Leaving the loop without an exit message, by end of input or a failed write, gives 1.
    return server.Exited() ? server.ExitStatus() : 1;
}
