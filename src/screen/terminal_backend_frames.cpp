// Frames composed by the backend: only the cells that changed, the
// attributes changed from what the terminal is in, the shortest move.
#include <array>
#include <cctype>

#include "present/cp437.h"
#include "screen/terminal_frames.h"

namespace {

constexpr size_t NoSequence = std::string::npos;

// What a cell is drawn in: curses attributes and colours, -1 for the
// terminal's own colour.
struct Rendition {
    attr_t attrs = A_NORMAL;
    short foreground = -1;
    short background = -1;
};

Rendition RenditionOf(uint8_t attr, ColourMode mode) {
    CellLook look = LookOf(attr, mode);
    Rendition rendition;
    // Only the attributes that SetLook can switch on are kept.
    rendition.attrs = look.attrs & (A_BOLD | A_BLINK | A_REVERSE);
    if (mode != ColourMode::Mono) {
        PairColours colours = ColoursOfPair(look.pair, mode);
        rendition.foreground = colours.foreground;
        rendition.background = colours.background;
    }
    return rendition;
}

struct Glyph {
    char bytes[4];
    uint8_t size;
};

// The UTF-8 bytes of all 256 codes, worked out once so that drawing a cell only copies them.
// U+2502 takes the last branch: 0xE0 | 2, 0x80 | 0x14 and 0x80 | 0x02 give E2 94 82. Three bytes
// reach up to U+FFFF.
std::array<Glyph, 256> MakeGlyphs() {
    std::array<Glyph, 256> glyphs{};
    for (int code = 0; code < 256; ++code) {
        char32_t point = Cp437ToUnicode[code];
        Glyph& glyph = glyphs[code];
        if (point < 0x80) {
            glyph.bytes[0] = static_cast<char>(point);
            glyph.size = 1;
        } else if (point < 0x800) {
            glyph.bytes[0] = static_cast<char>(0xC0 | (point >> 6));
            glyph.bytes[1] = static_cast<char>(0x80 | (point & 0x3F));
            glyph.size = 2;
        } else {
            glyph.bytes[0] = static_cast<char>(0xE0 | (point >> 12));
            glyph.bytes[1] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            glyph.bytes[2] = static_cast<char>(0x80 | (point & 0x3F));
            glyph.size = 3;
        }
    }
    return glyphs;
}

const Glyph& GlyphOf(uint8_t code) {
    static const std::array<Glyph, 256> glyphs = MakeGlyphs();
    return glyphs[code];
}

std::string WithParameters(const std::string& capability, int first, int second = 0) {
    if (capability.empty()) {
        return {};
    }
    const char* text = tiparm(capability.c_str(), first, second);
    // Copied at once, since the next tiparm call may reuse the buffer it returned.
    return text == nullptr ? std::string() : std::string(text);
}

// Where the parameters of a select-graphic-rendition sequence (ESC [ digits
// and semicolons m) that ends `text` begin; NoSequence when it ends otherwise.
size_t TrailingRenditionParameters(const std::string& text) {
    if (text.empty() || text.back() != 'm') {
        return NoSequence;
    }
    // Walks back from the final m over digits and semicolons. ESC [ 1 m gives 2, the place of the
    // 1; ESC ( B ESC [ m gives 5, the place of its m, as the list is empty.
    size_t at = text.size() - 1;
    while (at > 0 &&
           (std::isdigit(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == ';')) {
        --at;
    }
    if (at < 2 || text[at - 1] != '[' || text[at - 2] != '\033') {
        return NoSequence;
    }
    return at;
}

// The output, with the parameters of rendition sequences that follow one
// another joined into one sequence.
class FrameOutput {
  public:
    explicit FrameOutput(std::string& out) : out_(out) {}

    void Append(const std::string& code) {
        if (code.empty()) {
            return;
        }
        size_t parameters = TrailingRenditionParameters(code);
        // A result of 2 means the code is one rendition sequence and nothing else, so its
        // parameters can be moved. The text before it only has to end in such a sequence: ESC ( B
        // ESC [ m followed by ESC [ 1 m becomes ESC ( B ESC [ 0 ; 1 m.
        if (parameters == 2 && renditionEnd_ == out_.size() && renditionEnd_ != 0) {
            // ESC [ a m followed by ESC [ b m is ESC [ a ; b m; an empty list
            // stands for 0.
            out_.pop_back();
            if (out_.back() == '[') {
                out_ += '0';
            }
            out_ += ';';
            // Takes what lies between the two leading bytes and the final m, hence the length less
            // 3.
            out_.append(code, 2, code.size() - 3);
            if (code.size() == 3) {
                out_ += '0';
            }
            out_ += 'm';
        } else {
            out_ += code;
        }
        // Remembers where the last rendition sequence ended; 0 means there is none to join.
        // Anything written after it makes the sizes differ or sets this to 0, so sequences are
        // joined only when they touch.
        renditionEnd_ = parameters == NoSequence ? 0 : out_.size();
    }

    void AppendGlyph(const Glyph& glyph) {
        out_.append(glyph.bytes, glyph.size);
        renditionEnd_ = 0;
    }

  private:
    std::string& out_;
    size_t renditionEnd_ = 0;
};

// Turns moves and cells into output while keeping state_ equal to what the terminal will be in
// once that output is sent. The state belongs to the caller and carries over to the next frame, so
// anything else written to the terminal must be reflected in it, or later moves and looks start
// from the wrong place. The output string, codes and state are held by reference and must outlive
// the composer.
class FrameComposer {
  public:
    FrameComposer(std::string& out, const FrameCodes& codes, ColourMode mode, FrameState& state)
        : out_(out), codes_(codes), mode_(mode), state_(state) {}

    // The shortest text that brings the cursor to a place counted from 0; empty when it is there
    // already. From column 10 to 11 of a row, an ANSI terminal's ESC [ C (3 bytes) beats a full
    // address such as ESC [ 6 ; 12 H (7 bytes). Capabilities the terminal lacks are empty and are
    // passed over, and on a tie the earlier candidate stays.
    std::string MoveText(int row, int column) const {
        if (state_.row == row && state_.column == column && !state_.waitsToWrap) {
            return {};
        }
        std::string best = WithParameters(codes_.cursorAddress, row, column);
        auto consider = [&best](std::string candidate) {
            if (!candidate.empty() && candidate.size() < best.size()) {
                best = std::move(candidate);
            }
        };
        // Terminals differ in where a relative move starts while a wrap is pending, so only the
        // full address is used then.
        if (state_.waitsToWrap) {
            return best;
        }
        // Negative coordinates stand for an unknown position: a move along the row needs a known
        // column, one along the column a known row. The distance cannot be 0 here, as that case
        // returned above.
        if (state_.row == row && state_.column >= 0) {
            int distance = column - state_.column;
            if (column == 0) {
                consider(codes_.carriageReturn);
            }
            consider(WithParameters(codes_.columnAddress, column));
            if (distance == 1) {
                consider(codes_.rightOne);
            } else if (distance == -1) {
                consider(codes_.leftOne);
            }
            consider(WithParameters(distance > 0 ? codes_.right : codes_.left,
                                    distance > 0 ? distance : -distance));
        } else if (state_.column == column && state_.row >= 0) {
            consider(WithParameters(codes_.rowAddress, row));
        }
        return best;
    }

    void MoveTo(int row, int column) {
        output_.Append(MoveText(row, column));
        state_.row = row;
        state_.column = column;
        state_.waitsToWrap = false;
    }

    void Draw(const Cell& cell) {
        SetLook(cell.attr);
        output_.AppendGlyph(GlyphOf(cell.ch));
        // After the last column the cursor stays on it, and the terminal wraps only when the next
        // character comes. Counting on to the next column would make later moves wrong.
        if (state_.column == ScreenColumns - 1) {
            state_.waitsToWrap = true;
        } else {
            ++state_.column;
        }
    }

    // Whether writing the equal cells [from, to) of the row again costs no
    // more than moving over them.
    bool CheaperToWriteOver(const Cell* cells, int row, int from, int to) const {
        size_t bytes = 0;
        for (int column = from; column < to; ++column) {
            if (cells[column].attr != state_.look) {
                return false;
            }
            bytes += GlyphOf(cells[column].ch).size;
        }
        return bytes <= MoveText(row, to).size();
    }

  private:
    // Sends only the difference between the look in force and the new one. Two attribute bytes
    // that are drawn alike send nothing, yet the new byte is still recorded.
    void SetLook(uint8_t attr) {
        if (state_.look == attr) {
            return;
        }
        Rendition to = RenditionOf(attr, mode_);
        Rendition from;
        bool known = state_.look >= 0;
        if (known) {
            from = RenditionOf(static_cast<uint8_t>(state_.look), mode_);
        }
        // Attributes can only be turned off all together.
        if (!known || (from.attrs & ~to.attrs) != 0) {
            output_.Append(codes_.plain);
            from = Rendition{};
        }
        if ((to.attrs & A_BOLD) && !(from.attrs & A_BOLD)) {
            output_.Append(codes_.bold);
        }
        if ((to.attrs & A_BLINK) && !(from.attrs & A_BLINK)) {
            output_.Append(codes_.blink);
        }
        if ((to.attrs & A_REVERSE) && !(from.attrs & A_REVERSE)) {
            output_.Append(codes_.reverse);
        }
        if (to.foreground >= 0 && to.foreground != from.foreground) {
            output_.Append(WithParameters(codes_.foreground, to.foreground));
        }
        if (to.background >= 0 && to.background != from.background) {
            output_.Append(WithParameters(codes_.background, to.background));
        }
        state_.look = attr;
    }

    std::string& out_;
    const FrameCodes& codes_;
    ColourMode mode_;
    FrameState& state_;
    // Declared after out_, because members are set up in order of declaration and this one refers
    // to it.
    FrameOutput output_{out_};
};

void AppendRow(FrameComposer& composer, const Cell* shown, bool known, const Cell* cells, int row) {
    // When the row's content on the terminal is not known, every cell counts as different and
    // `shown` is not read.
    auto differs = [&](int column) { return !known || !(shown[column] == cells[column]); };
    int column = 0;
    while (column < ScreenColumns && !differs(column)) {
        ++column;
    }
    if (column == ScreenColumns) {
        return;
    }
    composer.MoveTo(row, column);
    while (column < ScreenColumns) {
        if (differs(column)) {
            composer.Draw(cells[column]);
            ++column;
            continue;
        }
        int next = column;
        while (next < ScreenColumns && !differs(next)) {
            ++next;
        }
        // The rest of the row is already right, so the cursor is left where the last change ended
        // and no move is spent.
        if (next == ScreenColumns) {
            return;
        }
        if (composer.CheaperToWriteOver(cells, row, column, next)) {
            for (; column < next; ++column) {
                composer.Draw(cells[column]);
            }
        } else {
            composer.MoveTo(row, next);
            column = next;
        }
    }
}

bool Present(const char* capability) {
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// Unlike TerminalString this keeps the padding, so that CanDrawOwnFrames can find it and refuse.
std::string RawString(const char* name) {
    char* capability = tigetstr(name);
    return Present(capability) ? std::string(capability) : std::string();
}

} // namespace

FrameCodes FrameCodesOfTerminal() {
    FrameCodes codes;
    // The strings with parameters keep what tiparm needs; none of these has
    // padding on the terminals we draw on, and one that has is left to curses.
    codes.cursorAddress = RawString("cup");
    codes.columnAddress = RawString("hpa");
    codes.rowAddress = RawString("vpa");
    codes.right = RawString("cuf");
    codes.left = RawString("cub");
    codes.rightOne = RawString("cuf1");
    codes.leftOne = RawString("cub1");
    codes.carriageReturn = RawString("cr");
    codes.plain = RawString("sgr0");
    codes.bold = RawString("bold");
    codes.blink = RawString("blink");
    codes.reverse = RawString("rev");
    codes.foreground = RawString("setaf");
    codes.background = RawString("setab");
    return codes;
}

bool CanDrawOwnFrames(const FrameCodes& codes, ColourMode mode, bool utf8) {
    const std::string* used[] = {
        &codes.cursorAddress, &codes.columnAddress, &codes.rowAddress, &codes.right,
        &codes.left,          &codes.rightOne,      &codes.leftOne,    &codes.carriageReturn,
        &codes.plain,         &codes.bold,          &codes.blink,      &codes.reverse,
        &codes.foreground,    &codes.background,
    };
    // Frames would send a padding marker as plain text, since nothing here turns it into a delay.
    for (const std::string* code : used) {
        if (code->find("$<") != std::string::npos) {
            return false;
        }
    }
    bool coloursThere = !codes.foreground.empty() && !codes.background.empty();
    // Without the wait at the right margin, the last cell of the screen
    // would scroll it.
    bool lastCellSafe = tigetflag("am") <= 0 || tigetflag("xenl") > 0;
    // The glyphs exist only as UTF-8. msgr is needed because the cursor moves with attributes
    // still on, xmc would make an attribute change take up cells, and ncv names attributes that
    // cannot be combined with colours. Missing flags and numbers come back as 0 or less.
    return utf8 && !codes.cursorAddress.empty() && !codes.plain.empty() &&
           (mode == ColourMode::Mono || coloursThere) && tigetflag("msgr") > 0 &&
           tigetnum("xmc") <= 0 && tigetnum("ncv") <= 0 && lastCellSafe;
}

// Appends to `out` what turns the shown cells into the model's, then places the cursor. `shown`
// and `rowShown` are only read here; `state` is brought up to date.
void AppendFrame(std::string& out, const FrameCodes& codes, ColourMode mode, const Cell* shown,
                 const bool* rowShown, const TextScreenRecord& model, CursorPlace place,
                 FrameState& state) {
    FrameComposer composer(out, codes, mode, state);
    for (int row = 0; row < ScreenRows; ++row) {
        AppendRow(composer, shown + row * ScreenColumns, rowShown[row],
                  model.Cells + row * ScreenColumns, row);
    }
    // A negative row leaves the cursor wherever the last drawn cell put it.
    if (place.row >= 0) {
        composer.MoveTo(place.row, place.column);
        // No move can bring about a pending wrap; only writing the last column does. The model's
        // own cell is drawn again there, so the picture stays the same.
        if (place.waitsToWrap) {
            composer.Draw(model.Cells[place.row * ScreenColumns + place.column]);
        }
    }
}
