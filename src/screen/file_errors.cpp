/*
 * Keeps the code of a failed operation until CheckIo shows it in a box. Every check empties the
 * slot, so a failure is reported once.
 */
#include "screen/file_errors.h"

#include "app/state.h"
#include "screen/boxes.h"
#include "screen/display_text.h"
#include "screen/frames.h"
#include "screen/keyboard.h"

int PendingIoResult = 0;
int LastIoCode = 0;
int SearchError = 0;
std::string IoDocumentName;

void SetIoResult(int code) {
    // A later success therefore cannot hide an earlier failure, while a later failure replaces it.
    if (code != 0) {
        PendingIoResult = code;
    }
}

std::string IoMessage(int code) {
    IoMessageNames names;
    names.document = IoDocumentName.empty() ? ProgramState.FileMask : IoDocumentName;
    names.drive = ProgramState.DriveSpec;
    names.directory = ProgramState.PathDir;
    return IoMessageFor(code, names);
}

void CheckIo() {
    int code = PendingIoResult;
    PendingIoResult = 0;
    LastIoCode = code;
    ProgramState.IoFailed = code != 0;
    if (code == 0) {
        IoDocumentName.clear();
        return;
    }
    // Composed before the document name is cleared, since the message may use it.
    std::string message = IoMessage(code);
    IoDocumentName.clear();
    MessageBox(11, ColorScheme.ErrorFrameAttr, ColorScheme.ErrorTextAttr, DoubleFrame, message);
    FlushKeys();
    SearchError = 0;
}

bool CheckIoFailed() {
    CheckIo();
    return LastIoCode != 0;
}
