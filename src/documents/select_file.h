// The Select File command: the documents of the current directory found,
// listed and one of them chosen.
#pragma once

#include <string>

#include "files/session.h"
#include "screen/screen_hooks.h"

struct Screen;

void SelectFile(Screen& screen, Session& session, const ScreenHooks& hooks);
// Chooses name, a file of the current directory, as Enter on it in the list
// would, and shows it on the status line: the document given at start-up.
void SelectFileByName(Screen& screen, Session& session, const std::string& name,
                      const ScreenHooks& hooks);
