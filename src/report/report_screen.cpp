/*
 * Draws a finished rating into the result panel and holds it there until Esc. The panel is blanked
 * first, so that a shorter text leaves no remains of the last report. Each WriteNext depends on
 * the WriteAt before it for its place, so the pairs must stay together.
 */
#include "report/report_screen.h"

#include <algorithm>

#include "present/display_text.h"
#include "report/report_panel.h"
#include "screen/help.h"
#include "screen/screen.h"

namespace {
using namespace report_panel;

constexpr uint8_t ColourBar = 219;
constexpr uint8_t MonoBar = 178;

// The document's name, cut so that the title still fits on the row.
std::string ShownName(const std::string& name, const std::string& title) {
    // With a title of 20 characters, 51 - 20 leaves 31 for the name. The subtraction is unsigned,
    // so a title may have at most 51.
    size_t room = static_cast<size_t>(FieldWidth) - title.size();
    return FitDisplay(name, room);
}
} // namespace

void ShowReport(Screen& screen, const lexoma::Rating& rating, const std::string& documentName,
                const ScreenHooks& hooks) {
    const ColorSchemeRecord& cs = screen.colors;
    ClearReportFields(screen);

    WriteAt(screen.model, TitleRow, FieldColumn, cs.PanelAttr,
            ShownName(documentName, rating.title));
    WriteNext(screen.model, cs.LabelAttr, rating.title);
    WriteAt(screen.model, CategoryRow, FieldColumn, cs.PanelAttr, rating.category);
    WriteNext(screen.model, cs.PanelAttr, "..." + rating.label);

    // Of nine remark lines the first seven are drawn, on rows 14 to 20.
    const size_t lines = std::min(rating.remarks.size(), static_cast<size_t>(RemarkRows));
    for (size_t i = 0; i < lines; ++i) {
        WriteAt(screen.model, FirstRemarkRow + static_cast<int>(i), RemarkColumn, cs.ValueAttr,
                rating.remarks[i]);
    }

    // A bar of 51 cells ends at column 65.
    FillArea(screen.model, BarRow, BarColumn, 1, rating.bar, cs.PanelAttr,
             screen.mono ? MonoBar : ColourBar);

    RunHook(hooks.promptOpened);
    WaitForEscape(screen, EvaluationHelp, hooks);
    RunHook(hooks.promptClosed);
}
