#include "report/sample_reading.h"

#include <cstring>
#include <functional>

#include "engine/text_stream.h"
#include "screen/backend.h"
#include "screen/file_errors.h"
#include "screen/keyboard.h"

namespace {
// A failed read is shown as the other file errors are, naming the document.
void ShowReadFailure(const TextFile& file, int err) {
    size_t slash = file.path.rfind('/');
    IoDocumentName = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
    SetIoResult(IoCodeFromErrno(err));
    CheckIo();
}
} // namespace

lexoma::engine::SampleCounts ReadSample(TextFile& file, lexoma::Scale scale) {
    lexoma::engine::SampleCounts found;
    if (file.fd < 0) {
        SetIoResult(file.bound ? 103 : 102);
        CheckIo();
        return found;
    }
    // Esc stops the reading; any other key is taken and goes unheeded. A
    // signal that ends the program may do so here, during a read too.
    const std::function<bool()> escPressed = [] {
        BackendAfterInterruptedCall();
        return PollKey() == Key::Escape;
    };
    lexoma::engine::ReadOptions options;
    options.personal = scale == lexoma::Scale::HumanInterest;
    options.negative = scale == lexoma::Scale::Negativity;
    options.stop = &escPressed;
    std::string_view buffered(reinterpret_cast<const char*>(file.buffer) + file.bufferPos,
                              file.bufferLength - file.bufferPos);
    lexoma::engine::TextStream text(file.fd, &escPressed, buffered);
    found = lexoma::engine::ReadSample(text, options);
    // What the reading did not take stays buffered in the file, which is where
    // the next read of it starts.
    std::string_view unread = text.Unread();
    if (!unread.empty()) {
        std::memmove(file.buffer, unread.data(), unread.size());
    }
    file.bufferPos = 0;
    file.bufferLength = unread.size();
    if (found.error != 0) {
        ShowReadFailure(file, found.error);
        found.error = 0;
    }
    return found;
}
