/*
 * Turns each finding into a JSON object, in the order given, and appends the array to the caller's
 * string, leaving what is already there.
 */
#include "findings_json.h"

#include <nlohmann/json.hpp>

void AppendFindingsJson(std::string& out, const std::vector<lexoma::Finding>& findings) {
    // Made an array explicitly, since a default json value would print as null when there are no
    // findings.
    nlohmann::json list = nlohmann::json::array();
    for (const lexoma::Finding& finding : findings) {
        list.push_back({{"rule", finding.rule},
                        {"severity", lexoma::severity_name(finding.severity)},
                        {"message", finding.message},
                        {"line", finding.start.line},
                        {"column", finding.start.column},
                        {"end_line", finding.end.line},
                        {"end_column", finding.end.column},
                        {"suggestion", finding.suggestion ? nlohmann::json(*finding.suggestion)
                                                          : nlohmann::json(nullptr)}});
    }
    // A message quotes the text, which may hold bytes that are not UTF-8.
    out += list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
