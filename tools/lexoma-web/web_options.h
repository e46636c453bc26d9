// The command line of lexoma-web.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// How long a connection may take over each part of a request before it is
// closed. Tests shorten them with a hidden option.
struct WebDeadlines {
    std::chrono::milliseconds Headers{10'000}; // from a request's first byte
    std::chrono::milliseconds Body{30'000};    // and for writing the answer
    std::chrono::milliseconds Idle{5'000};     // between kept-alive requests
};

struct WebOptions {
    std::string Bind = "127.0.0.1";
    int Port = 8080; // 0 lets the system choose a free port
    bool BindGiven = false;
    std::vector<std::string> AllowedHosts; // --allow-host, besides loopback and the bound address
    WebDeadlines Deadlines;
    bool Help = false;
    bool Version = false;
    std::string Error; // a usage error, without the program name
};

// GNU-style parsing; argv may be permuted.
WebOptions ParseWebOptions(int argc, char** argv);

// True for "localhost" and for addresses of the loopback ranges (127.0.0.0/8,
// ::1), which other machines cannot reach.
bool IsLoopbackHost(const std::string& host);

std::string WebUsage(const std::string& program);
std::string WebVersion(const std::string& program);
