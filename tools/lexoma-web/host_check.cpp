/*
 * Decides whether a request belongs to this server by checking its Host and then its Origin, both
 * split by ParseHostAndPort and matched by NameAllowed. An absent header passes its check, so a
 * request with neither is accepted. The policy's port must already be the one listened on, because
 * both checks compare against it.
 */
#include "host_check.h"

#include <algorithm>
#include <cctype>

#include "web_options.h"

namespace {
// The sizes are compared first because std::equal takes b's length on trust. The casts matter too:
// tolower is undefined for a negative char.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool WildcardAddress(const std::string& address) {
    return address == "0.0.0.0" || address == "::";
}

// At most five digits reach stoi, so it cannot overflow; 65536 passes that test and fails the
// range check after it.
std::optional<int> ParsePort(std::string_view digits) {
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int port = std::stoi(std::string(digits));
    return port <= 65535 ? std::optional<int>(port) : std::nullopt;
}

bool NameAllowed(const std::string& name, const HostPolicy& policy,
                 const std::string& localAddress) {
    if (IsLoopbackHost(name) || SameName(name, "localhost") || SameName(name, localAddress)) {
        return true;
    }
    if (!WildcardAddress(policy.BoundAddress) && SameName(name, policy.BoundAddress)) {
        return true;
    }
    return std::any_of(policy.AllowedNames.begin(), policy.AllowedNames.end(),
                       [&](const std::string& allowed) { return SameName(name, allowed); });
}

// An origin is a scheme and an authority, nothing after; this server speaks
// plain HTTP on one port, so anything else is another origin. A port left
// out is HTTP's own.
bool OriginIsOurs(std::string_view origin, const HostPolicy& policy,
                  const std::string& localAddress) {
    constexpr std::string_view Scheme = "http://";
    if (origin.size() <= Scheme.size() || !SameName(origin.substr(0, Scheme.size()), Scheme)) {
        return false;
    }
    std::optional<HostAndPort> authority = ParseHostAndPort(origin.substr(Scheme.size()));
    return authority && NameAllowed(authority->Name, policy, localAddress) &&
           authority->Port.value_or(80) == policy.Port;
}
} // namespace

std::optional<HostAndPort> ParseHostAndPort(std::string_view text) {
    HostAndPort parsed;
    std::string_view rest;
    if (!text.empty() && text.front() == '[') {
        // The brackets keep an IPv6 address's colons apart from the port's: in "[::1]:8080" the
        // name is "::1" and rest is ":8080".
        size_t end = text.find(']');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        parsed.Name = std::string(text.substr(1, end - 1));
        rest = text.substr(end + 1);
    } else {
        // An IPv6 address without brackets is cut at its first colon; "::1" leaves an empty name
        // and is refused below.
        size_t colon = text.find(':');
        parsed.Name = std::string(text.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : text.substr(colon);
    }
    if (parsed.Name.empty() || parsed.Name.find_first_of("/?#@[] \t") != std::string::npos) {
        return std::nullopt;
    }
    if (!rest.empty()) {
        // A colon must be followed by a valid port, so "localhost:" is refused.
        if (rest.front() != ':' || !(parsed.Port = ParsePort(rest.substr(1)))) {
            return std::nullopt;
        }
    }
    return parsed;
}

std::string ForeignRequest(const std::optional<std::string_view>& host,
                           const std::optional<std::string_view>& origin, const HostPolicy& policy,
                           const std::string& localAddress) {
    if (host) {
        std::optional<HostAndPort> named = ParseHostAndPort(*host);
        // Unlike an origin, a Host without a port is taken to mean the port listened on.
        bool ours = named && NameAllowed(named->Name, policy, localAddress) &&
                    named->Port.value_or(policy.Port) == policy.Port;
        if (!ours) {
            return "requests for host '" + std::string(*host) + "' are not served here";
        }
    }
    if (origin && !OriginIsOurs(*origin, policy, localAddress)) {
        return "requests from other origins are refused";
    }
    return "";
}
