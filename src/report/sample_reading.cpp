#include "report/sample_reading.h"

#include <cstring>
#include <functional>

#include "engine/text_stream.h"
#include "screen/backend.h"
#include "screen/io_check.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

lexoma::engine::SampleCounts ReadSample(Screen& screen, Session& session, lexoma::Scale scale) {
    TextFile& file = session.SampleFile;
    lexoma::engine::SampleCounts found;
    if (file.fd < 0) {
        ShowIoFailure(screen,
                      file.bound ? FailureOfFile(file.path, IoResult::FileNotOpen)
                                 : IoFailure{IoResult::FileNotAssigned, std::string()},
                      session);
        return found;
    }
    // Esc stops the reading; any other key is taken and goes unheeded. A
    // signal that ends the program may do so here, during a read too.
    const std::function<bool()> escPressed = [&screen] {
        BackendAfterInterruptedCall();
        return PollKey(screen.model) == Key::Escape;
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
    // A failed read is shown as the other file errors are, naming the document.
    if (found.error != 0) {
        ShowIoFailure(screen, FailureOfFile(file.path, found.error), session);
        found.error = 0;
    }
    return found;
}
