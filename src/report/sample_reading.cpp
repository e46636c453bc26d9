#include "report/sample_reading.h"

#include <cstring>
#include <functional>

#include "app/state.h"
#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "screen/backend.h"
#include "screen/file_errors.h"
#include "screen/keyboard.h"

namespace {

// The records hold what the reading found; a sample of 100 words without a
// letter is refused as not English.
void FillRecords(const lexoma::engine::SampleCounts& found) {
    EvaluationCountsRecord& counts = EvaluationCounts;
    counts.WordTotal = found.wordTotal;
    counts.RawWordTotal = found.rawWordTotal;
    counts.SyllableTotal = found.syllableTotal;
    counts.SentenceTotal = found.sentenceTotal;
    counts.PersonalWordTotal = found.personalWordTotal;
    counts.PersonalSentenceTotal = found.personalSentenceTotal;
    counts.NegativeWordTotal = found.negativeWordTotal;
    counts.NegativeSentenceTotal = found.negativeSentenceTotal;
    counts.TailWords = found.tailWords;
    counts.LongChunk = found.longChunk;
    counts.PunctuationSeen = found.punctuationSeen;
    counts.NotEnglish =
        found.notEnglish || (found.wordTotal >= lexoma::engine::SampleWords && !found.letterSeen);
    counts.StopReading = true;
}

// A failed read is shown as the other file errors are, naming the document.
void ShowReadFailure(const TextFile& file, int err) {
    size_t slash = file.path.rfind('/');
    IoDocumentName = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
    SetIoResult(IoCodeFromErrno(err));
    CheckIo();
}
} // namespace

void ReadSample(EvaluationKind kind) {
    ReadSampleCounting(kind == HumanInterestKind, kind == NegativityKind);
}

void ReadSampleCounting(bool personal, bool negative) {
    TextFile& file = ProgramState.SampleFile;
    if (file.fd < 0) {
        SetIoResult(file.bound ? 103 : 102);
        CheckIo();
        EvaluationCounts.StopReading = true;
        return;
    }
    // Esc stops the reading; any other key is taken and goes unheeded. A
    // signal that ends the program may do so here, during a read too.
    const std::function<bool()> escPressed = [] {
        BackendAfterInterruptedCall();
        return PollKey() == Key::Escape;
    };
    lexoma::engine::ReadOptions options;
    options.personal = personal;
    options.negative = negative;
    options.stop = &escPressed;
    std::string_view buffered(reinterpret_cast<const char*>(file.buffer) + file.bufferPos,
                              file.bufferLength - file.bufferPos);
    lexoma::engine::TextStream text(file.fd, &escPressed, buffered);
    lexoma::engine::SampleCounts found = lexoma::engine::ReadSample(text, options);
    // What the reading did not take stays buffered in the file, which is where
    // the next read of it starts.
    std::string_view unread = text.Unread();
    if (!unread.empty()) {
        std::memmove(file.buffer, unread.data(), unread.size());
    }
    file.bufferPos = 0;
    file.bufferLength = unread.size();
    FillRecords(found);
    if (found.error != 0) {
        ShowReadFailure(file, found.error);
    }
}
