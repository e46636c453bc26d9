// The whole program driven through the scripted backend in a scratch
// directory, one round of the menu bar at a time: each round is the keys a
// user would press to run one command from its pull-down menu, and the
// screens shown at its key reads are kept for the test to look at.
#pragma once

#include <string>
#include <vector>

#include "screen/text_screen.h"
#include "support/temp_dir.h"

struct ProgramSession {
    scratch::WorkingDirectoryGuard guard;
    scratch::Directory dir;

    // Starts the program in dir, or in start when one is given.
    explicit ProgramSession(const std::string& start = std::string());
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // One command of FILE OPTIONS (0 change directory, 1 select file, 2 view
    // file) or of EVALUATE (0 to 2, the scales), with the keys pressed while
    // it runs; the pull-down is closed with Esc afterwards. True when the
    // program took exactly these keys.
    bool FileCommand(int item, const std::vector<int>& keys);
    bool EvaluateCommand(int item, const std::vector<int>& keys);

    // Select File and Enter on the first name of the list.
    bool ChooseFirst();

    // Whether a screen of the last round showed the text (code page 437).
    bool Showed(const std::string& text) const;
    // The screens at the key reads of the last command itself, in order
    // (the pull-down's own reads before and after it are left out).
    const std::vector<Cell>& Screen(size_t index = 0) const;
    size_t Screens() const;

    size_t commandStart = 0; // the first key read of the command
};

// Keys for text typed into the directory field, after Ctrl-End empties it,
// ended with Enter.
std::vector<int> TypedPath(const std::string& path);
