// lexoma-web: a page on this machine where a writer pastes or opens a text
// and sees its ratings as they type, and the HTTP API the page uses.
#include <csignal>
#include <cstdio>

#include "web_options.h"
#include "web_server.h"

int main(int argc, char** argv) {
    WebOptions options = ParseWebOptions(argc, argv);
    if (!options.Error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", WebProgramName,
                     options.Error.c_str(), WebProgramName);
        return WebUsageError;
    }
    if (options.Help) {
        std::fputs(WebUsage(WebProgramName).c_str(), stdout);
        return WebStopped;
    }
    if (options.Version) {
        std::fputs(WebVersion(WebProgramName).c_str(), stdout);
        return WebStopped;
    }
    // A client that hangs up must not end the server through SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    return ServeUntilStopped(options, stdout, stderr);
}
