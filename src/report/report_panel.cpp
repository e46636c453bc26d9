#include "report/report_panel.h"

#include "screen/color_scheme.h"
#include "screen/text_screen.h"

void ClearReportFields() {
    using namespace report_panel;
    const int attr = ColorScheme.PanelAttr;
    FillArea(TitleRow, FieldColumn, 1, FieldWidth, attr, ' ');
    FillArea(CategoryRow, FieldColumn, 1, FieldWidth, attr, ' ');
    FillArea(BarRow, 2, 1, 78, attr, ' ');
    FillArea(FirstRemarkRow, 5, RemarkRows, 72, attr, ' ');
}
