// The keyboard polled while work goes on: a poll never waits, an extended
// key is one key, and a flush discards only the keys already typed.
#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include "screen/scripted_backend.h"

namespace {

TEST(KeyPoll, PollNeverWaitsAndFlushKeepsKeysNotYetTyped) {
    ResetScripted();
    EXPECT_EQ(PollKey(), Key::None);
    QueueTypeAhead('a');
    QueueTypeAheadExtended(Scan::F1);
    EXPECT_EQ(PollKey(), CharacterKey('a'));
    EXPECT_EQ(PollKey(), Key::F1);
    EXPECT_EQ(PollKey(), Key::None);

    QueueTypeAhead('b');
    QueueTypeAhead('c');
    QueueKey(KeyEnter);
    FlushKeys();
    EXPECT_EQ(PollKey(), Key::None);
    EXPECT_EQ(KeysLeft(), 1u);
}

} // namespace
