// The HTTP side of lexoma-web: the page, the API, the limits and the headers.
#pragma once

#include <csignal>
#include <cstdio>
#include <string>

#include "web_options.h"

constexpr int WebStopped = 0;
constexpr int WebCannotListen = 1;
constexpr int WebUsageError = 2;

extern const char* const WebProgramName;

// The largest body POST /api/rate takes; a larger one is refused with 413.
constexpr size_t MaxTextBytes = 2 * 1024 * 1024;

// Serves until one of stopSignals arrives; the caller has blocked them in
// every thread, so they are taken here by sigwait and not by a handler.
// Prints the address on out once it can be reached, warnings and failures on
// err. Returns the exit status.
int ServeUntilStopped(const WebOptions& options, const sigset_t& stopSignals, FILE* out, FILE* err);
