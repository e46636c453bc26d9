/*
 * Answers a client's JSON-RPC messages and sends diagnostics when they fall due. Receive parses a
 * message; Dispatch checks its shape and the server's state, finds the handler in a table and
 * answers a request with its result or its exception. Handlers that open or change a document or
 * the settings don't check anything themselves: they drop the cached findings and set a time in
 * due_. The caller asks NextDue how long to wait and calls RunDue, which publishes. Findings are
 * cached by uri alone, so whatever changes a text or the options must erase them.
 */
#include "server.h"

#include "diagnostics.h"
#include "document_check.h"
#include "hover.h"
#include "lexoma_version.h"
#include "rpc.h"
#include "settings.h"

using nlohmann::json;

namespace {
enum TextDocumentSyncKind { SyncIncremental = 2 };

// A reference into params, good only while params lives. A missing or mistyped member throws,
// which Dispatch turns into InvalidParams.
const std::string& UriOf(const json& params) {
    return params.at("textDocument").at("uri").get_ref<const std::string&>();
}

// Each level is tested before it is entered, since [] on a const json with a missing key is
// undefined. A client that sends no such list simply offers nothing.
bool Offers(const json& params, const char* encoding) {
    const json* general = nullptr;
    if (params.contains("capabilities") && params["capabilities"].is_object() &&
        params["capabilities"].contains("general")) {
        general = &params["capabilities"]["general"];
    }
    if (general == nullptr || !general->is_object() || !general->contains("positionEncodings") ||
        !(*general)["positionEncodings"].is_array()) {
        return false;
    }
    for (const json& offered : (*general)["positionEncodings"]) {
        if (offered == encoding) {
            return true;
        }
    }
    return false;
}
} // namespace

Server::Server(std::function<void(std::string_view)> send) : send_(std::move(send)) {}

void Server::Send(const json& message) {
    // Bytes that are not UTF-8 are replaced, where the default would throw and lose the whole
    // message.
    send_(message.dump(-1, ' ', false, json::error_handler_t::replace));
}

const std::vector<Server::Method>& Server::Methods() {
    // The last value tells whether the method is taken before initialize; only initialize itself
    // and exit are.
    static const std::vector<Method> methods = {
        {"initialize", &Server::Initialize, true},
        {"initialized", &Server::Initialized, false},
        {"shutdown", &Server::Shutdown, false},
        {"exit", &Server::Exit, true},
        {"textDocument/didOpen", &Server::DidOpen, false},
        {"textDocument/didChange", &Server::DidChange, false},
        {"textDocument/didClose", &Server::DidClose, false},
        {"textDocument/didSave", &Server::Ignore, false},
        {"textDocument/hover", &Server::Hover, false},
        {"textDocument/codeAction", &Server::CodeAction, false},
        {"workspace/didChangeConfiguration", &Server::DidChangeConfiguration, false},
    };
    return methods;
}

void Server::Receive(std::string_view body, Clock::time_point now) {
    // With exceptions off, a parse error comes back as a discarded value. No id can be read from
    // it, so the answer carries null.
    json message = json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        Send(ErrorAnswer(nullptr, RpcError::ParseError, "the message is not JSON"));
        return;
    }
    Dispatch(message, now);
}

void Server::RefusedFrame(const std::string& why) {
    Send(ErrorAnswer(nullptr, RpcError::ParseError, "message refused: " + why));
}

