// Memory given back to the system after large answers, so that a server
// that rated a few long texts does not stay large while it idles.
#pragma once

#include <cstddef>

// Set once at start, before any thread: large blocks come straight from the
// system and go straight back when freed.
void ConfigureAllocator();

// After an answer of this many bytes, the allocator's free memory is
// returned.
constexpr size_t LargeAnswerBytes = 1024 * 1024;
void ReleaseFreeMemory();
