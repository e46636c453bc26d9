// How PC attribute bytes become terminal colours and attributes.
#include <gtest/gtest.h>
#include <set>

#include "screen/terminal_backend.h"

namespace {

// Eight colours need 8 * 8 = 64 pairs, so 63 already falls back to Mono. The last row offers
// plenty of colours and pairs, which leaves noColour as the one reason for its Mono.
TEST(ColourMode, ChosenFromTheTerminalAndNoColor) {
    struct Case {
        bool noColour;
        bool hasColours;
        int colours;
        int pairs;
        ColourMode expected;
    };
    const Case cases[] = {
        {false, true, 256, 65536, ColourMode::Colour16},
        {false, true, 16, 256, ColourMode::Colour16},
        {false, true, 16, 128, ColourMode::Colour8}, // pair 0 is taken: 128 are too few
        {false, true, 8, 64, ColourMode::Colour8},
        {false, true, 8, 63, ColourMode::Mono},
        {false, false, 0, 0, ColourMode::Mono},
        {true, true, 256, 65536, ColourMode::Mono},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseColourMode(c.noColour, c.hasColours, c.colours, c.pairs), c.expected)
            << c.colours << " colours, " << c.pairs << " pairs, NO_COLOR " << c.noColour;
    }
}

// PC numbers keep blue in bit 0 and red in bit 2, while curses has them the other way round. Blue
// goes from 1 to 4, cyan from 3 to 6, red from 4 to 1 and yellow from 6 to 3; black, green,
// magenta and white keep their numbers.
TEST(ColourMode, PcColourOrderBecomesCursesOrder) {
    const short expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    for (int pc = 0; pc < 8; ++pc) {
        EXPECT_EQ(CursesColourOf(pc), expected[pc]) << "PC colour " << pc;
    }
}

// The colours a cell is really drawn in, whatever the mode does with pairs.
struct Drawn {
    short foreground;
    short background;
    bool bold;
    bool blink;
};
// Goes from the attribute to a look and from the look's pair back to colours, so the tests check
// what is seen and do not depend on how pairs are numbered.
Drawn DrawnAs(uint8_t attr, ColourMode mode) {
    CellLook look = LookOf(attr, mode);
    PairColours colours = ColoursOfPair(look.pair, mode);
    return {colours.foreground, colours.background, (look.attrs & A_BOLD) != 0,
            (look.attrs & A_BLINK) != 0};
}

// Bits 0 to 2 give the foreground, bit 3 brightness, bits 4 to 6 the background and bit 7 blink.
// 0x1E is 6 with the bright bit on 1, so bright yellow on blue; 0xBF is 7 with the bright bit on
// 3, blinking.
TEST(ColourMode, SixteenColoursDrawBrightAsTheBrightColour) {
    struct Case {
        uint8_t attr;
        short foreground;
        short background;
        bool blink;
    };
    const Case cases[] = {
        {0x1E, COLOR_YELLOW + 8, COLOR_BLUE, false}, // yellow on blue panels
        {0x3F, COLOR_WHITE + 8, COLOR_CYAN, false},  // the highlighted item
        {0x4F, COLOR_WHITE + 8, COLOR_RED, false},
        {0x71, COLOR_BLUE, COLOR_WHITE, false},
        {0x07, COLOR_WHITE, COLOR_BLACK, false},
        {0xBF, COLOR_WHITE + 8, COLOR_CYAN, true}, // a blinking notice
    };
    for (const Case& c : cases) {
        Drawn drawn = DrawnAs(c.attr, ColourMode::Colour16);
        // The cast makes the attribute print as a hex number; a uint8_t would go out as a
        // character.
        EXPECT_EQ(drawn.foreground, c.foreground) << std::hex << int(c.attr);
        EXPECT_EQ(drawn.background, c.background) << std::hex << int(c.attr);
        // Brightness is already in the colour number here, so bold must stay off.
        EXPECT_FALSE(drawn.bold) << std::hex << int(c.attr);
        EXPECT_EQ(drawn.blink, c.blink) << std::hex << int(c.attr);
    }
}

TEST(ColourMode, EightColoursDrawBrightAsBold) {
    Drawn panel = DrawnAs(0x1E, ColourMode::Colour8);
    EXPECT_EQ(panel.foreground, COLOR_YELLOW);
    EXPECT_EQ(panel.background, COLOR_BLUE);
    EXPECT_TRUE(panel.bold);
    Drawn plain = DrawnAs(0x07, ColourMode::Colour8);
    EXPECT_EQ(plain.foreground, COLOR_WHITE);
    EXPECT_EQ(plain.background, COLOR_BLACK);
    EXPECT_FALSE(plain.bold);
    // White on black needs no pair of its own: pair 0 is the default.
    EXPECT_EQ(LookOf(0x07, ColourMode::Colour8).pair, 0);
}

// Every attribute byte gets a pair the mode sets up, drawn in the colours of
// its bits, and different colours never share a pair.
TEST(ColourMode, EveryAttributeFitsThePairsOfItsMode) {
    for (ColourMode mode : {ColourMode::Colour16, ColourMode::Colour8}) {
        std::set<short> pairs;
        // Stops at 128 because bit 7 is blink and does not change the colours; the 128 values
        // below it cover 16 foregrounds on 8 backgrounds.
        for (int attr = 0; attr < 128; ++attr) {
            CellLook look = LookOf(static_cast<uint8_t>(attr), mode);
            EXPECT_GE(look.pair, 0);
            EXPECT_LE(look.pair, LastPairOf(mode));
            Drawn drawn = DrawnAs(static_cast<uint8_t>(attr), mode);
            bool bright = (attr & 0x08) != 0;
            short base = CursesColourOf(attr & 7);
            if (mode == ColourMode::Colour16) {
                EXPECT_EQ(drawn.foreground, base + (bright ? 8 : 0)) << attr;
                pairs.insert(look.pair);
            } else {
                EXPECT_EQ(drawn.foreground, base) << attr;
                EXPECT_EQ(drawn.bold, bright) << attr;
                // With eight colours a bright attribute has the same foreground and background as
                // its dim twin, as 0x1E and 0x16 do, and differs by bold. Counting the dim ones
                // alone leaves 8 * 8 = 64 colour combinations.
                if (!bright) {
                    pairs.insert(look.pair);
                }
            }
            EXPECT_EQ(drawn.background, CursesColourOf((attr >> 4) & 7)) << attr;
        }
        // The set drops duplicates, so two colour combinations sharing a pair would make it
        // smaller than the number inserted.
        EXPECT_EQ(pairs.size(), mode == ColourMode::Colour16 ? 128u : 64u);
    }
}

// Without colours, 0x70 (black on white) turns into reverse video, while the bright and blink bits
// keep their meaning as bold and blink. The pair must stay 0, since this mode has no colours to
// set up.
TEST(ColourMode, MonochromeUsesReverseBoldAndBlink) {
    struct Case {
        uint8_t attr;
        attr_t attrs;
    };
    const Case cases[] = {
        {0x07, A_NORMAL},
        {0x0F, A_BOLD},
        {0x70, A_REVERSE},
        {0x87, A_BLINK},
        {0xF0, A_REVERSE | A_BLINK},
    };
    for (const Case& c : cases) {
        CellLook look = LookOf(c.attr, ColourMode::Mono);
        EXPECT_EQ(look.attrs, c.attrs) << std::hex << int(c.attr);
        EXPECT_EQ(look.pair, 0);
    }
}

} // namespace
