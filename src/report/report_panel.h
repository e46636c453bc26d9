// Where a report stands in the main screen's result panel: the name and
// title, the category and label, the bar and the remarks. The report screen
// writes these places, the menus blank them when a report is done.
#pragma once

struct Screen;

namespace report_panel {

// The name and title, and the category and label, run from this column to
// the panel's right edge.
constexpr int FieldColumn = 29;
constexpr int FieldWidth = 79 - FieldColumn + 1;
constexpr int TitleRow = 6;
constexpr int CategoryRow = 7;
// The bar runs from its column for up to 51 cells; its whole row is blanked.
constexpr int BarRow = 10;
constexpr int BarColumn = 15;
// The remarks stand inside the Comment box, below its title.
constexpr int FirstRemarkRow = 14;
constexpr int RemarkRows = 7;
constexpr int RemarkColumn = 7;

} // namespace report_panel

// Blanks every place of the panel a report fills.
void ClearReportFields(Screen& screen);
