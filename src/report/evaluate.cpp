#include "report/evaluate.h"

#include <string>

#include "app/state.h"
#include "engine/display_text.h"
#include "engine/rating.h"
#include "report/report_screen.h"
#include "report/sample_reading.h"
#include "screen/boxes.h"
#include "screen/color_scheme.h"
#include "screen/frames.h"
#include "screen/io_check.h"
#include "screen/text_screen.h"

namespace {
// The notice and the boxes cover rows 10 to 15 across the full width.
constexpr int CoveredRow = 10;
constexpr int CoveredRows = 6;
constexpr int BoxRow = 11;
constexpr uint16_t BlinkBit = 0x80;
const std::string NoticeText = "Please wait while evaluating ";
const std::string NotSelectedMessage = "File not selected!";
// Longer box messages are cut by the box itself.
constexpr size_t BoxMessageLimit = 70;

void Refuse(const std::string& message) {
    ProgramStateRecord& state = ProgramState;
    SaveArea(CoveredRow, 1, CoveredRows, 80, state.MessageSaveBuffer);
    MessageBox(BoxRow, ColorScheme.ErrorFrameAttr, ColorScheme.ErrorTextAttr, SingleFrame, message);
    RestoreArea(CoveredRow, 1, CoveredRows, 80, state.MessageSaveBuffer);
}

// The path the document was opened with: FileSpec may since have been
// turned back into a directory and "*.*" by a change of directory.
const std::string& DocumentPath() {
    const ProgramStateRecord& state = ProgramState;
    return state.DocumentPath.empty() ? state.FileSpec : state.DocumentPath;
}

void ShowNotice() {
    const ProgramStateRecord& state = ProgramState;
    std::string name =
        FitDisplay(state.PathName + state.PathExt, BoxMessageLimit - NoticeText.size());
    NoticeBox(BoxRow, ColorScheme.NoticeFrameAttr, ColorScheme.NoticeTextAttr + BlinkBit,
              NoticeText + name, SingleFrame);
}
} // namespace

void EvaluateSample(lexoma::Scale scale) {
    ProgramStateRecord& state = ProgramState;
    if (!state.FileSelected) {
        Refuse(NotSelectedMessage);
        return;
    }
    if (ShowIoFailure(ResetTextFile(state.SampleFile), state)) {
        return;
    }
    SaveArea(CoveredRow, 1, CoveredRows, 80, state.ScreenSaveBuffer);
    SplitPath(ProgramState, DocumentPath());
    ShowNotice();
    lexoma::engine::SampleCounts counts = ReadSample(state, scale);
    RestoreArea(CoveredRow, 1, CoveredRows, 80, state.ScreenSaveBuffer);

    lexoma::Rating rating = lexoma::engine::RateReading(scale, counts);
    if (rating.outcome != lexoma::Outcome::Report) {
        Refuse(rating.message);
        return;
    }
    ShowReport(rating, state.PathName + state.PathExt);
}
