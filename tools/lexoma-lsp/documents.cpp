/*
 * Keeps the open texts by uri and applies each change by turning its line and character range into
 * byte offsets in the text as the change before it left it.
 */
#include "documents.h"

#include <algorithm>

void Documents::Open(OpenDocument document) {
    std::string uri = document.uri;
    open_[uri] = std::move(document);
}

void ApplyChange(std::string& text, const nlohmann::json& change, PositionEncoding encoding) {
    const std::string& replacement = change.at("text").get_ref<const std::string&>();
    if (!change.contains("range")) {
        text = replacement;
        return;
    }
    const nlohmann::json& range = change.at("range");
    // Built anew for each change, because a replacement shifts the line starts. In "one\ntwo" the
    // lines start at 0 and 4, so the range 1:0 to 1:3 with the text "2" gives bytes 4 to 7 and
    // leaves "one\n2".
    LineIndex lines(text);
    auto offset = [&](const nlohmann::json& position) {
        return lines.Offset(position.at("line").get<size_t>(),
                            position.at("character").get<size_t>(), encoding);
    };
    size_t start = offset(range.at("start"));
    size_t end = offset(range.at("end"));
    // A range given backwards is taken as the bytes between its ends.
    if (end < start) {
        std::swap(start, end);
    }
    text.replace(start, end - start, replacement);
}

bool Documents::Change(const std::string& uri, long long version, const nlohmann::json& changes,
                       PositionEncoding encoding) {
    auto found = open_.find(uri);
    if (found == open_.end()) {
        return false;
    }
    for (const nlohmann::json& change : changes) {
        ApplyChange(found->second.text, change, encoding);
    }
    // Set once the loop is through, so a change that throws leaves the old version number.
    found->second.version = version;
    return true;
}

void Documents::Close(const std::string& uri) {
    open_.erase(uri);
}

const OpenDocument* Documents::Find(const std::string& uri) const {
    auto found = open_.find(uri);
    return found == open_.end() ? nullptr : &found->second;
}
