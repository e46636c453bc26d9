// The Change Directory command: a new current directory typed into the
// directory box.
#pragma once

#include "files/session.h"
#include "screen/screen_hooks.h"

struct Screen;

void ChangeDirectory(Screen& screen, Session& session, const ScreenHooks& hooks);
