#include "report/report_screen.h"

#include <string>

#include "app/main_screen.h"
#include "app/state.h"
#include "report/remarks.h"
#include "report/score_engine.h"
#include "screen/display_text.h"
#include "screen/frames.h"
#include "screen/help.h"
#include "screen/keyboard.h"
#include "screen/text_screen.h"

namespace {
constexpr int FieldColumn = 29;
constexpr int FieldWidth = 79 - FieldColumn + 1;
constexpr int BarRow = 10;
constexpr int BarColumn = 15;
constexpr int FirstRemarkRow = 14;
constexpr int RemarkColumn = 7;
constexpr uint8_t ColourBar = 219;
constexpr uint8_t MonoBar = 178;

void ClearReportFields() {
    const int attr = ColorScheme.PanelAttr;
    FillArea(6, FieldColumn, 1, FieldWidth, attr, ' ');
    FillArea(7, FieldColumn, 1, FieldWidth, attr, ' ');
    FillArea(BarRow, 2, 1, 78, attr, ' ');
    FillArea(FirstRemarkRow, 5, 7, 72, attr, ' ');
}

// The document's name and extension, cut so that the title still fits on
// the row.
std::string ShownName(const std::string& title) {
    size_t room = static_cast<size_t>(FieldWidth) - title.size();
    return FitDisplay(ProgramState.PathName + ProgramState.PathExt, room);
}

} // namespace

void ShowReport(EvaluationKind kind) {
    const ColorSchemeRecord& cs = ColorScheme;
    ClearReportFields();
    ScaleFigures figures = FiguresFor(kind);

    WriteAt(6, FieldColumn, cs.PanelAttr, ShownName(figures.Title));
    WriteNext(cs.LabelAttr, figures.Title);
    WriteAt(7, FieldColumn, cs.PanelAttr, figures.Category);
    WriteNext(cs.PanelAttr, "..." + figures.Label);

    ComposeRemarks(kind);
    const EvaluationResultRecord& result = EvaluationResult;
    for (int i = 1; i <= result.RemarkLineCount && i <= MaxRemarkLines; ++i) {
        WriteAt(FirstRemarkRow - 1 + i, RemarkColumn, cs.ValueAttr, result.RemarkLines[i]);
    }

    FillArea(BarRow, BarColumn, 1, figures.BarLength, cs.PanelAttr,
             MonoDisplay ? MonoBar : ColourBar);

    ShowEscContinueLabel();
    WaitForEscape(EvaluationHelp);
    ShowEscQuitLabel();
}
