// Which requests are for this server: the Host a request names and the
// Origin of the page that sent it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names a request may give in its Host header: every loopback name, the
// address bound (unless it is a wildcard, which names no machine), the address
// the connection came in on, and the names given with --allow-host.
struct HostPolicy {
    std::string BoundAddress;
    int Port = 0; // the port listened on, once bound
    std::vector<std::string> AllowedNames;
};

// "[::1]:8080" gives "::1" and 8080; "localhost" gives "localhost" and no
// port. Nothing for what is not a host and an optional port.
struct HostAndPort {
    std::string Name;
    std::optional<int> Port;
};
std::optional<HostAndPort> ParseHostAndPort(std::string_view text);

// A page elsewhere can make a browser send requests here, by a name of its
// own that it rebinds to this machine or by address. Returns why a request
// is refused, or an empty string. host and origin are the headers' values,
// absent when the request has none; localAddress is the address the
// connection came in on.
std::string ForeignRequest(const std::optional<std::string_view>& host,
                           const std::optional<std::string_view>& origin, const HostPolicy& policy,
                           const std::string& localAddress);
