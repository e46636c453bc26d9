// The one check after a file or directory operation: a failure is shown in
// the error box, named as the session names things.
#pragma once

#include "files/io_failure.h"
#include "files/session.h"

struct Screen;

// Shows the failure's message in the error box and waits for Esc, then
// discards any key typed meanwhile. True when there was a failure.
bool ShowIoFailure(Screen& screen, const IoFailure& failure, const Session& session);
