/*
 * Loads the expected ratings from a JSON Lines file in the source tree and derives from them the
 * list of texts to rate. Each call reads the file afresh, and an unreadable file or a bad line
 * throws.
 */
#include "engine_texts.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine_test {

std::string SourcePath(const std::string& relative) {
    return std::string(LEXOMA_SOURCE_DIR) + "/" + relative;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<ExpectedLine> ExpectedLines() {
    std::istringstream in(ReadWhole(SourcePath("tests/engine/expected.jsonl")));
    std::vector<ExpectedLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        nlohmann::json object = nlohmann::json::parse(line);
        ExpectedLine expected;
        expected.file = object.at("file").get<std::string>();
        // Without this throw an unknown name could pass as the default scale, ReadingEase.
        if (!lexoma::scale_from_name(object.at("scale").get<std::string>(), expected.scale)) {
            throw std::runtime_error("unknown scale in " + line);
        }
        // Kept as read, because dumping the parsed object would sort its keys.
        expected.json = line;
        lines.push_back(std::move(expected));
    }
    return lines;
}

std::vector<std::string> ExpectedFiles() {
    std::vector<std::string> files;
    for (const ExpectedLine& line : ExpectedLines()) {
        // Only neighbours are compared, so a file's lines must stand together: a, a, b gives a, b.
        if (files.empty() || files.back() != line.file) {
            files.push_back(line.file);
        }
    }
    return files;
}

} // namespace engine_test
