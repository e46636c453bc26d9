// The server's settings, from initializationOptions and from
// workspace/didChangeConfiguration, either as they are or under "lexoma":
//   { "maxSentenceWords": 25, "maxSentenceGrade": 14, "maxGrade": 12,
//     "minEase": 50, "rules": { "long-sentence": true, "grade": false } }
// Giving maxGrade or minEase turns its rule on, as on the command line.
#pragma once

#include <lexoma/check.h>
#include <nlohmann/json.hpp>

// The options the settings give, on top of the defaults. Members of the
// wrong type and unknown rules are left out, never refused: a client's
// configuration is not the place for an error.
lexoma::CheckOptions OptionsFromSettings(const nlohmann::json& settings);
