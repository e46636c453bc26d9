#include "support/program_session.h"

#include <stdexcept>

#include "app/app.h"
#include "app/menus.h"
#include "files/text_file.h"
#include "screen/scripted_backend.h"
#include "support/screen_test.h"

namespace {
// From wherever the bar stands to `menu`, open it and run item with keys;
// commandStart becomes the number of keys before the command's own.
bool RunCommand(int menu, int item, const std::vector<int>& keys, size_t& commandStart) {
    Scripted.keys.clear();
    Scripted.next = 0;
    Scripted.frames.clear();
    Scripted.exhaustedReads = 0;
    int pos = TestApp().bar.position;
    for (; pos < menu; ++pos) {
        QueueExtended(Scan::Right);
    }
    for (; pos > menu; --pos) {
        QueueExtended(Scan::Left);
    }
    QueueKey(KeyEnter);
    for (int i = 0; i < item; ++i) {
        QueueExtended(Scan::Down);
    }
    QueueKey(KeyEnter);
    commandStart = Scripted.keys.size();
    QueueKeys(keys);
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    return KeysLeft() == 0 && Scripted.exhaustedReads == 0 && !TestApp().bar.quitRequested;
}
} // namespace

ProgramSession::ProgramSession(const std::string& start) {
    scratch::ChangeWorkingDirectory(start.empty() ? dir.path : start);
    StartScripted();
    Scripted.recordFrames = true;
    // A script that went wrong ends at the quit question instead of looping.
    Scripted.afterScript = {KeyEvent{false, KeyEsc}, KeyEvent{false, 'y'}};
}

ProgramSession::~ProgramSession() {
    CloseTextFile(TestSession().SampleFile);
    Scripted.recordFrames = false;
    Scripted.frames.clear();
}

bool ProgramSession::FileCommand(int item, const std::vector<int>& keys) {
    return RunCommand(0, item, keys, commandStart);
}

bool ProgramSession::EvaluateCommand(int item, const std::vector<int>& keys) {
    return RunCommand(1, item, keys, commandStart);
}

bool ProgramSession::ChooseFirst() {
    return FileCommand(1, {KeyEnter});
}

bool ProgramSession::Showed(const std::string& text) const {
    return SomeFrameShows(text);
}

const std::vector<Cell>& ProgramSession::Screen(size_t index) const {
    if (index >= Screens()) {
        throw std::out_of_range("the command read fewer keys");
    }
    return Scripted.frames[commandStart + index];
}

size_t ProgramSession::Screens() const {
    // The last read is the pull-down's, taking the Esc that closes it.
    size_t frames = Scripted.frames.size();
    return frames > commandStart + 1 ? frames - commandStart - 1 : 0;
}

std::vector<int> TypedPath(const std::string& path) {
    std::vector<int> keys = {Ext | Scan::CtrlEnd};
    for (unsigned char ch : path) {
        keys.push_back(ch);
    }
    keys.push_back(KeyEnter);
    return keys;
}
