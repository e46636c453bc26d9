// Findings as the protocol's diagnostics, and the quick fixes of those that
// carry a suggestion.
#pragma once

#include <lexoma/check.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "positions.h"

// A finding's range in protocol positions of the text the index was made of.
nlohmann::json RangeOf(const lexoma::Finding& finding, const LineIndex& lines,
                       PositionEncoding encoding);

// The diagnostics of a document: one per finding, its rule as the code and
// "lexoma" as the source.
nlohmann::json DiagnosticsOf(const std::vector<lexoma::Finding>& findings, const LineIndex& lines,
                             PositionEncoding encoding);

// The same diagnostics written as JSON text at once: a document may have
// thousands, and building them as objects first costs more than checking it.
std::string DiagnosticsText(const std::vector<lexoma::Finding>& findings, const LineIndex& lines,
                            PositionEncoding encoding);

// The quick fixes for the findings with a suggestion whose range meets the
// range asked for (both protocol ranges).
nlohmann::json QuickFixes(const std::string& uri, const std::vector<lexoma::Finding>& findings,
                          const LineIndex& lines, PositionEncoding encoding,
                          const nlohmann::json& asked);
