// The bounds every request is held to before any handler sees it.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <optional>
#include <string>

// The largest body POST /api/rate takes; a larger one is refused with 413.
constexpr size_t MaxTextBytes = 2 * 1024 * 1024;
// A request's line and header fields together, and the fields alone; beyond
// either, 431.
constexpr size_t MaxHeaderBytes = 64 * 1024;
constexpr size_t MaxHeaderFields = 100;
// The path and query; beyond it, 414.
constexpr size_t MaxTargetBytes = 8 * 1024;

using RequestHeader = boost::beast::http::request_header<>;

struct Refusal {
    int Status;
    std::string Message;
};

// Whether a request whose header has been read may go on to its routing:
// the number of fields, the version, the target's length and the framing of
// its body (a Transfer-Encoding other than chunked alone could be read two
// ways by a proxy in front of the server, so it is refused rather than
// guessed at). Conflicting lengths the parser refuses itself.
std::optional<Refusal> CheckRequestHeader(const RequestHeader& header);
