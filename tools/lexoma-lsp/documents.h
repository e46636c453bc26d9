// The documents the client has open, kept in step with its edits: whole
// texts on open, incremental changes (a range and the text that replaces
// it) after that.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "positions.h"

struct OpenDocument {
    std::string uri;
    std::string languageId;
    std::string text;
    long long version = 0;
};

class Documents {
  public:
    void Open(OpenDocument document);
    // Applies the contentChanges of a didChange, in order; a change without
    // a range replaces the whole text. Throws nlohmann::json's exceptions on
    // a change of the wrong shape, leaving the text as the changes before
    // it made it. False when the document is not open.
    bool Change(const std::string& uri, long long version, const nlohmann::json& changes,
                PositionEncoding encoding);
    void Close(const std::string& uri);
    // nullptr when it is not open.
    const OpenDocument* Find(const std::string& uri) const;
    const std::map<std::string, OpenDocument>& All() const { return open_; }

  private:
    std::map<std::string, OpenDocument> open_;
};

// One change applied to a text: the range's bytes replaced.
void ApplyChange(std::string& text, const nlohmann::json& change, PositionEncoding encoding);
