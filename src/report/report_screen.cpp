#include "report/report_screen.h"

#include <algorithm>

#include "engine/display_text.h"
#include "report/report_panel.h"
#include "screen/color_scheme.h"
#include "screen/help.h"
#include "screen/text_screen.h"

namespace {
using namespace report_panel;

constexpr uint8_t ColourBar = 219;
constexpr uint8_t MonoBar = 178;

// The document's name, cut so that the title still fits on the row.
std::string ShownName(const std::string& name, const std::string& title) {
    size_t room = static_cast<size_t>(FieldWidth) - title.size();
    return FitDisplay(name, room);
}
} // namespace

void ShowReport(const lexoma::Rating& rating, const std::string& documentName,
                const ScreenHooks& hooks) {
    const ColorSchemeRecord& cs = ColorScheme;
    ClearReportFields();

    WriteAt(TitleRow, FieldColumn, cs.PanelAttr, ShownName(documentName, rating.title));
    WriteNext(cs.LabelAttr, rating.title);
    WriteAt(CategoryRow, FieldColumn, cs.PanelAttr, rating.category);
    WriteNext(cs.PanelAttr, "..." + rating.label);

    const size_t lines = std::min(rating.remarks.size(), static_cast<size_t>(RemarkRows));
    for (size_t i = 0; i < lines; ++i) {
        WriteAt(FirstRemarkRow + static_cast<int>(i), RemarkColumn, cs.ValueAttr,
                rating.remarks[i]);
    }

    FillArea(BarRow, BarColumn, 1, rating.bar, cs.PanelAttr, MonoDisplay ? MonoBar : ColourBar);

    RunHook(hooks.promptOpened);
    WaitForEscape(EvaluationHelp, hooks);
    RunHook(hooks.promptClosed);
}
