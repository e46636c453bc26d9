// The server on a clock of its own: checks wait for the debounce after an
// edit, a burst of edits is checked once, an open is checked at once, and
// settings apply to every open document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server.h"

namespace {
using nlohmann::json;
using namespace std::chrono_literals;

// Six words with one doubled "the": a single finding under the default settings, and none for
// length while a sentence may hold six words.
const std::string Doubled = "We sat by the the river.";

struct Session {
    std::vector<json> sent;
    Server server{[this](std::string_view body) { sent.push_back(json::parse(body)); }};
    // Read once; every time in a test is an offset from it, handed to the server as its clock, so
    // no test sleeps or depends on how fast it runs.
    Server::Clock::time_point start = Server::Clock::now();

    // The server takes the bare JSON body here, with no Content-Length header around it.
    void Send(const json& message, std::chrono::milliseconds at) {
        server.Receive(message.dump(), start + at);
    }
    void Notify(const std::string& method, const json& params, std::chrono::milliseconds at) {
        Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}, at);
    }
    // The diagnostics published by the time given, in order.
    std::vector<json> PublishedBy(std::chrono::milliseconds at) {
        // Receiving an edit is not enough to see its result: the checks due by this moment are run
        // here, before the messages are gathered.
        server.RunDue(start + at);
        std::vector<json> published;
        for (const json& message : sent) {
            // Replies to requests carry no "method"; the empty default passes over them instead of
            // throwing.
            if (message.value("method", "") == "textDocument/publishDiagnostics") {
                published.push_back(message["params"]);
            }
        }
        // Each call therefore returns only what was published since the one before, and an empty
        // result means nothing new.
        sent.clear();
        return published;
    }
    void Open(const std::string& uri, const std::string& text) {
        Notify("textDocument/didOpen",
               {{"textDocument",
                 {{"uri", uri}, {"languageId", "plaintext"}, {"version", 1}, {"text", text}}}},
               0ms);
    }
    // A change without a "range" replaces the whole text, so the caller gives the full document
    // each time.
    void Replace(const std::string& uri, const std::string& text, int version,
                 std::chrono::milliseconds at) {
        Notify("textDocument/didChange",
               {{"textDocument", {{"uri", uri}, {"version", version}}},
                {"contentChanges", json::array({{{"text", text}}})}},
               at);
    }
};

Session Initialized() {
    Session session;
    session.Send({{"jsonrpc", "2.0"},
                  {"id", 1},
                  {"method", "initialize"},
                  {"params", {{"capabilities", json::object()}}}},
                 0ms);
    session.sent.clear();
    return session;
}

TEST(Server, AnEditAfterAPauseIsCheckedAtOnceAndABurstTogetherWithinTheDebounce) {
    Session session = Initialized();
    session.Open("file:///a", "Fine.");
    ASSERT_EQ(session.PublishedBy(0ms).size(), 1u); // an open is checked at once

    session.Replace("file:///a", Doubled, 2, 1000ms);
    // The last check was at 0ms, longer ago than the debounce, so this edit does not wait.
    std::vector<json> published = session.PublishedBy(1000ms);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]["version"], 2);

    // Typing goes on: the next edits wait for the debounce after that check.
    session.Replace("file:///a", Doubled + " Again", 3, 1040ms);
    session.Replace("file:///a", Doubled + " Again the the end.", 4, 1100ms);
    // Holds only while the debounce is longer than 100ms, the time since the check at 1000ms.
    EXPECT_TRUE(session.PublishedBy(1100ms).empty());
    ASSERT_TRUE(session.server.NextDue().has_value());
    // The wait runs from the last check, not from the last edit: the edit at 1100ms does not push
    // the due time back, so steady typing cannot put a check off for ever.
    EXPECT_EQ(*session.server.NextDue(), session.start + 1000ms + Server::Debounce);
    EXPECT_LE(Server::Debounce, 300ms);
    published = session.PublishedBy(1000ms + Server::Debounce);
    ASSERT_EQ(published.size(), 1u);
    // Version 3 is never published; the one check sees the newest text, with "the the" in both of
    // its sentences.
    EXPECT_EQ(published[0]["version"], 4);
    EXPECT_EQ(published[0]["diagnostics"].size(), 2u);
    EXPECT_FALSE(session.server.NextDue().has_value());
}

TEST(Server, SettingsRecheckEveryOpenDocument) {
    Session session = Initialized();
    session.Open("file:///a", Doubled);
    session.Open("file:///b", "One two three four five six seven.");
    std::vector<json> published = session.PublishedBy(0ms);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0]["diagnostics"].size(), 1u);
    EXPECT_EQ(published[1]["diagnostics"].size(), 0u);

    // With a limit of six words only the seven-word sentence of b is too long, and turning off
    // repeated-word removes the finding of a.
    session.Notify("workspace/didChangeConfiguration",
                   {{"settings", {{"maxSentenceWords", 6}, {"rules", {{"repeated-word", false}}}}}},
                   10ms);
    published = session.PublishedBy(10ms);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0]["uri"], "file:///a");
    // The empty list must still be sent, since it is what makes an editor clear the findings it
    // shows.
    EXPECT_EQ(published[0]["diagnostics"].size(), 0u);
    ASSERT_EQ(published[1]["diagnostics"].size(), 1u);
    EXPECT_EQ(published[1]["diagnostics"][0]["code"], "long-sentence");
}

TEST(Server, ExitStatusTellsWhetherShutdownCameFirst) {
    // Each pass needs a new session, as a shutdown already received would carry over into the
    // other case.
    for (bool shutdownFirst : {true, false}) {
        Session session = Initialized();
        if (shutdownFirst) {
            session.Send({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}}, 0ms);
        }
        session.Send({{"jsonrpc", "2.0"}, {"method", "exit"}}, 0ms);
        EXPECT_TRUE(session.server.Exited());
        EXPECT_EQ(session.server.ExitStatus(), shutdownFirst ? 0 : 1);
    }
}
} // namespace
