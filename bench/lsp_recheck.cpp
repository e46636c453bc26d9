// lexoma-lsp's work after an edit of a 1 MB document: the change applied,
// the whole document checked, its diagnostics written out as the server
// writes them. Each edit types a letter into a sentence in the middle, then
// takes it out again, a second after the last (on the server's clock, which
// the bench hands in), so that each is checked at once as an edit after a
// pause is. The figure is the median over the edits, beside the goal of
// 100 ms from an edit to its diagnostics. Edits in a burst wait up to the
// debounce besides, which the line also gives.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framing.h"
#include "server.h"

namespace {
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Prose of every kind the rules look at: plain sentences, long ones, hard
// ones and doubled words, in paragraphs, to a megabyte.
std::string Megabyte() {
    const char* const paragraphs[] = {
        "The river ran slowly past the old mill. We sat on the bank and watched the water. ",
        "We walked along the quiet river in the early morning while the birds sang above us "
        "and the mist rose slowly from the cold green water of the valley below. ",
        "Institutional accountability necessitates comprehensive organizational transparency. ",
        "Nobody saw the the boat until it had drifted past the bridge. ",
        "\n\n",
    };
    std::string text;
    for (size_t i = 0; text.size() < (1u << 20); ++i) {
        text += paragraphs[i % 5];
    }
    return text;
}

json Message(const std::string& method, json params) {
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}
} // namespace

int main() {
    size_t written = 0;
    Server server([&](std::string_view body) { written += Framed(body).size(); });
    Clock::time_point now = Clock::now();
    server.Receive(json{{"jsonrpc", "2.0"},
                        {"id", 1},
                        {"method", "initialize"},
                        {"params", {{"capabilities", json::object()}}}}
                       .dump(),
                   now);
    std::string text = Megabyte();
    const std::string uri = "file:///bench.md";
    server.Receive(
        Message("textDocument/didOpen",
                {{"textDocument",
                  {{"uri", uri}, {"languageId", "markdown"}, {"version", 1}, {"text", text}}}})
            .dump(),
        now);
    server.RunDue(now);

    // The middle line of the document.
    size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    json at = {{"line", lines / 2}, {"character", 4}};
    std::vector<double> milliseconds;
    for (int edit = 0; edit < 40; ++edit) {
        json change =
            edit % 2 == 0
                ? json{{"range", {{"start", at}, {"end", at}}}, {"text", "x"}}
                : json{
                      {"range", {{"start", at}, {"end", {{"line", at["line"]}, {"character", 5}}}}},
                      {"text", ""}};
        std::string body = Message("textDocument/didChange",
                                   {{"textDocument", {{"uri", uri}, {"version", edit + 2}}},
                                    {"contentChanges", json::array({change})}})
                               .dump();
        Clock::time_point pause = now + std::chrono::seconds(edit + 1);
        Clock::time_point start = Clock::now();
        server.Receive(body, pause);
        server.RunDue(pause);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    double median = milliseconds[milliseconds.size() / 2];
    double debounce = std::chrono::duration<double, std::milli>(Server::Debounce).count();
    std::printf("lsp: 1 MB document, an edit re-checked in %.1f ms (slowest %.1f ms; in a burst "
                "of typing up to %.0f ms later); goal <= 100 ms: %s\n",
                median, milliseconds.back(), debounce, median <= 100 ? "ok" : "OVER THE GOAL");
    return written > 0 ? 0 : 1;
}
