// The extensions of files that are not prose (programs, archives, fonts,
// databases, drivers), as lexoma::is_excluded_name looks them up.
#pragma once

namespace lexoma::engine {

constexpr int ExcludedExtensionCount = 51;

extern const char* const ExcludedExtensions[ExcludedExtensionCount];

} // namespace lexoma::engine
