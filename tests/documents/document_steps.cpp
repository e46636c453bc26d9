#include "documents/document_steps.h"

#include "documents/file_finder.h"
#include "support/screen_test.h"

void QueueKeys(const std::vector<int>& keys) {
    for (int key : keys) {
        if (key & Ext) {
            QueueExtended(static_cast<uint8_t>(key & 0xFF));
        } else {
            QueueKey(static_cast<uint8_t>(key));
        }
    }
}

bool FrameShows(const std::vector<Cell>& frame, const std::string& text) {
    for (int row = 1; row <= ScreenRows; ++row) {
        if (FrameText(frame, row, 1, ScreenColumns).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool SomeFrameShows(const std::string& text) {
    for (const std::vector<Cell>& frame : Scripted.frames) {
        if (FrameShows(frame, text)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (int k = 0; k < FileCount; ++k) {
        names.push_back(FileList[k]->Name);
    }
    return names;
}
