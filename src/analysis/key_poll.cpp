/*
 * Passes a request to drop waiting keys to the keyboard code.
 */
#include "analysis/key_poll.h"

void FlushKeys() {
    DiscardWaitingKeys();
}
