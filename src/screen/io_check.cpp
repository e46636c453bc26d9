/*
 * Turns a failed operation into an error box worded with the session's file mask and directory;
 * without a failure it draws nothing and leaves waiting keys alone.
 */
#include "screen/io_check.h"

#include "screen/boxes.h"
#include "screen/frames.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

bool ShowIoFailure(Screen& screen, const IoFailure& failure, const Session& session) {
    if (!failure.Failed()) {
        return false;
    }
    std::string message = IoMessage(failure, session.FileMask, session.PathDir);
    MessageBox(screen, 11, screen.colors.ErrorFrameAttr, screen.colors.ErrorTextAttr, DoubleFrame,
               message);
    FlushKeys();
    return true;
}
