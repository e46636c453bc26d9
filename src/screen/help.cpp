/*
 * Shows a help page over the current screen and provides the wait for Esc from which F1 opens it.
 * The pages are fixed tables of positioned lines, and the context selects one of them. ShowHelp
 * saves the area it covers, draws the box and the page, reads keys until Esc, and restores the
 * area, so whoever called it finds the model as it was. Hooks of the caller run before the box is
 * drawn and after it is gone.
 */
#include "screen/help.h"

#include <string>
#include <vector>

#include "screen/frames.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

// One piece of text at an absolute screen position. A row may hold two pieces, a key name and its
// explanation, so that each gets its own attribute.
struct HelpLine {
    int row;
    int column;
    bool keyName; // key names in HelpFrameAttr, other text in HelpTextAttr
    const char* text;
};

// Rows 7 to 19 and columns 12 to 69 lie inside the box. Nothing clips a page to it, so a line
// starting at column 16 may have at most 54 characters.
const std::vector<HelpLine> MenuPage = {
    {8, 16, false, "   Select a directory and/or file for text evalua-"},
    {9, 16, false, "tion.  Files MUST be ASCII files.  No provision is"},
    {10, 16, false, "made  for ENCRYPTED  files produced with word pro-"},
    {11, 16, false, "cessors.   Create evaluation  files with your word"},
    {12, 16, false, "processor  by selecting 100 word random samples of"},
    {13, 16, false, "written material, and printing them to  ASCII text"},
    {14, 16, false, "files. Only the FIRST 100 words are evaluated."},
    {16, 20, true, "\x1b \x12 \x1a"},
    {16, 30, false, "Select a menu option"},
    {17, 20, true, "ENTER"},
    {17, 30, false, "Execute a selected menu option"},
    {18, 20, true, "ESCAPE"},
    {18, 30, false, "Continue operation or quit program"},
};

const std::vector<HelpLine> DirectoryPage = {
    {8, 16, false, "      Current directory is automatically placed in"},
    {9, 16, false, "the entry field. Change directory with the follow-"},
    {10, 16, false, "ing editing commands, or press escape to return to"},
    {11, 16, false, "the main menu."},
    {13, 23, true, "\x1d"},
    {13, 33, false, "Move cursor right or left"},
    {14, 23, true, "BS"},
    {14, 33, false, "Destructive backspace to left"},
    {15, 23, true, "Home"},
    {15, 33, false, "Move cursor to beginning of line"},
    {16, 23, true, "End"},
    {16, 33, false, "Move cursor to end of line"},
    {17, 23, true, "Del"},
    {17, 33, false, "Delete character at cursor"},
    {18, 23, true, "Ctrl-End"},
    {18, 33, false, "Delete entire title line"},
};

const std::vector<HelpLine> EvaluationPage = {
    {8, 16, false, "    Lexoma reads and evaluates the first 100 words"},
    {9, 16, false, "of an  evaluation file.   These MUST be ASCII text"},
    {10, 16, false, "files,  and must be at least 100 words long.   You"},
    {11, 16, false, "may view the first 100 words of a selected file to"},
    {12, 16, false, "double  check it.   All word groupings ending with"},
    {13, 16, false, "the punctuation '.', ';', ':', '?', '!', ' -- ', &"},
    {14, 16, false, "'...' are counted as sentences."},
    {15, 16, false, "    Personal  words  include  'you','me','I','he',"},
    {16, 16, false, "'she',  etc.   Negative  words include 'no','not',"},
    {17, 16, false, "'don't', etc.  Attempting to evaluate a text file"},
    {18, 16, false, "without punctuation produces an error."},
};

// A context without a page gives null, which ShowHelp draws as an empty box that still waits for
// Esc.
const std::vector<HelpLine>* PageOf(HelpContext context) {
    switch (context) {
    case MenuHelp:
        return &MenuPage;
    case DirectoryHelp:
        return &DirectoryPage;
    case EvaluationHelp:
        return &EvaluationPage;
    default:
        return nullptr;
    }
}

} // namespace

void ShowHelp(Screen& screen, HelpContext context, const ScreenHooks& hooks) {
    RunHook(hooks.helpOpened);
    ScreenBuffer covered;
    // The saved area is exactly the frame's: 15 rows from 6 and 60 columns from 11, ending at row
    // 20 and column 70. If the box is resized, the save, the frame, the fill and the restore must
    // all change together.
    SaveArea(screen.model, 6, 11, 15, 60, covered);
    DrawFrame(screen.model, 6, 11, 15, 60, screen.colors.HelpFrameAttr, DoubleFrame);
    // The fill is one cell smaller on each side, 13 by 58, so it clears the inside without
    // touching the frame.
    FillArea(screen.model, 7, 12, 13, 58, screen.colors.HelpFrameAttr, ' ');
    // Written after the frame, as the title replaces part of its top edge.
    WriteCentered(screen.model, 6, 11, 71, screen.colors.HelpFrameAttr, " \x10 Help \x11 ");
    if (const std::vector<HelpLine>* page = PageOf(context)) {
        for (const HelpLine& line : *page) {
            int attr = line.keyName ? screen.colors.HelpFrameAttr : screen.colors.HelpTextAttr;
            WriteAt(screen.model, line.row, line.column, attr, line.text);
        }
    }

    // PgUp and PgDn are taken without a beep. Keys are compared by their
    // one-byte code, so "I" and "Q", which share theirs, are too.
    const uint8_t escape = KeyCodeOf(Key::Escape);
    uint8_t code;
    do {
        code = KeyCodeOf(ReadKey(screen.model));
        if (code != escape && code != KeyCodeOf(Key::PageUp) && code != KeyCodeOf(Key::PageDown)) {
            Beep();
        }
    } while (code != escape);

    // The area is put back before the closing hook runs, so the hook already finds the covered
    // screen in the model.
    RestoreArea(screen.model, 6, 11, 15, 60, covered);
    RunHook(hooks.helpClosed);
}

void WaitForEscape(Screen& screen, HelpContext context, const ScreenHooks& hooks) {
    // Keys are compared by their one-byte code, so ";" opens the page as
    // F1 does.
    const uint8_t escape = KeyCodeOf(Key::Escape);
    uint8_t code;
    do {
        code = KeyCodeOf(ReadKey(screen.model));
        if (code == KeyCodeOf(Key::F1)) {
            // The Esc that closes the page is consumed inside ShowHelp. This loop still holds the
            // code of F1 and goes on waiting, so leaving the screen takes a second Esc.
            ShowHelp(screen, context, hooks);
        }
        if (code != escape) {
            Beep();
        }
    } while (code != escape);
}
