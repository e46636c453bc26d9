#include "analysis/key_poll.h"

uint8_t PollKey() {
    return TakeWaitingKey();
}

void FlushKeys() {
    DiscardWaitingKeys();
}
