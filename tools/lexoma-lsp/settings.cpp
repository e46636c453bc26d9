/*
 * Each call starts from the default options and overwrites only what the client's JSON gives in a
 * usable form, so nothing of an earlier call's settings lingers.
 */
#include "settings.h"

namespace {
using nlohmann::json;

void TakeNumber(const json& settings, const char* name, double& value) {
    // On a const json, operator[] needs the key to be there, so contains comes first.
    if (settings.contains(name) && settings[name].is_number()) {
        value = settings[name].get<double>();
    }
}
} // namespace

lexoma::CheckOptions OptionsFromSettings(const json& given) {
    lexoma::CheckOptions options;
    const json& settings = given.is_object() && given.contains("lexoma") ? given["lexoma"] : given;
    if (!settings.is_object()) {
        return options;
    }
    if (settings.contains("maxSentenceWords") && settings["maxSentenceWords"].is_number()) {
        // A negative limit becomes 0, and a fraction is cut: 20.7 gives 20.
        options.max_sentence_words = std::max(0, settings["maxSentenceWords"].get<int>());
    }
    TakeNumber(settings, "maxSentenceGrade", options.max_sentence_grade);
    if (settings.contains("maxGrade") && settings["maxGrade"].is_number()) {
        TakeNumber(settings, "maxGrade", options.max_grade);
        options.enabled["grade"] = true;
    }
    if (settings.contains("minEase") && settings["minEase"].is_number()) {
        TakeNumber(settings, "minEase", options.min_ease);
        options.enabled["reading-ease"] = true;
    }
    // Read last, so that it wins: maxGrade 12 with "grade": false stores the 12 but leaves the
    // rule off.
    if (settings.contains("rules") && settings["rules"].is_object()) {
        for (const auto& [name, on] : settings["rules"].items()) {
            if (on.is_boolean() && lexoma::find_check_rule(name) != nullptr) {
                options.enabled[name] = on.get<bool>();
            }
        }
    }
    return options;
}
