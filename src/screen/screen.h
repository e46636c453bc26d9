// Everything the screen toolkit draws with: the 80 x 25 model, the colour
// scheme, whether the display is monochrome, and the console's output state.
// The app owns one and hands it to whoever draws.
#pragma once

#include "screen/color_scheme.h"
#include "screen/console.h"
#include "screen/text_screen.h"

struct Screen {
    TextScreenRecord model;
    ColorSchemeRecord colors{};
    bool mono = false;
    ConsoleState console;
};
