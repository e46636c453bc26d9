// The attribute of every role in both sets, as the documented table gives
// them: a swapped or inverted value changes what a user sees (a highlight
// that looks like the rest of the list) without any screen test noticing.
#include <gtest/gtest.h>

#include "screen/screen.h"

namespace {

struct RoleCase {
    const char* role;
    uint16_t ColorSchemeRecord::*field;
    uint16_t colour;
    uint16_t mono;
};

const RoleCase Roles[] = {
    {"FrameAttr", &ColorSchemeRecord::FrameAttr, 0x1F, 0x0F},
    {"PanelAttr", &ColorSchemeRecord::PanelAttr, 0x1E, 0x70},
    {"ErrorFrameAttr", &ColorSchemeRecord::ErrorFrameAttr, 0x40, 0x07},
    {"ErrorTextAttr", &ColorSchemeRecord::ErrorTextAttr, 0x4F, 0x0F},
    {"NoticeFrameAttr", &ColorSchemeRecord::NoticeFrameAttr, 0x30, 0x0F},
    {"NoticeTextAttr", &ColorSchemeRecord::NoticeTextAttr, 0x3F, 0x07},
    {"MenuAttr", &ColorSchemeRecord::MenuAttr, 0x1E, 0x70},
    {"MenuSelectAttr", &ColorSchemeRecord::MenuSelectAttr, 0x3F, 0x0F},
    {"LabelAttr", &ColorSchemeRecord::LabelAttr, 0x1F, 0x70},
    {"ValueAttr", &ColorSchemeRecord::ValueAttr, 0x1B, 0x70},
    {"ListAttr", &ColorSchemeRecord::ListAttr, 0x71, 0x07},
    {"ListSelectAttr", &ColorSchemeRecord::ListSelectAttr, 0x17, 0x70},
    {"HelpFrameAttr", &ColorSchemeRecord::HelpFrameAttr, 0x30, 0x0F},
    {"HelpTextAttr", &ColorSchemeRecord::HelpTextAttr, 0x3F, 0x07},
};

TEST(ColorScheme, EveryRoleHasItsColourAndItsMonochromeAttribute) {
    for (DisplayKind display : {DisplayKind::Colour, DisplayKind::Monochrome}) {
        Screen screen;
        SelectMonoDisplay(screen, display);
        ChooseColorScheme(screen);
        EXPECT_EQ(screen.mono, display == DisplayKind::Monochrome);
        for (const RoleCase& c : Roles) {
            EXPECT_EQ(screen.colors.*c.field, screen.mono ? c.mono : c.colour)
                << c.role << (screen.mono ? " (monochrome)" : " (colour)");
        }
    }
}

} // namespace
