// The keyboard polled while work goes on: a poll never waits, an extended
// key comes as two polls, and a flush discards only the keys already typed.
#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include "screen/scripted_backend.h"

namespace {

TEST(KeyPoll, PollNeverWaitsAndFlushKeepsKeysNotYetTyped) {
    ResetScripted();
    EXPECT_EQ(PollKey(), NoKey);
    QueueTypeAhead('a');
    QueueTypeAheadExtended(Scan::F1);
    EXPECT_EQ(PollKey(), 'a');
    EXPECT_EQ(PollKey(), 0);
    EXPECT_EQ(PollKey(), Scan::F1);
    EXPECT_EQ(PollKey(), NoKey);

    QueueTypeAhead('b');
    QueueTypeAhead('c');
    QueueKey(KeyEnter);
    FlushKeys();
    EXPECT_EQ(PollKey(), NoKey);
    EXPECT_EQ(KeysLeft(), 1u);
}

} // namespace
