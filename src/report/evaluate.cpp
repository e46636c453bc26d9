/*
 * Takes the chosen document from its file to a report on screen: the file is reset, read and
 * counted under a notice, and the counts are rated. A rating whose outcome is not a report goes to
 * Refuse, which shows its message in a box instead. Notice and refusal draw over the same six
 * rows, so each use saves them first and restores them after.
 */
#include "report/evaluate.h"

#include <string>

#include "engine/rating.h"
#include "present/display_text.h"
#include "report/report_screen.h"
#include "report/sample_reading.h"
#include "screen/boxes.h"
#include "screen/frames.h"
#include "screen/io_check.h"
#include "screen/screen.h"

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

void Refuse(Screen& screen, const std::string& message) {
    ScreenBuffer covered;
    SaveArea(screen.model, CoveredRow, 1, CoveredRows, 80, covered);
    MessageBox(screen, BoxRow, screen.colors.ErrorFrameAttr, screen.colors.ErrorTextAttr,
               SingleFrame, message);
    RestoreArea(screen.model, CoveredRow, 1, CoveredRows, 80, covered);
}

// The path the document was opened with: FileSpec may since have been
// turned back into a directory and "*.*" by a change of directory.
std::string DocumentPath(const Session& session) {
    return session.DocumentPath.empty() ? session.FileSpec : session.DocumentPath;
}

void ShowNotice(Screen& screen, const Session& session) {
    // NoticeText takes 29 of the 70 characters, which leaves 41 for the name.
    std::string name =
        FitDisplay(session.PathName + session.PathExt, BoxMessageLimit - NoticeText.size());
    // The bit is added, not ORed, so NoticeTextAttr must come with it clear.
    NoticeBox(screen, BoxRow, screen.colors.NoticeFrameAttr,
              screen.colors.NoticeTextAttr + BlinkBit, NoticeText + name, SingleFrame);
}
} // namespace

void EvaluateSample(Screen& screen, Session& session, lexoma::Scale scale,
                    const ScreenHooks& hooks) {
    if (!session.FileSelected) {
        Refuse(screen, NotSelectedMessage);
        return;
    }
    // Checked before the rows are saved, so this return has nothing to restore.
    if (ShowIoFailure(screen, ResetTextFile(session.SampleFile), session)) {
        return;
    }
    ScreenBuffer covered;
    SaveArea(screen.model, CoveredRow, 1, CoveredRows, 80, covered);
    SplitPath(session, DocumentPath(session));
    ShowNotice(screen, session);
    // After Esc or a failed read the counts made so far come back and are rated like any others.
    lexoma::engine::SampleCounts counts = ReadSample(screen, session, scale);
    // Must precede Refuse, which would otherwise save the notice and put it back after its box.
    RestoreArea(screen.model, CoveredRow, 1, CoveredRows, 80, covered);

    lexoma::Rating rating = lexoma::engine::RateReading(scale, counts);
    if (rating.outcome != lexoma::Outcome::Report) {
        Refuse(screen, rating.message);
        return;
    }
    ShowReport(screen, rating, session.PathName + session.PathExt, hooks);
}
