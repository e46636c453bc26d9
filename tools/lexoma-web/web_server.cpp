#include "web_server.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>

#include "lexoma_version.h"
#include "page_data.h"
#include "rate_query.h"

const char* const WebProgramName = "lexoma-web";

namespace {
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

// Connections are served one thread each while they are kept alive, so the
// pool is larger than the cores: enough for a bench's 32 clients and a
// browser's few connections at once without one waiting for another.
constexpr size_t WorkerThreads = 64;
constexpr size_t KeepAliveRequests = 100;
// A stop waits for connections kept alive to time out, so the wait is short.
constexpr time_t KeepAliveSeconds = 2;

// With the charset the library does not compress the answers: brotli, which
// a browser asks for, took 18 s over the 15 MB of a 2 MiB text's evidence,
// and on this machine there is no network to save.
const char* const JsonType = "application/json; charset=utf-8";

enum class Route { Page, Health, Rate, Unknown };

struct RouteEntry {
    const char* path;
    const char* method;
    Route route;
};

const RouteEntry Routes[] = {
    {"/", "GET", Route::Page},
    {"/api/health", "GET", Route::Health},
    {"/api/rate", "POST", Route::Rate},
};

const RouteEntry* FindRoute(const std::string& path) {
    for (const RouteEntry& entry : Routes) {
        if (path == entry.path) {
            return &entry;
        }
    }
    return nullptr;
}

void SendError(Response& res, int status, const std::string& message) {
    nlohmann::json body = {{"error", message}, {"status", status}};
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), JsonType);
}

// For the statuses the library sets by itself.
const char* StatusReason(int status) {
    switch (status) {
    case 400:
        return "the request could not be understood";
    case 413:
        return "the text is larger than 2 MiB";
    case 414:
        return "the address is too long";
    case 416:
        return "the range asked for is not served";
    default:
        return "the request could not be served";
    }
}

// The name part of a Host header: "[::1]:8080" gives "::1", "localhost:8080"
// gives "localhost".
std::string HostName(const std::string& host) {
    if (!host.empty() && host.front() == '[') {
        size_t end = host.find(']');
        return end == std::string::npos ? host : host.substr(1, end - 1);
    }
    return host.substr(0, host.find(':'));
}

bool WildcardAddress(const std::string& bind) {
    return bind == "0.0.0.0" || bind == "::";
}

// A page on another site can make a browser send requests here, by name
// (DNS rebinding) or by address. Requests whose Host names neither this
// machine's loopback nor the address bound, and requests that say they come
// from another origin, are refused before they reach a handler.
std::string ForeignRequest(const Request& req, const std::string& bind) {
    std::string host = req.get_header_value("Host");
    if (req.has_header("Host") && !WildcardAddress(bind)) {
        std::string name = HostName(host);
        if (!IsLoopbackHost(name) && name != bind) {
            return "requests for host '" + host + "' are not served here";
        }
    }
    if (req.has_header("Origin") && req.get_header_value("Origin") != "http://" + host) {
        return "requests from other origins are refused";
    }
    return "";
}

bool Digits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Everything a request can be refused for before its body is read: the
// wrong host or origin, a path or method that is not served, a body
// announced as too large or sent as a form.
HandlerResponse Screen(const Request& req, Response& res, const std::string& bind) {
    if (std::string foreign = ForeignRequest(req, bind); !foreign.empty()) {
        SendError(res, 403, foreign);
        return HandlerResponse::Handled;
    }
    const RouteEntry* entry = FindRoute(req.path);
    if (entry == nullptr) {
        SendError(res, 404, "no such path; this server has /, /api/rate and /api/health");
        return HandlerResponse::Handled;
    }
    if (req.method != entry->method) {
        res.set_header("Allow", entry->method);
        SendError(res, 405, std::string(entry->path) + " takes " + entry->method + " only");
        return HandlerResponse::Handled;
    }
    if (entry->route != Route::Rate) {
        return HandlerResponse::Unhandled;
    }
    if (req.has_header("Content-Length") && !Digits(req.get_header_value("Content-Length"))) {
        res.set_header("Connection", "close");
        SendError(res, 400, "the body's length is not a number");
        return HandlerResponse::Handled;
    }
    if (req.get_header_value<uint64_t>("Content-Length") > MaxTextBytes) {
        // The body is not read, so the connection cannot carry another request.
        res.set_header("Connection", "close");
        SendError(res, 413, "the text is larger than 2 MiB");
        return HandlerResponse::Handled;
    }
    if (req.get_header_value("Content-Type").rfind("multipart/", 0) == 0) {
        SendError(res, 415, "send the text itself as the body, not as a form");
        return HandlerResponse::Handled;
    }
    return HandlerResponse::Unhandled;
}

void ServePage(Response& res) {
    // The page's own policy takes the place of the one for every answer: a
    // browser would enforce both.
    res.headers.erase("Content-Security-Policy");
    res.set_header("Content-Security-Policy", std::string(PageContentSecurityPolicy));
    res.set_content(PageHtml.data(), PageHtml.size(), "text/html; charset=utf-8");
}

