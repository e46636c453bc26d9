// The command line of lexoma-web.
#pragma once

#include <string>

struct WebOptions {
    std::string Bind = "127.0.0.1";
    int Port = 8080; // 0 lets the system choose a free port
    bool BindGiven = false;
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
