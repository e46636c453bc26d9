// How long the file finder takes over a directory of 100,000 empty files,
// next to the bare directory read it is built on: once with every file a
// candidate, once with all but 500 of them left out by their extension.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "documents/file_finder.h"
#include "paired.h"

namespace {

constexpr int EntryCount = 100000;
constexpr int KeptWhenExcluded = 500;

// The directories are made once for all benchmarks and removed at exit. In
// the mostly excluded one every name but 500 carries an excluded extension,
// in mixed case.
struct CrowdedDirectory {
    std::string path;

    explicit CrowdedDirectory(bool mostlyExcluded) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexoma-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path = pattern;
        static const char* const Excluded[] = {".EXE", ".dat", ".Zip", ".obj", ".CFG"};
        for (int i = 0; i < EntryCount; ++i) {
            int number = (i * 7919) % EntryCount;
            bool kept = !mostlyExcluded || number % (EntryCount / KeptWhenExcluded) == 0;
            char name[32];
            std::snprintf(name, sizeof name, "/doc%06d%s", number,
                          kept ? ".txt" : Excluded[number % 5]);
            int fd = open((path + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0) {
                std::perror("open");
                std::exit(1);
            }
            close(fd);
        }
    }
    ~CrowdedDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

const CrowdedDirectory& Crowded(bool mostlyExcluded) {
    static CrowdedDirectory all(false);
    static CrowdedDirectory excluded(true);
    return mostlyExcluded ? excluded : all;
}

int FindAndSort(Session& session) {
    FileListing list;
    PrepareSearch(session, list);
    FindFiles(session, list);
    SortFiles(list);
    return list.Count;
}

int BareDirectoryRead(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    int entries = 0;
    while (readdir(dir) != nullptr) {
        ++entries;
    }
    closedir(dir);
    return entries;
}

// state.range(0): 1 when all but 500 files are excluded by extension.
void FinderVsBareReaddir(benchmark::State& state) {
    const std::string& path = Crowded(state.range(0) != 0).path;
    Session session;
    session.CurrentDir = path + "/";
    paired::Measure(
        state, [&session] { benchmark::DoNotOptimize(FindAndSort(session)); },
        [&path] { benchmark::DoNotOptimize(BareDirectoryRead(path)); }, 2.0);
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(FinderVsBareReaddir)
    ->ArgName("mostly_excluded")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
