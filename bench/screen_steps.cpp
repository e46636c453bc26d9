// How many cells of the screen each key of a script changes: the whole
// program run on the scripted platform in the directory given, the screen
// recorded at every key read. The terminal benchmark sends the same keys to
// the real program and sets the bytes it wrote beside these counts.
//
// Usage: lexoma_screen_steps DIRECTORY KEY...
// KEY: right left up down enter esc f1, or one plain character.
// Prints the cells of the first frame that differ from a blank terminal,
// then for each key the cells it changed, one number a line.
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/program.h"
#include "screen/scripted_backend.h"
#include "screen/text_screen.h"

namespace {

bool QueueNamedKey(const std::string& name) {
    struct Named {
        const char* name;
        bool extended;
        uint8_t code;
    };
    static const Named Keys[] = {
        {"right", true, Scan::Right}, {"left", true, Scan::Left}, {"up", true, Scan::Up},
        {"down", true, Scan::Down},   {"f1", true, Scan::F1},     {"enter", false, KeyEnter},
        {"esc", false, KeyEsc},
    };
    for (const Named& key : Keys) {
        if (name == key.name) {
            key.extended ? QueueExtended(key.code) : QueueKey(key.code);
            return true;
        }
    }
    if (name.size() == 1) {
        QueueKey(static_cast<uint8_t>(name[0]));
        return true;
    }
    return false;
}

// A cell the terminal shows as it shows an erased one: a blank on black.
bool LooksBlank(const Cell& cell) {
    return cell.ch == ' ' && (cell.attr & 0x70) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: %s DIRECTORY KEY...\n", argv[0]);
        return 2;
    }
    ResetScripted(true);
    for (int i = 2; i < argc; ++i) {
        if (!QueueNamedKey(argv[i])) {
            std::fprintf(stderr, "%s: unknown key %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    Scripted.recordFrames = true;
    App app;
    StartUp(app);
    MainLoop(app);
    Shutdown(app);
    // The screen at each key read: frames[k] before key k, and the screen as
    // the last key left it, which no read recorded.
    std::vector<std::vector<Cell>> frames = Scripted.frames;
    frames.emplace_back(app.screen.model.Cells, app.screen.model.Cells + ScreenCells);
    int firstFrame = 0;
    for (const Cell& cell : frames.front()) {
        firstFrame += LooksBlank(cell) ? 0 : 1;
    }
    std::printf("%d\n", firstFrame);
    for (size_t k = 0; k + 1 < frames.size() && static_cast<int>(k) < argc - 2; ++k) {
        int changed = 0;
        for (int c = 0; c < ScreenCells; ++c) {
            changed += frames[k][c] == frames[k + 1][c] ? 0 : 1;
        }
        std::printf("%d\n", changed);
    }
    return 0;
}
