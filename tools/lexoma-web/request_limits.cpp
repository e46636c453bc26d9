/*
 * Checks a parsed header from the cheapest bound to the framing of the body and returns the first
 * refusal, or nothing if the request may go on.
 */
#include "request_limits.h"

#include <boost/beast/core/string.hpp>
#include <iterator>

namespace http = boost::beast::http;

std::optional<Refusal> CheckRequestHeader(const RequestHeader& header) {
    if (static_cast<size_t>(std::distance(header.begin(), header.end())) > MaxHeaderFields) {
        return Refusal{431, "the request has more than 100 header fields"};
    }
    // Beast gives the version as major times ten plus minor, so 11 is HTTP/1.1.
    if (header.version() != 10 && header.version() != 11) {
        return Refusal{400, "only HTTP/1.0 and HTTP/1.1 are spoken here"};
    }
    size_t hosts = header.count(http::field::host);
    // HTTP/1.0 may leave the host out, but neither version may repeat it.
    if (hosts > 1 || (header.version() == 11 && hosts == 0)) {
        return Refusal{400, "an HTTP/1.1 request names its host once"};
    }
    if (header.target().size() > MaxTargetBytes) {
        return Refusal{414, "the address is too long"};
    }
    auto encoding = header.find(http::field::transfer_encoding);
    // "gzip, chunked" and a repeated field are both refused.
    if (encoding != header.end() && (header.count(http::field::transfer_encoding) != 1 ||
                                     !boost::beast::iequals(encoding->value(), "chunked"))) {
        return Refusal{400, "a body is sent with its length or chunked, nothing else"};
    }
    return std::nullopt;
}
