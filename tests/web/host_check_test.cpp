// Which Host and Origin headers lexoma-web takes as its own, and how a
// request's target is split and decoded.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host_check.h"
#include "target.h"

namespace {
using Header = std::optional<std::string_view>;

TEST(HostCheck, HostAndPortAreParsed) {
    struct Case {
        const char* text;
        const char* name; // nullptr when the text is refused
        std::optional<int> port;
    };
    const Case cases[] = {
        {"localhost", "localhost", std::nullopt},
        {"127.0.0.1:8080", "127.0.0.1", 8080},
        {"[::1]:80", "::1", 80},
        {"[::1]", "::1", std::nullopt},
        {"[::1", nullptr, std::nullopt},
        {"host:", nullptr, std::nullopt},
        {"host:80x", nullptr, std::nullopt},
        {"host:65536", nullptr, std::nullopt},
        {"host:80/", nullptr, std::nullopt},
        {"user@host", nullptr, std::nullopt},
        {":80", nullptr, std::nullopt},
        {"", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<HostAndPort> parsed = ParseHostAndPort(c.text);
        ASSERT_EQ(parsed.has_value(), c.name != nullptr) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->Name, c.name) << c.text;
            EXPECT_EQ(parsed->Port, c.port) << c.text;
        }
    }
}

TEST(HostCheck, HostsOfEachBind) {
    struct Case {
        HostPolicy policy;
        const char* host;
        const char* local;
        bool served;
    };
    const HostPolicy loopback{"127.0.0.1", 8080, {}};
    const HostPolicy wildcard{"0.0.0.0", 8080, {}};
    const HostPolicy named{"0.0.0.0", 8080, {"writer.lan"}};
    const HostPolicy lan{"192.168.1.5", 8080, {}};
    const Case cases[] = {
        {loopback, "127.0.0.1:8080", "127.0.0.1", true},
        {loopback, "LOCALHOST:8080", "127.0.0.1", true},
        {loopback, "127.0.0.1", "127.0.0.1", true},
        {loopback, "127.0.0.1:8081", "127.0.0.1", false},
        {loopback, "rebound.example:8080", "127.0.0.1", false},
        {wildcard, "0.0.0.0:8080", "127.0.0.1", false},
        {wildcard, "writer.lan:8080", "192.168.1.5", false},
        {wildcard, "192.168.1.5:8080", "192.168.1.5", true},
        {named, "Writer.LAN:8080", "192.168.1.5", true},
        {named, "writer.lan.example:8080", "192.168.1.5", false},
        {lan, "192.168.1.5:8080", "192.168.1.5", true},
        {lan, "192.168.1.6:8080", "192.168.1.5", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForeignRequest(Header(c.host), std::nullopt, c.policy, c.local).empty(), c.served)
            << c.policy.BoundAddress << " " << c.host;
    }
    EXPECT_EQ(ForeignRequest(std::nullopt, std::nullopt, loopback, "127.0.0.1"), "");
}

TEST(HostCheck, OriginIsComparedWhole) {
    const HostPolicy policy{"127.0.0.1", 8080, {"writer.lan"}};
    struct Case {
        const char* origin;
        bool served;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", true},
        {"HTTP://writer.lan:8080", true},
        {"http://127.0.0.1:80800", false},
        {"http://127.0.0.1:8080.rebound.example", false},
        {"http://127.0.0.1:8080@rebound.example", false},
        {"http://127.0.0.1:8080/", false},
        {"https://127.0.0.1:8080", false},
        {"http://127.0.0.1", false},
        {"http://", false},
        {"null", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ForeignRequest(Header("127.0.0.1:8080"), Header(c.origin), policy, "127.0.0.1").empty(),
            c.served)
            << c.origin;
    }
}

TEST(Target, PathAndQueryAreDecoded) {
    EXPECT_EQ(PathOf("/api/rate?scale=negativity"), "/api/rate");
    EXPECT_EQ(PathOf("/api/%72ate"), "/api/rate");
    EXPECT_EQ(PathOf("/a+b%2"), "/a+b%2");
    EXPECT_EQ(QueryOf("/api/rate"), QueryParameters{});
    EXPECT_EQ(
        QueryOf("/api/rate?scale=reading-ease&&evidence&formulas=%79es&x=a+b%zz"),
        (QueryParameters{
            {"scale", "reading-ease"}, {"evidence", ""}, {"formulas", "yes"}, {"x", "a b%zz"}}));
    EXPECT_EQ(QueryOf("/?scale=negativity&scale=reading-ease"),
              (QueryParameters{{"scale", "negativity"}, {"scale", "reading-ease"}}));
}
} // namespace
