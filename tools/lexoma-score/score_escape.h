// Outside text (file names, paths) written so that it can do no harm where
// it goes: on a terminal, inside a tab-separated field. (JSON strings are
// the engine's formatter's business.)
#pragma once

#include <string>

// For a terminal: printable ASCII and valid UTF-8 stay as they are; control
// characters (C0, DEL, C1), the invisible controls that reorder or hide text
// (bidirectional marks, embeddings, overrides and isolates) and bytes that are
// not UTF-8 become "?", so a crafted name can send no escape sequence and
// cannot make the line read differently from what it holds.
std::string TerminalSafeText(const std::string& raw);

// A field of a tab-separated line: backslash, tab, line feed, carriage return
// and double quote are written \\, \t, \n, \r and \"; other control
// characters, the invisible controls of TerminalSafeText and bytes that are
// not UTF-8 as \xHH for each byte. A field then never breaks its line, and a
// reader that takes a leading quote as the start of a quoted field (as
// spreadsheet-style readers do) never meets one.
void AppendTsvField(std::string& out, const std::string& text);
