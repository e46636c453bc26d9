// One full evaluation of a sample on all three scales (open the document
// from its start, read and count 100 words, then score, label and compose
// the remarks of each scale), next to merely opening and reading the same
// bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/state.h"
#include "paired.h"
#include "report/score_engine.h"
#include "screen/file_errors.h"
#include "screen/text_file.h"
#include "screen/text_screen.h"

namespace {

// A little over 100 words of plain prose with people, questions and
// denials in it, so that every counter has work to do.
const char* const SampleText =
    "My brother never liked the long walk to the harbour in winter.\r\n"
    "He said the wind cut through his coat, and he was not wrong about that.\r\n"
    "Every morning our mother packed bread and cheese for both of us, and\r\n"
    "every morning he asked her why we could not take the bus instead.\r\n"
    "She smiled and told him that nobody ever grew strong by sitting down.\r\n"
    "Was she right? I don't know. The fishermen were already mending their\r\n"
    "nets when we arrived, and the gulls argued over the scraps on the quay.\r\n"
    "My friend's father sold us warm tea from a tin kettle, and we drank it\r\n"
    "slowly while the grey boats went out one by one past the old lighthouse.\r\n";

struct SampleOnDisk {
    std::string directory;
    std::string path;

    SampleOnDisk() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexoma-engine-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        directory = pattern;
        path = directory + "/harbour.txt";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fputs(SampleText, file) < 0 || std::fclose(file) != 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
    }
    ~SampleOnDisk() {
        std::error_code error;
        std::filesystem::remove_all(directory, error);
    }
};

const SampleOnDisk& Sample() {
    static SampleOnDisk sample;
    return sample;
}

void StartEngine() {
    ResetProgramState();
    InitScreen();
    SelectMonoDisplay(TextScreen.DisplayType);
    ChooseColorScheme();
    ProgramState.FileSelected = true;
    ProgramState.FileSpec = Sample().path;
    ProgramState.DocumentPath = Sample().path;
    SplitPath(Sample().path);
    AssignTextFile(ProgramState.SampleFile, Sample().path);
}

// The document opened from its start, read once for every scale and rated
// on all three, as lexoma-score rates a file.
int EvaluateThreeScales() {
    ResetTextFile(ProgramState.SampleFile);
    SampleOutcome outcome =
        CheckIoFailed() ? SampleOutcome::TooFewWords : ReadOpenSampleForEveryScale();
    CloseTextFile(ProgramState.SampleFile);
    if (outcome != SampleOutcome::Report) {
        std::fprintf(stderr, "engine bench: the sample was not rated\n");
        std::exit(1);
    }
    const EvaluationCountsRecord reading = EvaluationCounts;
    int scores = 0;
    for (EvaluationKind kind : {ReadingEaseKind, HumanInterestKind, NegativityKind}) {
        ScoreScaleOfReading(reading, outcome, kind);
        scores += FiguresFor(kind).Score;
    }
    return scores;
}

size_t ReadWholeFile(const std::string& path) {
    char buffer[4096];
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    size_t total = 0;
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        total += static_cast<size_t>(got);
    }
    close(fd);
    return total;
}

void EngineThreeScalesVsBareRead(benchmark::State& state) {
    StartEngine();
    const std::string& path = Sample().path;
    paired::Measure(
        state, [] { benchmark::DoNotOptimize(EvaluateThreeScales()); },
        [&path] { benchmark::DoNotOptimize(ReadWholeFile(path)); }, 3.0);
}
BENCHMARK(EngineThreeScalesVsBareRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
