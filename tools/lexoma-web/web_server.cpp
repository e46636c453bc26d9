#include "web_server.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <sys/resource.h>
#include <thread>

#include "io_pool.h"
#include "memory_release.h"
#include "stop_signals.h"
#include "web_listener.h"

const char* const WebProgramName = "lexoma-web";

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {
unsigned Cores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// A few threads serve every connection; none ever waits on a client.
unsigned IoThreads() {
    return std::min(Cores(), 8u);
}

// Every connection holds a descriptor: the default soft limit of 1,024
// would refuse the thousandth client.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Only SO_REUSEADDR, for a quick restart: with SO_REUSEPORT a second
// server would share the port unnoticed.
boost::system::error_code Listen(tcp::acceptor& acceptor, const WebOptions& options) {
    boost::system::error_code error;
    tcp::resolver resolver(acceptor.get_executor());
    auto found = resolver.resolve(options.Bind, std::to_string(options.Port),
                                  tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || found.empty()) {
        return asio::error::host_not_found;
    }
    tcp::endpoint endpoint = found.begin()->endpoint();
    if (!acceptor.open(endpoint.protocol(), error) &&
        !acceptor.set_option(tcp::acceptor::reuse_address(true), error) &&
        !acceptor.bind(endpoint, error)) {
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    return error;
}

std::string Address(const std::string& bind, int port) {
    bool v6 = bind.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + bind + "]" : bind) + ":" + std::to_string(port) + "/";
}

} // namespace

int ServeUntilStopped(const WebOptions& options, FILE* out, FILE* err) {
    IoPool pool(IoThreads());
    StopSignals stop(pool);
    RaiseDescriptorLimit();
    ConfigureAllocator();
    tcp::acceptor acceptor(pool.First());
    if (boost::system::error_code error = Listen(acceptor, options)) {
        std::fprintf(err, "%s: cannot listen on %s port %d: %s\n", WebProgramName,
                     options.Bind.c_str(), options.Port,
                     error == asio::error::host_not_found ? "no such address here"
                                                          : error.message().c_str());
        return WebCannotListen;
    }
    int port = acceptor.local_endpoint().port();
    if (!IsLoopbackHost(options.Bind)) {
        std::fprintf(err,
                     "%s: warning: listening on %s, which other machines may reach: anyone "
                     "who can reach it can use the page and the API, without encryption\n",
                     WebProgramName, options.Bind.c_str());
    }
    std::fprintf(out, "%s: serving %s\n", WebProgramName, Address(options.Bind, port).c_str());
    std::fflush(out);

    // Made after the contexts, so destroyed before them: ratings still queued
    // when the server stops let go of their connections while those can
    // still be closed.
    asio::thread_pool raters(Cores());
    auto context = std::make_shared<const ServerContext>(ServerContext{
        {options.Bind, port, options.AllowedHosts}, options.Deadlines, raters.get_executor()});
    WebListener listener(pool, acceptor, context);
    listener.Accept();
    pool.Run();
    acceptor.close();
    raters.stop();
    raters.join();
    return WebStopped;
}
