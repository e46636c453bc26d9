/*
 * Overwrites with spaces, in the panel's own attribute, the spots a report fills, so a shorter
 * report never shows remains of a longer one.
 */
#include "report/report_panel.h"

#include "screen/screen.h"

void ClearReportFields(Screen& screen) {
    using namespace report_panel;
    const int attr = screen.colors.PanelAttr;
    FillArea(screen.model, TitleRow, FieldColumn, 1, FieldWidth, attr, ' ');
    FillArea(screen.model, CategoryRow, FieldColumn, 1, FieldWidth, attr, ' ');
    FillArea(screen.model, BarRow, 2, 1, 78, attr, ' ');
    FillArea(screen.model, FirstRemarkRow, 5, RemarkRows, 72, attr, ' ');
}
