// Result codes of file and directory operations, and the one check that turns
// a pending code into a message in the error box.
#pragma once

#include <string>

#include "engine/file_messages.h"

extern int PendingIoResult;
extern int LastIoCode;
extern int SearchError;

// The name of the document a failing file operation concerned. Its message
// names that document rather than FileMask, which may still hold "*.*" or an
// earlier document's name; CheckIo clears it.
extern std::string IoDocumentName;

// Stores a failing operation's code; 0 leaves the slot as it is.
void SetIoResult(int code);

// The message for a code, in the screen's character set, at most 50 characters.
std::string IoMessage(int code);

void CheckIo();
bool CheckIoFailed();
