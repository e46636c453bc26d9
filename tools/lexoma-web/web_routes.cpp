/*
 * Decides what a request gets, in two steps around the reading of its body. ScreenRequest sees
 * only the header and yields a route or a finished refusal; Answer later builds the reply for that
 * route from the whole request. AnswerHeadOnly comes last, once a reply is complete. Replies are
 * made by WithCommonHeaders and completed by Filled, so errors carry the same protective headers
 * as successes. The data shared between calls is constant.
 */
#include "web_routes.h"

#include <array>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/field.hpp>
#include <nlohmann/json.hpp>
#include <string_view>

#include "lexoma_version.h"
#include "page_data.h"
#include "rate_query.h"
#include "target.h"

namespace http = boost::beast::http;

namespace {
// Copies nothing: the result is valid only as long as the message it points into.
std::string_view View(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

// With the charset no answer is compressed: on this machine there is no
// network to save, and compressing a large text's evidence costs seconds.
const char* const JsonType = "application/json; charset=utf-8";
// Forbids a browser to load anything on behalf of an answer or to show it in a frame. ServePage
// replaces it.
const char* const CommonPolicy = "default-src 'none'; frame-ancestors 'none'";

struct RouteEntry {
    std::string_view path;
    http::verb method;
    Route route;
};

// Paths match exactly, so "/api/rate/" is not found. A new route also needs a case in Answer and a
// mention in the 404 message of ScreenRequest.
const std::array<RouteEntry, 3> Routes = {{
    {"/", http::verb::get, Route::Page},
    {"/api/health", http::verb::get, Route::Health},
    {"/api/rate", http::verb::post, Route::Rate},
}};

const RouteEntry* FindRoute(const std::string& path) {
    for (const RouteEntry& entry : Routes) {
        if (path == entry.path) {
            return &entry;
        }
    }
    return nullptr;
}

// Nothing is sniffed, cached, framed or shared with other origins.
Reply WithCommonHeaders(int status, unsigned version) {
    Reply reply{static_cast<http::status>(status), version};
    reply.set("X-Content-Type-Options", "nosniff");
    reply.set(http::field::cache_control, "no-store");
    reply.set("Referrer-Policy", "no-referrer");
    reply.set("X-Frame-Options", "DENY");
    reply.set("Cross-Origin-Resource-Policy", "same-origin");
    reply.set("Cross-Origin-Opener-Policy", "same-origin");
    reply.set("Content-Security-Policy", CommonPolicy);
    return reply;
}

// prepare_payload derives Content-Length from the body, so it has to follow the assignment.
Reply Filled(Reply reply, std::string body, const char* type) {
    reply.set(http::field::content_type, type);
    reply.body() = std::move(body);
    reply.prepare_payload();
    return reply;
}

// An absent field gives nullopt, a present but empty one an empty view; the two stay distinct for
// the checks on host and origin.
std::optional<std::string_view> HeaderValue(const RequestHeader& header, http::field field) {
    auto found = header.find(field);
    if (found == header.end()) {
        return std::nullopt;
    }
    return View(found->value());
}

// Compares the first ten characters without regard to case, so "Multipart/Form-Data; boundary=x"
// matches. The size test must come first, since the shortened view would otherwise reach past a
// shorter value.
bool IsMultipart(const RequestHeader& header) {
    std::optional<std::string_view> type = HeaderValue(header, http::field::content_type);
    constexpr std::string_view Multipart = "multipart/";
    return type && type->size() >= Multipart.size() &&
           boost::beast::iequals(boost::beast::string_view(type->data(), Multipart.size()),
                                 "multipart/");
}

// Exactly MaxTextBytes is still accepted. A body sent without a length, as in chunked encoding,
// passes here and is held to the limit by the session's parser while it is read.
std::optional<Reply> RefuseBody(const RequestHeader& header,
                                std::optional<std::uint64_t> contentLength) {
    if (contentLength && *contentLength > MaxTextBytes) {
        return ErrorReply(413, "the text is larger than 2 MiB", header.version());
    }
    if (IsMultipart(header)) {
        return ErrorReply(415, "send the text itself as the body, not as a form", header.version());
    }
    return std::nullopt;
}

Reply ServePage(unsigned version) {
    Reply reply = WithCommonHeaders(200, version);
    // The page's own policy takes the place of the one for every answer: a
    // browser would enforce both.
    reply.set("Content-Security-Policy", std::string(PageContentSecurityPolicy));
    return Filled(std::move(reply), std::string(PageHtml), "text/html; charset=utf-8");
}

// The features tell the page which parts of a rating it may ask for.
Reply ServeHealth(unsigned version) {
    // The JSON is joined by hand without escaping, so LexomaVersion must not contain quotes or
    // backslashes.
    return Filled(WithCommonHeaders(200, version),
                  std::string("{\"status\":\"ok\",\"version\":\"") + LexomaVersion +
                      "\",\"features\":[\"samples\",\"evidence\",\"formulas\"]}",
                  JsonType);
}

// The query is checked before any rating starts, so a bad parameter costs a 400 and no work on the
// text.
Reply ServeRate(const Request& request) {
    RateQuery query = ParseRateQuery(QueryOf(View(request.target())));
    if (!query.Error.empty()) {
        return ErrorReply(400, query.Error, request.version());
    }
    // For long texts this runs in a handler on the raters' pool; an exception leaving it would
    // mean no answer for the client. The reply keeps the exception's own message to itself.
    try {
        return Filled(WithCommonHeaders(200, request.version()), RateText(request.body(), query),
                      JsonType);
    } catch (const std::exception&) {
        return ErrorReply(500, "the text could not be rated", request.version());
    }
}
} // namespace

// By default dump throws on invalid UTF-8; the replace handler substitutes such bytes, so a
// message that quotes odd input still yields an answer.
Reply ErrorReply(int status, const std::string& message, unsigned version) {
    nlohmann::json body = {{"error", message}, {"status", status}};
    return Filled(WithCommonHeaders(status, version),
                  body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), JsonType);
}

