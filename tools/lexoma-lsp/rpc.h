// JSON-RPC 2.0 as the protocol uses it: the error codes and the shapes of
// answers.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

enum class RpcError {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    InternalError = -32603,
    ServerNotInitialized = -32002,
};

nlohmann::json Answer(const nlohmann::json& id, nlohmann::json result);
nlohmann::json ErrorAnswer(const nlohmann::json& id, RpcError code, const std::string& message);
nlohmann::json Notification(const std::string& method, nlohmann::json params);

// An id a request may have: a number or a string (null only in answers to
// requests whose id could not be read).
bool ValidId(const nlohmann::json& id);
