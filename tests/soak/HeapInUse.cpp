#include "HeapInUse.h"

#if defined(__SANITIZE_ADDRESS__)
#define MOROBIN_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOROBIN_ASAN_ALLOCATOR 1
#endif
#endif

#ifdef MOROBIN_ASAN_ALLOCATOR
// The sanitizer's allocator interface; gcc ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t HeapInUse()
{
    return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>

std::size_t HeapInUse()
{
    // Small blocks in the arenas, and the large ones malloc maps by
    // themselves.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif
