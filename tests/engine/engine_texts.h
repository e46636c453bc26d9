// The texts the engine's tests rate: every file of samples/ and of the
// tests' fixtures, with the JSON line lexoma-score printed for each scale.
#pragma once

#include <string>
#include <vector>

#include "lexoma/lexoma.h"

namespace engine_test {

struct ExpectedLine {
    std::string file; // relative to the top of the source tree
    lexoma::Scale scale = lexoma::Scale::ReadingEase;
    std::string json; // the whole line, without its line end
};

// tests/engine/expected.jsonl, in its order.
std::vector<ExpectedLine> ExpectedLines();
// The distinct files of ExpectedLines, in their order.
std::vector<std::string> ExpectedFiles();

std::string SourcePath(const std::string& relative);
std::string ReadWhole(const std::string& path);

} // namespace engine_test
