// The language server's state and its answer to each message: the life
// cycle (initialize, shutdown, exit), the open documents, the debounced
// checks that publish their diagnostics, hover and code actions. Time is
// handed in, so that the debounce is tested without waiting.
#pragma once

#include <chrono>
#include <functional>
#include <lexoma/check.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents.h"
#include "positions.h"

class Server {
  public:
    using Clock = std::chrono::steady_clock;
    // The least time between two checks of a document. An edit after a pause
    // is checked at once; the edits of a burst of typing wait for the rest
    // of this time after the last check, and are checked together.
    static constexpr auto Debounce = std::chrono::milliseconds(150);

    // send takes the body of each message the server sends, JSON text.
    explicit Server(std::function<void(std::string_view body)> send);

    // One message's body, as the framing delivered it.
    void Receive(std::string_view body, Clock::time_point now);
    // A header that could not be read: its message is lost.
    void RefusedFrame(const std::string& why);

    // When the next check is due, if one is.
    std::optional<Clock::time_point> NextDue() const;
    // Checks the documents due by now and publishes their diagnostics.
    void RunDue(Clock::time_point now);

    bool Exited() const { return exited_; }
    // 0 after shutdown, 1 when the client left without it.
    int ExitStatus() const { return shutDown_ ? 0 : 1; }
    PositionEncoding Encoding() const { return encoding_; }

  private:
    using Handler = nlohmann::json (Server::*)(const nlohmann::json& params, Clock::time_point now);
    struct Method {
        const char* name;
        Handler handler;
        bool beforeInitialize;
    };
    static const std::vector<Method>& Methods();

    void Dispatch(const nlohmann::json& message, Clock::time_point now);

    nlohmann::json Initialize(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json Initialized(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json Shutdown(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json Exit(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json DidOpen(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json DidChange(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json DidClose(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json DidChangeConfiguration(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json Hover(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json CodeAction(const nlohmann::json& params, Clock::time_point now);
    nlohmann::json Ignore(const nlohmann::json& params, Clock::time_point now);

    // The findings of an open document as it stands now.
    const std::vector<lexoma::Finding>& CurrentFindings(const OpenDocument& document);
    void Publish(const OpenDocument& document);

    void Send(const nlohmann::json& message);

    std::function<void(std::string_view)> send_;
    bool initialized_ = false;
    bool shutDown_ = false;
    bool exited_ = false;
    PositionEncoding encoding_ = PositionEncoding::Utf16;
    lexoma::CheckOptions options_;
    Documents documents_;
    std::map<std::string, Clock::time_point> due_;
    std::map<std::string, Clock::time_point> lastChecked_;
    // The findings last published, by document; left out once it changes.
    std::map<std::string, std::vector<lexoma::Finding>> findings_;
};
