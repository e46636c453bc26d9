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

extern ColorSchemeRecord ColorScheme;
extern bool MonoDisplay;

void SelectMonoDisplay(DisplayKind display);
void ChooseColorScheme();
