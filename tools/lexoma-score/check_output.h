// The forms --check prints its findings in: compilers' lines, one SARIF 2.1.0
// log, or GitHub Actions workflow commands. Formatters keep no state, so the
// workers of a run format their files at once.
#pragma once

#include <lexoma/check.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "score_options.h"

// One file of a --check run, ready to print.
struct CheckedFile {
    std::string file;      // the path as given or walked; "-" for standard input
    std::string shownName; // how text and messages name it, safe for a terminal
    std::vector<lexoma::Finding> findings;
    // The text the findings were found in, for forms that count columns in
    // characters rather than bytes.
    std::string_view text;
};

class FindingsFormat {
  public:
    virtual ~FindingsFormat() = default;
    virtual void Begin(std::string& out) const { (void)out; }
    virtual void File(const CheckedFile& file, std::string& out) const = 0;
    // What goes between the output of two files that both printed something.
    virtual std::string_view Separator() const { return {}; }
    virtual void End(std::string& out) const { (void)out; }
};

// For OutputFormat::Text, Sarif or Github.
std::unique_ptr<FindingsFormat> MakeFindingsFormat(OutputFormat format);

// The escapes of a workflow command: in its message % and line ends, in a
// property also ':' and ','.
std::string GithubMessage(std::string_view text);
std::string GithubProperty(std::string_view text);

// Columns counted in characters (UTF-8 sequences) instead of bytes, for the
// positions of one text.
class CharacterColumns {
  public:
    explicit CharacterColumns(std::string_view text);
    // The 1-based column of at, in characters.
    int Of(const lexoma::Position& at) const;

  private:
    std::string_view text_;
    std::vector<size_t> lineStarts_;
};