// The features tell the page which parts of a rating it may ask for.
void ServeHealth(Response& res) {
    res.set_content(std::string("{\"status\":\"ok\",\"version\":\"") + LexomaVersion +
                        "\",\"features\":[\"samples\",\"evidence\",\"formulas\"]}",
                    JsonType);
}

// The body is read here rather than by the library, which would take a
// form-encoded body (what curl -d sends) apart into parameters and refuse
// one over 8 KiB, and which does not bound a chunked body.
void ServeRate(const Request& req, Response& res, const httplib::ContentReader& reader) {
    std::string text;
    bool tooLarge = false;
    bool complete = reader([&](const char* data, size_t length) {
        if (text.size() + length > MaxTextBytes) {
            tooLarge = true;
            return false;
        }
        text.append(data, length);
        return true;
    });
    if (tooLarge) {
        res.set_header("Connection", "close");
        SendError(res, 413, "the text is larger than 2 MiB");
        return;
    }
    if (!complete) {
        res.set_header("Connection", "close");
        SendError(res, 400, "the body could not be read");
        return;
    }
    RateQuery query = ParseRateQuery(req.params);
    if (!query.Error.empty()) {
        SendError(res, 400, query.Error);
        return;
    }
    res.set_content(RateText(text, query), JsonType);
}

// Headers for every answer: nothing is sniffed, cached, framed or shared with
// other origins.
httplib::Headers CommonHeaders() {
    return {
        {"X-Content-Type-Options", "nosniff"},
        {"Cache-Control", "no-store"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Frame-Options", "DENY"},
        {"Cross-Origin-Resource-Policy", "same-origin"},
        {"Cross-Origin-Opener-Policy", "same-origin"},
        {"Content-Security-Policy", "default-src 'none'; frame-ancestors 'none'"},
    };
}

// The library's listen backlog is 5; a burst of connections beyond that
// would wait a second for the retried SYN. Listening again on the bound
// socket raises it.
class WebServer : public httplib::Server {
  public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

// Only SO_REUSEADDR, for a quick restart: the library's own options also set
// SO_REUSEPORT, with which a second server would share the port unnoticed.
void ReuseAddress(int socket) {
    int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void Configure(WebServer& server, const std::string& bind) {
    server.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    server.set_keep_alive_max_count(KeepAliveRequests);
    server.set_keep_alive_timeout(KeepAliveSeconds);
    server.set_tcp_nodelay(true);
    server.set_socket_options(ReuseAddress);
    server.set_payload_max_length(MaxTextBytes);
    // A client that asks before sending its body hears at once when the
    // request would be refused.
    server.set_expect_100_continue_handler([bind](const Request& req, Response& res) {
        return Screen(req, res, bind) == HandlerResponse::Handled ? res.status : 100;
    });
    server.set_default_headers(CommonHeaders());
    server.set_pre_routing_handler(
        [bind](const Request& req, Response& res) { return Screen(req, res, bind); });
    server.Get("/", [](const Request&, Response& res) { ServePage(res); });
    server.Get("/api/health", [](const Request&, Response& res) { ServeHealth(res); });
    server.Post("/api/rate", ServeRate);
    // Statuses the library sets on its own (a malformed request line, a URI
    // too long) get a JSON body like every other error.
    server.set_error_handler([](const Request&, Response& res) {
        if (res.body.empty()) {
            SendError(res, res.status, StatusReason(res.status));
        }
    });
    server.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        SendError(res, 500, "the text could not be rated");
    });
}

std::string Address(const std::string& bind, int port) {
    bool v6 = bind.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + bind + "]" : bind) + ":" + std::to_string(port) + "/";
}
} // namespace

int ServeUntilStopped(const WebOptions& options, const sigset_t& stopSignals, FILE* out,
                      FILE* err) {
    WebServer server;
    Configure(server, options.Bind);
    errno = 0;
    int port = options.Port;
    bool bound = port == 0 ? (port = server.bind_to_any_port(options.Bind)) > 0
                           : server.bind_to_port(options.Bind, port);
    if (!bound) {
        std::fprintf(err, "%s: cannot listen on %s port %d: %s\n", WebProgramName,
                     options.Bind.c_str(), options.Port,
                     errno != 0 ? std::strerror(errno) : "no such address here");
        return WebCannotListen;
    }
    server.WidenBacklog();
    if (!IsLoopbackHost(options.Bind)) {
        std::fprintf(err,
                     "%s: warning: listening on %s, which other machines may reach: anyone "
                     "who can reach it can use the page and the API, without encryption\n",
                     WebProgramName, options.Bind.c_str());
    }
    std::fprintf(out, "%s: serving %s\n", WebProgramName, Address(options.Bind, port).c_str());
    std::fflush(out);

    std::atomic<bool> signalled = false;
    std::atomic<bool> listenEnded = false;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        signalled = true;
        // stop() does nothing to a server that is not running yet, so a
        // signal that came right after the address was printed would be
        // lost and the server would run on: wait until it listens.
        while (!server.is_running() && !listenEnded) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server.stop();
    });
    server.listen_after_bind();
    listenEnded = true;
    if (!signalled) {
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    return WebStopped;
}
