/*
 * Picks one of two fixed attribute sets by the screen's mono flag. SelectMonoDisplay must set that
 * flag before ChooseColorScheme reads it.
 */
#include "screen/color_scheme.h"

#include "screen/screen.h"

namespace {
// The values follow the field order of ColorSchemeRecord, so the two must change together.
constexpr ColorSchemeRecord ColourSet{0x1F, 0x1E, 0x40, 0x4F, 0x30, 0x3F, 0x1E,
                                      0x3F, 0x1F, 0x1B, 0x71, 0x17, 0x30, 0x3F};
constexpr ColorSchemeRecord MonochromeSet{0x0F, 0x70, 0x07, 0x0F, 0x0F, 0x07, 0x70,
                                          0x0F, 0x70, 0x70, 0x07, 0x70, 0x0F, 0x07};
} // namespace

void SelectMonoDisplay(Screen& screen, DisplayKind display) {
    screen.mono = display == DisplayKind::Monochrome;
}

void ChooseColorScheme(Screen& screen) {
    screen.colors = screen.mono ? MonochromeSet : ColourSet;
}
