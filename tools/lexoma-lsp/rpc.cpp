#include "rpc.h"

using nlohmann::json;

json Answer(const json& id, json result) {
    json message = json::object();
    message["jsonrpc"] = "2.0";
    message["id"] = id;
    message["result"] = std::move(result);
    return message;
}

json ErrorAnswer(const json& id, RpcError code, const std::string& message) {
    return {{"jsonrpc", "2.0"},
            {"id", id},
            {"error", {{"code", static_cast<int>(code)}, {"message", message}}}};
}

// Members set one by one: a list of members would copy params, which may
// hold thousands of diagnostics.
json Notification(const std::string& method, json params) {
    json message = json::object();
    message["jsonrpc"] = "2.0";
    message["method"] = method;
    message["params"] = std::move(params);
    return message;
}

bool ValidId(const json& id) {
    return id.is_number_integer() || id.is_string();
}
