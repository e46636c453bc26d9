/*
 * Draws centred boxes over the screen model and, for two of the three, reads keys until one is
 * accepted. All share the same steps: cut the message, work out the place and size, draw the frame
 * and the text. The message and choice boxes first save the cells they cover and put them back
 * before returning, so the caller has nothing to redraw. The notice saves nothing and returns at
 * once.
 */
#include "screen/boxes.h"

#include "screen/backend.h"
#include "screen/console.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

struct BoxGeometry {
    int row, column, height, width;
};

// Seventy characters give a box 76 wide, which still fits the 80 columns.
std::string CutMessage(const std::string& message) {
    return message.size() > 70 ? message.substr(0, 70) : message;
}

// Centres the box on column 40, with six columns beyond the text for the frame and a margin. A
// text of 20 with a minimum of 30 gives width 30 and column 25, so the box spans columns 25 to 54.
// The row is held to 1 to 17, so that even the tallest box, 7 rows, ends by row 23.
BoxGeometry Geometry(int row, int length, int height, int minimumWidth) {
    BoxGeometry box{};
    box.row = row < 1 ? 1 : (row > 17 ? 17 : row);
    box.width = length + 6 < minimumWidth ? minimumWidth : length + 6;
    box.column = 40 - box.width / 2;
    box.height = height;
    return box;
}

void DrawBox(Screen& screen, const BoxGeometry& box, int frameAttr, int textAttr,
             const FrameStyle& style, const std::string& message) {
    DrawFrame(screen.model, box.row, box.column, box.height, box.width, frameAttr, style);
    FillArea(screen.model, box.row + 1, box.column + 1, box.height - 2, box.width - 2, textAttr,
             ' ');
    WriteCentered(screen.model, box.row + 2, box.column, box.column + box.width, textAttr, message);
}

uint8_t Upper(uint8_t key) {
    return key >= 'a' && key <= 'z' ? key - 32 : key;
}
} // namespace

void MessageBox(Screen& screen, int row, int frameAttr, int textAttr, const FrameStyle& style,
                const std::string& message) {
    std::string text = CutMessage(message);
    BoxGeometry box = Geometry(row, static_cast<int>(text.size()), 5, 30);
    ScreenBuffer covered;
    SaveArea(screen.model, box.row, box.column, box.height, box.width, covered);
    DrawBox(screen, box, frameAttr, textAttr, style, text);
    const std::string prompt = std::string(" \x10 ") + "Press Esc to continue" + " \x11 ";
    // Row 4 of a box 5 high is its bottom edge, so the prompt is set into the frame.
    WriteCentered(screen.model, box.row + 4, box.column, box.column + box.width, frameAttr, prompt);
    ConsoleBell();
    // Keys typed before the box appeared are dropped, so that an earlier Esc does not close it
    // unread.
    FlushKeys();
    // Keys are compared by their one-byte code: an extended key of scan code
    // 27 closes the box as Esc does.
    const uint8_t escape = KeyCodeOf(Key::Escape);
    uint8_t code;
    do {
        code = KeyCodeOf(ReadKey(screen.model));
        if (code != escape) {
            Beep();
        }
    } while (code != escape);
    RestoreArea(screen.model, box.row, box.column, box.height, box.width, covered);
}

uint8_t ChoiceBox(Screen& screen, int row, int frameAttr, int textAttr, int count, uint8_t key1,
                  uint8_t key2, uint8_t key3, const FrameStyle& style, const std::string& message) {
    count = count < 2 ? 2 : (count > 3 ? 3 : count);
    key1 = Upper(key1);
    key2 = Upper(key2);
    // With two answers key3 is neither shown nor compared, so its value does not matter.
    if (count == 3) {
        key3 = Upper(key3);
    }
    std::string text = CutMessage(message);
    BoxGeometry box = Geometry(row, static_cast<int>(text.size()), 7, 0);
    ScreenBuffer covered;
    SaveArea(screen.model, box.row, box.column, box.height, box.width, covered);
    DrawBox(screen, box, frameAttr, textAttr, style, text);
    // The offsets below count from here: for width 30 the centre is 40, "[Y]/[N]" starts at 36,
    // and the letters at 37 and 41 are written again in the text attribute.
    int centre = box.column + box.width - box.width / 2;
    auto letter = [](uint8_t key) { return std::string(1, static_cast<char>(key)); };
    if (count == 2) {
        WriteAt(screen.model, box.row + 4, centre - 4, frameAttr,
                "[" + letter(key1) + "]/[" + letter(key2) + "]");
        WriteAt(screen.model, box.row + 4, centre - 3, textAttr, letter(key1));
        WriteAt(screen.model, box.row + 4, centre + 1, textAttr, letter(key2));
    } else {
        WriteAt(screen.model, box.row + 4, centre - 6, frameAttr,
                "[" + letter(key1) + "]/[" + letter(key2) + "]/[" + letter(key3) + "]");
        WriteAt(screen.model, box.row + 4, centre - 5, textAttr, letter(key1));
        WriteAt(screen.model, box.row + 4, centre - 1, textAttr, letter(key2));
        WriteAt(screen.model, box.row + 4, centre + 3, textAttr, letter(key3));
    }
    // The answer is a key's one-byte code, a plain key's in upper case.
    uint8_t answer;
    while (true) {
        Key key = ReadKey(screen.model);
        // An extended key's scan code is left as it is, since upper-casing it could turn it into
        // the code of another key.
        answer = IsExtended(key) ? KeyCodeOf(key) : Upper(KeyCodeOf(key));
        bool offered = answer == key1 || answer == key2 || (count == 3 && answer == key3);
        // Esc ends the question even when it is not among the answers, so callers must be ready
        // for its code as well.
        if (answer == KeyCodeOf(Key::Escape) || offered) {
            break;
        }
        Beep();
    }
    RestoreArea(screen.model, box.row, box.column, box.height, box.width, covered);
    return answer;
}

// The caller must repaint the area afterwards, as the covered cells are not kept.
void NoticeBox(Screen& screen, int row, int frameAttr, int textAttr, const std::string& message,
               const FrameStyle& style) {
    std::string text = CutMessage(message);
    BoxGeometry box = Geometry(row, static_cast<int>(text.size()), 5, 0);
    DrawBox(screen, box, frameAttr, textAttr, style, text);
    // No key is awaited here, so the model has to be presented explicitly for the notice to appear
    // while the caller works.
    BackendPresent(screen.model);
}
