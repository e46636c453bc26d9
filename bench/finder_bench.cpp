// How long the file finder takes over a directory of 100,000 empty files,
// next to the bare directory read it is built on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/state.h"
#include "documents/file_finder.h"

namespace {

constexpr int EntryCount = 100000;

// The directory is made once for all benchmarks and removed at exit.
struct CrowdedDirectory {
    std::string path;

    CrowdedDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexoma-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path = pattern;
        for (int i = 0; i < EntryCount; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/doc%06d.txt", (i * 7919) % EntryCount);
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

const CrowdedDirectory& Crowded() {
    static CrowdedDirectory directory;
    return directory;
}

void FinderOverACrowdedDirectory(benchmark::State& state) {
    ProgramState.CurrentDir = Crowded().path + "/";
    for (auto _ : state) {
        PrepareSearch();
        FindFiles();
        SortFiles();
        benchmark::DoNotOptimize(FileCount);
        FreeFileList();
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(FinderOverACrowdedDirectory)->Unit(benchmark::kMillisecond);

void BareDirectoryRead(benchmark::State& state) {
    const std::string& path = Crowded().path;
    for (auto _ : state) {
        DIR* dir = opendir(path.c_str());
        int entries = 0;
        while (readdir(dir) != nullptr) {
            ++entries;
        }
        closedir(dir);
        benchmark::DoNotOptimize(entries);
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BareDirectoryRead)->Unit(benchmark::kMillisecond);

} // namespace
