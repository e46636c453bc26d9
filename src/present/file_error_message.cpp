// The message of a failed read, as a rating carries it: the engine names the
// message it needs in engine/rating.h and this layer, which owns the message
// table and the screen's character set, composes it.
#include <string>

#include "engine/rating.h"
#include "engine/utf8.h"
#include "present/cp437.h"
#include "present/file_messages.h"

namespace lexoma::engine {
namespace {
std::string ScreenTextToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char ch : text) {
        out += EncodeUtf8(ch < 0x80 ? static_cast<char32_t>(ch) : Cp437ToUnicode[ch]);
    }
    return out;
}
} // namespace

std::string FileErrorMessage(int err, const std::string& path) {
    size_t slash = path.find_last_of('/');
    IoMessageNames names;
    names.document = slash == std::string::npos ? path : path.substr(slash + 1);
    return ScreenTextToUtf8(IoMessageFor(IoCodeFromErrno(err), names));
}

} // namespace lexoma::engine
