// Arbitrary input to the language server, after it has been initialized and
// handed a document: the bytes split at blank lines into messages that are
// framed and sent one by one, and the same bytes sent raw through the
// framing. The server never crashes, answers every request once with a
// result or an error, and every diagnostic it publishes has a range whose
// start is not after its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "framing.h"
#include "server.h"

namespace {
using nlohmann::json;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::tuple<long long, long long> Key(const json& position) {
    return {position.at("line").get<long long>(), position.at("character").get<long long>()};
}

void CheckSent(const json& message) {
    Require(message.at("jsonrpc") == "2.0");
    if (message.contains("method")) {
        if (message["method"] == "textDocument/publishDiagnostics") {
            for (const json& diagnostic : message.at("params").at("diagnostics")) {
                const json& range = diagnostic.at("range");
                Require(!(Key(range.at("end")) < Key(range.at("start"))));
            }
        }
        return;
    }
    Require(message.contains("id"));
    Require(message.contains("result") != message.contains("error"));
}

void Start(Server& server) {
    Server::Clock::time_point now = Server::Clock::now();
    server.Receive(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":{}}})",
                   now);
    server.Receive(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":
        {"uri":"file:///f.md","languageId":"markdown","version":1,
         "text":"One line.\nWe sat by the the river \u00e9 \ud83d\ude00 on a long day.\n"}}})",
                   now);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    Server::Clock::time_point later = Server::Clock::now() + std::chrono::seconds(10);

    Server split([](std::string_view body) { CheckSent(json::parse(body)); });
    Start(split);
    FrameReader frames;
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find("\n\n", start);
        std::string_view body = input.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        frames.Feed(Framed(body));
        while (std::optional<Frame> frame = frames.Next()) {
            Require(frame->error.empty());
            split.Receive(frame->body, later);
        }
        split.RunDue(later + Server::Debounce);
        if (end == std::string_view::npos || split.Exited()) {
            break;
        }
        start = end + 2;
    }

    Server raw([](std::string_view body) { CheckSent(json::parse(body)); });
    Start(raw);
    FrameReader rawFrames;
    rawFrames.Feed(input);
    while (std::optional<Frame> frame = rawFrames.Next()) {
        if (frame->error.empty()) {
            raw.Receive(frame->body, later);
        } else {
            raw.RefusedFrame(frame->error);
        }
    }
    raw.RunDue(later + Server::Debounce);
    return 0;
}
