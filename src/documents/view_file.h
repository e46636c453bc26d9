// The viewer of the lines an evaluation would read.
#pragma once

#include "files/session.h"
#include "screen/screen_hooks.h"

struct Screen;

// Reopens the session's chosen document from its start and shows it.
void ViewFile(Screen& screen, Session& session, const ScreenHooks& hooks);
// Shows the document's lines up to the one holding its 100th word, at most
// sixteen, and waits for Esc.
void ShowSample(Screen& screen, Session& session, const ScreenHooks& hooks);