// The order of the tests settles which error a client gets: shape first, then state, then an
// unknown name. From the state tests on, a refusal is sent only for a request, as a notification
// has no answer.
void Server::Dispatch(const json& message, Clock::time_point now) {
    if (!message.is_object()) {
        Send(ErrorAnswer(nullptr, RpcError::InvalidRequest,
                         "a message is one JSON object (batches are not taken)"));
        return;
    }
    // An id of null counts as a request but not as a valid id, so with a method it is refused as
    // InvalidRequest under a null id.
    bool request = message.contains("id");
    json id = request && ValidId(message["id"]) ? message["id"] : json(nullptr);
    if (!message.contains("method")) {
        // An answer from the client: the server asks nothing, so nothing
        // waits for it.
        if (!message.contains("result") && !message.contains("error")) {
            Send(ErrorAnswer(id, RpcError::InvalidRequest, "a message without a method"));
        }
        return;
    }
    if (!message["method"].is_string() || message.value("jsonrpc", json()) != "2.0" ||
        (request && !ValidId(message["id"]))) {
        Send(ErrorAnswer(id, RpcError::InvalidRequest,
                         "not a JSON-RPC 2.0 request: it needs \"jsonrpc\": \"2.0\", a "
                         "method name and a number or string as its id"));
        return;
    }
    const std::string& name = message["method"].get_ref<const std::string&>();
    const Method* method = nullptr;
    for (const Method& known : Methods()) {
        if (name == known.name) {
            method = &known;
        }
    }
    if (!initialized_ && (method == nullptr || !method->beforeInitialize)) {
        if (request) {
            Send(ErrorAnswer(id, RpcError::ServerNotInitialized, "initialize comes first"));
        }
        return;
    }
    // After shutdown only exit is taken: requests are refused, and
    // notifications left alone.
    if (shutDown_ && name != "exit") {
        if (request) {
            Send(ErrorAnswer(id, RpcError::InvalidRequest, "the server is shut down"));
        }
        return;
    }
    if (method == nullptr) {
        // Notifications the server does not know ($/cancelRequest,
        // $/setTrace) are left alone, as the protocol says.
        if (request) {
            Send(ErrorAnswer(id, RpcError::MethodNotFound, "no method " + name));
        }
        return;
    }
    static const json NoParams = json::object();
    // Handlers get an empty object when params are left out, so their at() calls throw as for any
    // missing member.
    const json& params = message.contains("params") ? message["params"] : NoParams;
    try {
        json result = (this->*method->handler)(params, now);
        if (request) {
            Send(Answer(id, std::move(result)));
        }
    } catch (const json::exception& error) {
        // This catch stands first because json::exception is itself a std::exception; the other
        // way round, bad params would be answered as InternalError.
        if (request) {
            Send(ErrorAnswer(id, RpcError::InvalidParams, std::string("params: ") + error.what()));
        }
    } catch (const std::exception& error) {
        if (request) {
            Send(ErrorAnswer(id, RpcError::InternalError, error.what()));
        }
    }
}

