// The keyboard polled while work goes on: a poll never waits, an extended
// key is one key, and a flush discards only the keys already typed.
#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include "screen/scripted_backend.h"
#include "screen/text_screen.h"

namespace {

TEST(KeyPoll, PollNeverWaitsAndFlushKeepsKeysNotYetTyped) {
    ResetScripted();
    const TextScreenRecord model;
    EXPECT_EQ(PollKey(model), Key::None);
    QueueTypeAhead('a');
    QueueTypeAheadExtended(Scan::F1);
    EXPECT_EQ(PollKey(model), CharacterKey('a'));
    EXPECT_EQ(PollKey(model), Key::F1);
    EXPECT_EQ(PollKey(model), Key::None);

    QueueTypeAhead('b');
    QueueTypeAhead('c');
    QueueKey(KeyEnter);
    FlushKeys();
    EXPECT_EQ(PollKey(model), Key::None);
    EXPECT_EQ(KeysLeft(), 1u);
}

} // namespace
