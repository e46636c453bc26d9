#include "screen/io_check.h"

#include "screen/boxes.h"
#include "screen/color_scheme.h"
#include "screen/frames.h"
#include "screen/keyboard.h"

bool ShowIoFailure(const IoFailure& failure, const Session& session) {
    if (!failure.Failed()) {
        return false;
    }
    std::string message = IoMessage(failure, session.FileMask, session.PathDir);
    MessageBox(11, ColorScheme.ErrorFrameAttr, ColorScheme.ErrorTextAttr, DoubleFrame, message);
    FlushKeys();
    return true;
}
