// Arbitrary bytes as a sample file, read through the reading loop of every
// scale. Besides what the sanitizers catch, it checks what must hold for any
// file: the reading ends, the totals stay within what the chunks can give,
// the keyboard is polled at least once for every stretch read, reading stops
// soon after the arbitrary bytes even when endless prose follows them, and
// a text rates the same from memory as from its file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "app/app.h"
#include "app/program.h"
#include "files/text_file.h"
#include "lexoma/json.h"
#include "lexoma/lexoma.h"
#include "report/sample_reading.h"
#include "screen/io_check.h"
#include "screen/scripted_backend.h"

namespace {
// The program the fuzzer drives.
App& FuzzApp() {
    static App app;
    return app;
}

Screen& FuzzScreen() {
    return FuzzApp().screen;
}

using lexoma::Scale;

int SampleFd = -1;
std::string SamplePath;

// Ordinary sentences after the arbitrary bytes; a sound reader takes at most
// about 100 words of them.
const std::string Prose = [] {
    std::string text;
    while (text.size() < 16384) {
        text += "Word word word word. ";
    }
    return text;
}();

// Once the reader is out of the arbitrary bytes, it reads at most the rest of
// one long chunk, with its tail, and then about 100 words of prose.
constexpr size_t ProseAllowance = 2048;

void Fail(const char* what) {
    std::fprintf(stderr, "reader fuzz: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds) {
        Fail(what);
    }
}

void WriteSample(const uint8_t* data, size_t size, bool withProse) {
    bool written = ftruncate(SampleFd, 0) == 0;
    if (size > 0) {
        written = written && pwrite(SampleFd, data, size, 0) == static_cast<ssize_t>(size);
    }
    if (withProse) {
        written = written && pwrite(SampleFd, Prose.data(), Prose.size(),
                                    static_cast<off_t>(size)) == static_cast<ssize_t>(Prose.size());
    }
    Check(written, "cannot write the sample file");
}

size_t Consumed() {
    const TextFile& file = FuzzApp().session.SampleFile;
    off_t position = lseek(file.fd, 0, SEEK_CUR);
    return static_cast<size_t>(position) - (file.bufferLength - file.bufferPos);
}

struct Run {
    lexoma::engine::SampleCounts counts;
    size_t consumed = 0;
    int polls = 0;
    bool failureShown = false;
};

// One evaluation's reading, as the Evaluate command does it. With escAt
// at 0 or more, Esc arrives at that poll.
Run ReadOnce(Scale scale, int escAt) {
    ResetScripted();
    if (escAt >= 0) {
        QueueTypeAhead(KeyEsc);
        Scripted.pollsBeforeKey = escAt;
    }
    AssignTextFile(FuzzApp().session.SampleFile, SamplePath);
    Check(!ResetTextFile(FuzzApp().session.SampleFile).Failed(), "the sample does not open");
    Run run;
    run.counts = ReadSample(FuzzScreen(), FuzzApp().session, scale);
    run.failureShown = !Scripted.sounds.empty();
    run.consumed = Consumed();
    run.polls = Scripted.polls;
    CloseTextFile(FuzzApp().session.SampleFile);
    return run;
}

void CheckTotals(const Run& run, Scale scale) {
    const lexoma::engine::SampleCounts& c = run.counts;
    Check(c.wordTotal >= 0 && c.syllableTotal >= 0, "a total went below 0");
    Check(c.rawWordTotal <= 200 + 128, "read on past 200 raw words");
    Check(scale == Scale::HumanInterest ||
              (c.personalWordTotal == 0 && c.personalSentenceTotal == 0),
          "personal words counted for another scale");
    Check(scale == Scale::Negativity || (c.negativeWordTotal == 0 && c.negativeSentenceTotal == 0),
          "negative words counted for another scale");
    Check(c.personalWordTotal <= c.rawWordTotal, "more personal words than words");
    Check(c.negativeWordTotal <= 2 * c.rawWordTotal, "more negative words than words allow");
    Check(c.personalSentenceTotal <= c.sentenceTotal, "more personal sentences than sentences");
    Check(c.negativeSentenceTotal <= c.sentenceTotal, "more negative sentences than sentences");
    Check(!run.failureShown, "a file error on a readable file");
}

std::string AllAsJson(const std::array<lexoma::Rating, 3>& ratings) {
    std::string out;
    for (const lexoma::Rating& rating : ratings) {
        lexoma::append_json(out, rating);
        out += '\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A file in memory: rewriting a file on disk for every input would cost
    // more than reading it.
    SampleFd = memfd_create("lexoma-fuzz-sample", MFD_CLOEXEC);
    Check(SampleFd >= 0, "cannot make a file in memory");
    SamplePath = "/proc/self/fd/" + std::to_string(SampleFd);
    ResetScripted();
    StartUp(FuzzApp());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scale scales[] = {Scale::ReadingEase, Scale::HumanInterest, Scale::Negativity};

    WriteSample(data, size, false);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(AllAsJson(lexoma::rate_all(bytes)) == AllAsJson(lexoma::rate_file_all(SamplePath)),
          "another rating from memory than from the file");
    for (Scale scale : scales) {
        Run run = ReadOnce(scale, -1);
        CheckTotals(run, scale);
        Check(run.consumed <= size, "read past the end of the file");
        // A poll before every chunk and every stretch of the file read.
        Check(run.consumed <= 4096 * static_cast<size_t>(run.polls + 1),
              "a stretch read without a poll");

        // Esc somewhere in the same reading stops it with no more counted.
        int escAt = run.polls == 0
                        ? 0
                        : static_cast<int>((size * 7919u + static_cast<unsigned>(scale)) %
                                           static_cast<unsigned>(run.polls));
        Run stopped = ReadOnce(scale, escAt);
        CheckTotals(stopped, scale);
        // Esc stops the reading, unless it came when nothing was left to read.
        Check(stopped.counts.stopped || (stopped.counts.wordTotal == run.counts.wordTotal &&
                                         stopped.counts.sentenceTotal == run.counts.sentenceTotal),
              "Esc did not stop the reading");
        Check(stopped.counts.wordTotal <= run.counts.wordTotal, "words counted after Esc");
    }

    WriteSample(data, size, true);
    for (Scale scale : scales) {
        Run run = ReadOnce(scale, -1);
        CheckTotals(run, scale);
        Check(run.consumed <= size + ProseAllowance, "read on far into the prose");
    }
    return 0;
}
