// The version compiled into the library, for programs that need to know which
// one they loaded rather than which headers they were built with.
#include "lexoma/version.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {

const char* version() noexcept {
    return LEXOMA_VERSION_STRING;
}

} // namespace v1
} // namespace lexoma
