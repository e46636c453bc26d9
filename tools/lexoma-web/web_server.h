// lexoma-web's server: the address listened on, the threads that serve every
// connection, and the stop.
#pragma once

#include <cstdio>

#include "web_options.h"

constexpr int WebStopped = 0;
constexpr int WebCannotListen = 1;
constexpr int WebUsageError = 2;

extern const char* const WebProgramName;

// Serves until SIGINT or SIGTERM. Prints the address on out once it can be
// reached, warnings and failures on err. Returns the exit status.
int ServeUntilStopped(const WebOptions& options, FILE* out, FILE* err);