json Server::Initialize(const json& params, Clock::time_point) {
    if (initialized_) {
        throw std::runtime_error("initialize was already sent");
    }
    if (!params.is_object()) {
        throw json::type_error::create(302, "initialize takes an object", nullptr);
    }
    initialized_ = true;
    // UTF-16 is the protocol's default. The choice holds for all later positions and is told to
    // the client in the capabilities below.
    encoding_ = Offers(params, "utf-8") ? PositionEncoding::Utf8 : PositionEncoding::Utf16;
    if (params.contains("initializationOptions")) {
        options_ = OptionsFromSettings(params["initializationOptions"]);
    }
    json capabilities = {
        {"positionEncoding", encoding_ == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
        {"textDocumentSync", {{"openClose", true}, {"change", SyncIncremental}}},
        {"hoverProvider", true},
        {"codeActionProvider", {{"codeActionKinds", json::array({"quickfix"})}}},
    };
    return {{"capabilities", capabilities},
            {"serverInfo", {{"name", "lexoma-lsp"}, {"version", LexomaVersion}}}};
}

json Server::Initialized(const json&, Clock::time_point) {
    return nullptr;
}

json Server::Ignore(const json&, Clock::time_point) {
    return nullptr;
}

json Server::Shutdown(const json&, Clock::time_point) {
    shutDown_ = true;
    return nullptr;
}

json Server::Exit(const json&, Clock::time_point) {
    exited_ = true;
    return nullptr;
}

json Server::DidOpen(const json& params, Clock::time_point now) {
    const json& item = params.at("textDocument");
    OpenDocument document;
    document.uri = item.at("uri").get<std::string>();
    document.languageId = item.value("languageId", "");
    document.version = item.value("version", 0LL);
    document.text = item.at("text").get<std::string>();
    findings_.erase(document.uri);
    // Due at once, so the next RunDue publishes it. The uri is read here, before the document is
    // moved away below.
    due_[document.uri] = now;
    documents_.Open(std::move(document));
    return nullptr;
}

json Server::DidChange(const json& params, Clock::time_point now) {
    const std::string& uri = UriOf(params);
    long long version = params.at("textDocument").value("version", 0LL);
    if (documents_.Change(uri, version, params.at("contentChanges"), encoding_)) {
        findings_.erase(uri);
        auto last = lastChecked_.find(uri);
        // Counted from the last check, not the last change, so steady typing can't put a check off
        // for ever. With a check at 1000 ms and a Debounce of, say, 200, changes at 1050 and 1100
        // both give 1200, and one at 1500 is due at once.
        due_[uri] = last == lastChecked_.end() ? now : std::max(now, last->second + Debounce);
    }
    return nullptr;
}

json Server::DidClose(const json& params, Clock::time_point) {
    std::string uri = UriOf(params);
    documents_.Close(uri);
    due_.erase(uri);
    lastChecked_.erase(uri);
    findings_.erase(uri);
    // An empty list makes the client drop the diagnostics it still shows; with the due time gone,
    // no later check would do so.
    Send(Notification("textDocument/publishDiagnostics",
                      {{"uri", uri}, {"diagnostics", json::array()}}));
    return nullptr;
}

json Server::DidChangeConfiguration(const json& params, Clock::time_point now) {
    // Some clients send empty settings when they have none of the server's;
    // those leave the settings as they are.
    const json& settings = params.contains("settings") ? params["settings"] : json();
    if (!settings.is_object() || settings.empty()) {
        return nullptr;
    }
    options_ = OptionsFromSettings(settings);
    // The cached findings were made with the old options, so all go, and every open document is
    // due at once, ahead of any debounce.
    findings_.clear();
    for (const auto& [uri, document] : documents_.All()) {
        due_[uri] = now;
    }
    return nullptr;
}

json Server::Hover(const json& params, Clock::time_point) {
    const OpenDocument* document = documents_.Find(UriOf(params));
    // The ratings are the same anywhere in the document, but a hover must
    // still say where it is.
    params.at("position").at("line").get<long long>();
    if (document == nullptr) {
        return nullptr;
    }
    std::string prose = ProseOf(document->text, ReadingOf(document->languageId));
    return {{"contents", {{"kind", "markdown"}, {"value", RatingsMarkdown(prose)}}}};
}

json Server::CodeAction(const json& params, Clock::time_point) {
    const OpenDocument* document = documents_.Find(UriOf(params));
    const json& range = params.at("range");
    range.at("start").at("line").get<long long>(); // a range of the protocol's shape
    if (document == nullptr) {
        return json::array();
    }
    LineIndex lines(document->text);
    return QuickFixes(document->uri, CurrentFindings(*document), lines, encoding_, range);
}

// Checks the document only if no findings are kept for it, so a code action after a publish costs
// no second check. The reference points into findings_ and ends when the entry is erased.
const std::vector<lexoma::Finding>& Server::CurrentFindings(const OpenDocument& document) {
    auto known = findings_.find(document.uri);
    if (known == findings_.end()) {
        known = findings_
                    .emplace(document.uri,
                             CheckDocument(document.text, ReadingOf(document.languageId), options_))
                    .first;
    }
    return known->second;
}

void Server::Publish(const OpenDocument& document) {
    findings_.erase(document.uri);
    LineIndex lines(document.text);
    std::string message =
        R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)";
    // Dumped as a JSON value to get its quotes and escapes; the rest is put together as text,
    // since DiagnosticsText already gives text.
    message += json(document.uri).dump(-1, ' ', false, json::error_handler_t::replace);
    message += ",\"version\":" + std::to_string(document.version) + ",\"diagnostics\":";
    message += DiagnosticsText(CurrentFindings(document), lines, encoding_);
    message += "}}";
    send_(message);
}

// The earliest time in due_, or nothing when no check waits.
std::optional<Server::Clock::time_point> Server::NextDue() const {
    std::optional<Clock::time_point> next;
    for (const auto& [uri, when] : due_) {
        if (!next || when < *next) {
            next = when;
        }
    }
    return next;
}

// Publishes what is due and leaves the rest: with times 5 and 9 and now at 7, the first goes out
// and is erased, the second waits.
void Server::RunDue(Clock::time_point now) {
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        if (const OpenDocument* document = documents_.Find(it->first)) {
            Publish(*document);
            lastChecked_[it->first] = now;
        }
        // erase gives the next entry, as the erased iterator can't be advanced.
        it = due_.erase(it);
    }
}
