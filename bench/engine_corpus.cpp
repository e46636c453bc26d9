// The engine over many different files, set beside the floor of reading
// them: a loop that opens each file, reads 4 KB once and closes it. Both run
// in this one process in alternating passes (engine, floor, floor, engine,
// ...); the times are the medians per file, and the ratio the median of the
// pairs' ratios.
//
// The files are windows of 120 words of varied prose: the licence texts
// Debian ships and the README, NEWS and other text files of the packages'
// documentation (compressed or not, at most the first 16 KB of each, files
// that are not text left out), in the order of their paths, so that a
// machine gives the same corpus every run. They are written to a scratch
// directory when the bench starts, each from another word on.
//
//   lexoma_engine_corpus [--files N] [--pairs N]   the figures, one a line
//   lexoma_engine_corpus --write DIR [--files N]   only writes the files
//   lexoma_engine_corpus --floor DIR               one floor pass over DIR
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "lexoma/lexoma.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const LicenceDirectory = "/usr/share/common-licenses";
const char* const DocumentationDirectory = "/usr/share/doc";
constexpr size_t MostBytesOfADocument = 16 * 1024;
constexpr size_t WindowWords = 120;
constexpr size_t WordsPerLine = 12;

[[noreturn]] void Die(const std::string& what) {
    std::fprintf(stderr, "lexoma_engine_corpus: %s\n", what.c_str());
    std::exit(1);
}

// The words of all the prose, as views into the text they were read from.
struct Prose {
    std::string text;
    std::vector<std::string_view> words;
    size_t files = 0;
};

std::string Decompressed(const fs::path& file) {
    std::string text;
    gzFile in = gzopen(file.c_str(), "rb");
    if (in == nullptr) {
        return text;
    }
    text.resize(MostBytesOfADocument);
    int got = gzread(in, text.data(), static_cast<unsigned>(text.size()));
    gzclose(in);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

std::string Plain(const fs::path& file) {
    std::string text(MostBytesOfADocument, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// Text has no NUL and few control characters besides the white space.
bool LooksLikeText(const std::string& text) {
    size_t controls = 0;
    for (unsigned char c : text) {
        if (c == 0) {
            return false;
        }
        controls += c < 0x20 && c != '\n' && c != '\t' && c != '\r' && c != '\f';
    }
    return !text.empty() && controls * 100 <= text.size();
}

bool IsDocumentationText(const fs::path& file) {
    std::string name = file.filename().string();
    auto endsWith = [&name](std::string_view end) {
        return name.size() >= end.size() &&
               name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return name.rfind("README", 0) == 0 || name.rfind("NEWS", 0) == 0 || endsWith(".txt") ||
           endsWith(".txt.gz");
}

std::vector<fs::path> ProseFiles() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(LicenceDirectory, error)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            files.push_back(entry.path());
        }
    }
    fs::recursive_directory_iterator walk(DocumentationDirectory,
                                          fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        if (walk->is_regular_file() && !walk->is_symlink() && IsDocumentationText(walk->path())) {
            files.push_back(walk->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

Prose ReadProse() {
    Prose prose;
    for (const fs::path& file : ProseFiles()) {
        std::string text = file.extension() == ".gz" ? Decompressed(file) : Plain(file);
        if (LooksLikeText(text)) {
            prose.text += text;
            prose.text += '\n';
            ++prose.files;
        }
    }
    std::string_view all = prose.text;
    size_t at = 0;
    while (true) {
        at = all.find_first_not_of(" \t\n\r\f\v", at);
        if (at == std::string_view::npos) {
            break;
        }
        size_t end = std::min(all.find_first_of(" \t\n\r\f\v", at), all.size());
        prose.words.push_back(all.substr(at, end - at));
        at = end;
    }
    if (prose.words.size() < 10 * WindowWords) {
        Die(std::string("too few words of prose in ") + LicenceDirectory + " and " +
            DocumentationDirectory);
    }
    return prose;
}

// Writes count files of WindowWords words each, every one starting at
// another word, and returns their paths.
std::vector<std::string> WriteCorpus(const std::string& directory, size_t count,
                                     size_t* sourceFiles = nullptr) {
    Prose prose = ReadProse();
    const std::vector<std::string_view>& words = prose.words;
    if (sourceFiles != nullptr) {
        *sourceFiles = prose.files;
    }
    size_t starts = words.size() - WindowWords;
    std::vector<std::string> paths;
    paths.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // A stride that shares no factor with the number of starts visits
        // them all before it repeats one.
        size_t first = (i * 7919) % starts;
        std::string text;
        for (size_t w = 0; w < WindowWords; ++w) {
            text += words[first + w];
            text += (w + 1) % WordsPerLine == 0 ? '\n' : ' ';
        }
        char name[32];
        std::snprintf(name, sizeof name, "/w%05zu.txt", i);
        std::string path = directory + name;
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) {
            Die("cannot write " + path);
        }
        paths.push_back(path);
    }
    return paths;
}

// Opens, reads 4 KB once and closes: what any rating of a file must at least
// do. The bytes are summed so that the read cannot be left out.
unsigned FloorPass(const std::vector<std::string>& paths) {
    unsigned sum = 0;
    char buffer[4096];
    for (const std::string& path : paths) {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            Die("cannot open " + path);
        }
        ssize_t got = read(fd, buffer, sizeof buffer);
        close(fd);
        sum += got > 0 ? static_cast<unsigned char>(buffer[got - 1]) : 0;
    }
    return sum;
}

double Seconds(const std::function<void()>& pass) {
    Clock::time_point start = Clock::now();
    pass();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figure {
    const char* what;
    double goal;
    std::function<void()> pass;
};

// Alternating passes of the work and the floor. The ratio is the median of
// the pairs' ratios: the machine's moods shift both passes of a pair alike,
// and a pass lasts a tenth of a second or less.
void Measure(const Figure& figure, const std::vector<std::string>& paths, int pairs) {
    std::vector<double> work;
    std::vector<double> floor;
    std::vector<double> ratios;
    volatile unsigned sink = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        bool floorFirst = pair % 2 == 1;
        if (floorFirst) {
            floor.push_back(Seconds([&] { sink = sink + FloorPass(paths); }));
        }
        work.push_back(Seconds(figure.pass));
        if (!floorFirst) {
            floor.push_back(Seconds([&] { sink = sink + FloorPass(paths); }));
        }
        ratios.push_back(work.back() / floor.back());
    }
    double perFile = 1e6 / static_cast<double>(paths.size());
    double workUs = Median(work) * perFile;
    double floorUs = Median(floor) * perFile;
    double ratio = Median(ratios);
    std::printf("%-44s %6.2f us a file; %.2f x the floor (%.2f us); goal <= %g x: %s\n",
                figure.what, workUs, ratio, floorUs, figure.goal,
                ratio <= figure.goal ? "ok" : "OVER THE GOAL");
}

struct Options {
    size_t files = 10000;
    int pairs = 7;
    std::string writeDirectory;
    std::string floorDirectory;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--files" && hasValue) {
            options.files = std::strtoul(argv[++i], nullptr, 10);
        } else if (arg == "--pairs" && hasValue) {
            options.pairs = std::max(5, std::atoi(argv[++i]));
        } else if (arg == "--write" && hasValue) {
            options.writeDirectory = argv[++i];
        } else if (arg == "--floor" && hasValue) {
            options.floorDirectory = argv[++i];
        } else {
            Die("usage: lexoma_engine_corpus [--files N] [--pairs N] [--write DIR | --floor DIR]");
        }
    }
    if (options.files == 0) {
        Die("--files needs a number above 0");
    }
    return options;
}

