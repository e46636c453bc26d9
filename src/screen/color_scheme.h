// The colour scheme: the attribute of each role the screens draw in, from
// the colour or the monochrome set as the display allows.
#pragma once

#include <cstdint>

#include "screen/text_screen.h"

struct ColorSchemeRecord {
    uint16_t FrameAttr, PanelAttr, ErrorFrameAttr, ErrorTextAttr, NoticeFrameAttr, NoticeTextAttr,
        MenuAttr, MenuSelectAttr, LabelAttr, ValueAttr, ListAttr, ListSelectAttr, HelpFrameAttr,
        HelpTextAttr;
};

struct Screen;

// Marks the screen monochrome or not, as the display is.
void SelectMonoDisplay(Screen& screen, DisplayKind display);
// Gives the screen the set of attributes its display can show.
void ChooseColorScheme(Screen& screen);
