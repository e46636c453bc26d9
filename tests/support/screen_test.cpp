/*
 * Keeps one program for the scripted tests and reads its screen, either live from the model or
 * from recorded frames. StartScripted resets the backend before start-up draws on it; tests then
 * queue keys, run a command and look at the result.
 */
#include "support/screen_test.h"

#include "app/program.h"

App& TestApp() {
    static App app;
    return app;
}

Session& TestSession() {
    return TestApp().session;
}

Screen& TestScreen() {
    return TestApp().screen;
}

const ScreenHooks& TestHooks() {
    static const ScreenHooks hooks = HooksFor(TestApp());
    return hooks;
}

// The document is closed first, because the assignment overwrites the record that holds it. The
// App stays the same object, so references to it remain valid.
void ResetTestApp() {
    CloseTextFile(TestSession().SampleFile);
    TestApp() = App{};
}

void StartScripted(bool colour) {
    ResetScripted(colour);
    StartUp(TestApp());
}

std::vector<std::string> ScreenText() {
    std::vector<std::string> rows;
    for (int row = 1; row <= ScreenRows; ++row) {
        rows.push_back(RowText(row));
    }
    return rows;
}

std::string RowText(int row) {
    return ScreenRowText(TestScreen().model, row);
}

std::string TextAt(int row, int left, int right) {
    return ScreenRowText(TestScreen().model, row, left, right - left + 1);
}

uint8_t AttrAt(int row, int column) {
    return CellAt(TestScreen().model, row, column).attr;
}

std::vector<Cell> Snapshot() {
    const TextScreenRecord& model = TestScreen().model;
    return std::vector<Cell>(model.Cells, model.Cells + ScreenCells);
}

// Row 2, column 52 is index 131. Nothing stops at the right edge: a column past 80 reads on into
// the next row.
std::string FrameText(const std::vector<Cell>& frame, int row, int left, int right) {
    std::string text;
    for (int column = left; column <= right; ++column) {
        text += static_cast<char>(frame[static_cast<size_t>((row - 1) * 80 + column - 1)].ch);
    }
    return text;
}

uint8_t FrameAttr(const std::vector<Cell>& frame, int row, int column) {
    return frame[static_cast<size_t>((row - 1) * 80 + column - 1)].attr;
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

void QueueKeys(const std::vector<int>& keys) {
    for (int key : keys) {
        // 0x13B is queued as extended key 0x3B, 0x0D as a plain key. Characters must come in as
        // unsigned values, since a negative int such as -31 has the Ext bit set too.
        if (key & Ext) {
            QueueExtended(static_cast<uint8_t>(key & 0xFF));
        } else {
            QueueKey(static_cast<uint8_t>(key));
        }
    }
}
