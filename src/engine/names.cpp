#include <array>

#include "lexoma/lexoma.h"

namespace lexoma {
namespace {
constexpr std::array<std::string_view, 3> ScaleNames = {"reading-ease", "human-interest",
                                                        "negativity"};
constexpr std::array<std::string_view, 4> OutcomeNames = {"report", "too-few-words", "not-english",
                                                          "error"};
} // namespace

std::string_view scale_name(Scale scale) {
    size_t index = static_cast<size_t>(scale);
    return index < ScaleNames.size() ? ScaleNames[index] : ScaleNames[0];
}

bool scale_from_name(std::string_view name, Scale& scale) {
    for (size_t i = 0; i < ScaleNames.size(); ++i) {
        if (name == ScaleNames[i]) {
            scale = static_cast<Scale>(i);
            return true;
        }
    }
    return false;
}

std::string_view outcome_name(Outcome outcome) {
    size_t index = static_cast<size_t>(outcome);
    return index < OutcomeNames.size() ? OutcomeNames[index] : OutcomeNames[0];
}

} // namespace lexoma
