// The findings of a text as the page and the API show them.
#pragma once

#include <string>
#include <vector>

#include "lexoma/check.h"

// A JSON array of objects {"rule", "severity", "message", "line", "column",
// "end_line", "end_column", "suggestion"}: lines from 1 and columns from 1
// in bytes, as the evidence counts them; the end just past the last byte;
// suggestion null when the rule has none.
void AppendFindingsJson(std::string& out, const std::vector<lexoma::Finding>& findings);