// The foreign check comes before routing, so such a request gets 403 whatever its path. Callers
// must look at Refused first: Chosen keeps its default of Page on early refusals, and is set
// alongside Refused when a rating's body is turned down.
Screened ScreenRequest(const RequestHeader& header, std::optional<std::uint64_t> contentLength,
                       const HostPolicy& policy, const std::string& localAddress) {
    Screened screened;
    std::string foreign =
        ForeignRequest(HeaderValue(header, http::field::host),
                       HeaderValue(header, http::field::origin), policy, localAddress);
    if (!foreign.empty()) {
        screened.Refused = ErrorReply(403, foreign, header.version());
        return screened;
    }
    const RouteEntry* entry = FindRoute(PathOf(View(header.target())));
    if (entry == nullptr) {
        screened.Refused = ErrorReply(
            404, "no such path; this server has /, /api/rate and /api/health", header.version());
        return screened;
    }
    // HEAD is accepted wherever the table says GET, so "/" takes it while "/api/rate" answers 405.
    bool headForGet = header.method() == http::verb::head && entry->method == http::verb::get;
    if (header.method() != entry->method && !headForGet) {
        std::string method(http::to_string(entry->method));
        screened.Refused = ErrorReply(405, std::string(entry->path) + " takes " + method + " only",
                                      header.version());
        // HTTP requires a 405 to name the permitted method in Allow.
        screened.Refused->set(http::field::allow, method);
        return screened;
    }
    screened.Chosen = entry->route;
    if (entry->route == Route::Rate) {
        screened.Refused = RefuseBody(header, contentLength);
    }
    return screened;
}

// Expects the route ScreenRequest chose, as neither method nor path is checked again. Rate leaves
// the switch for the final return, and so would a new route without a case.
Reply Answer(Route route, const Request& request) {
    switch (route) {
    case Route::Page:
        return ServePage(request.version());
    case Route::Health:
        return ServeHealth(request.version());
    case Route::Rate:
        break;
    }
    return ServeRate(request);
}

// The length is taken before the body is cleared and then set by hand. Calling prepare_payload
// afterwards would announce 0 instead of the size GET would send.
void AnswerHeadOnly(Reply& reply) {
    size_t length = reply.body().size();
    reply.body().clear();
    reply.content_length(length);
}