std::vector<std::string> FilesOf(const std::string& directory) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}
} // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    if (!options.floorDirectory.empty()) {
        return FloorPass(FilesOf(options.floorDirectory)) == 0xFFFFFFFFu ? 1 : 0;
    }
    if (!options.writeDirectory.empty()) {
        WriteCorpus(options.writeDirectory, options.files);
        return 0;
    }

    std::string pattern = (fs::temp_directory_path() / "lexoma-corpus-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        Die("cannot make a scratch directory");
    }
    size_t sourceFiles = 0;
    std::vector<std::string> paths = WriteCorpus(pattern, options.files, &sourceFiles);

    // One pass of each first, so that the page cache is warm, and a look at
    // what the files rate as.
    FloorPass(paths);
    int reports = 0;
    for (const std::string& path : paths) {
        reports +=
            lexoma::rate_file(path, lexoma::Scale::ReadingEase).outcome == lexoma::Outcome::Report;
    }
    std::printf("engine corpus: %zu files of %zu words out of %zu licence and documentation "
                "texts, %d rated, medians of %d alternating pairs\n",
                paths.size(), WindowWords, sourceFiles, reports, options.pairs);

    volatile int sink = 0;
    const Figure figures[] = {
        {"engine: rate_file_all (3 scales, remarks)", 2.0,
         [&] {
             for (const std::string& path : paths) {
                 sink = sink + lexoma::rate_file_all(path)[2].score;
             }
         }},
        {"engine: rate_file_all, remark lines left out", 2.0,
         [&] {
             for (const std::string& path : paths) {
                 sink = sink + lexoma::rate_file_all(path, lexoma::RemarkLines::LeftOut)[2].score;
             }
         }},
        {"engine: rate_file, reading ease", 1.5,
         [&] {
             for (const std::string& path : paths) {
                 sink = sink + lexoma::rate_file(path, lexoma::Scale::ReadingEase).score;
             }
         }},
    };
    for (const Figure& figure : figures) {
        Measure(figure, paths, options.pairs);
    }

    std::error_code error;
    fs::remove_all(pattern, error);
    return 0;
}
