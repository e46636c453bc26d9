#include "memory_release.h"

#include <malloc.h>

void ConfigureAllocator() {
    // A fixed threshold: by default glibc raises it each time a large block
    // is freed, after which the next answers' strings come from the heap
    // and their pages stay with the process.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}
