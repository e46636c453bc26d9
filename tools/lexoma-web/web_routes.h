// What lexoma-web serves: its paths, the checks a request passes before its
// body is read, and the answers.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "host_check.h"
#include "request_limits.h"

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Reply = boost::beast::http::response<boost::beast::http::string_body>;

enum class Route { Page, Health, Rate };

// A JSON error answer, {"error":...,"status":...}, with the headers of every
// answer.
Reply ErrorReply(int status, const std::string& message, unsigned version);

// The route a request goes to, or the answer that refuses it before its
// body is read: another host or origin, a path or method not served, a
// body announced too large or sent as a form.
struct Screened {
    Route Chosen = Route::Page;
    std::optional<Reply> Refused;
};
Screened ScreenRequest(const RequestHeader& header, std::optional<std::uint64_t> contentLength,
                       const HostPolicy& policy, const std::string& localAddress);

// The answer to a request that passed the screen, with its body read.
Reply Answer(Route route, const Request& request);

// What HEAD gets: the headers GET would, the length of its body included,
// and no body.
void AnswerHeadOnly(Reply& reply);
