#pragma once

#include <cstddef>

// The bytes that the program's live allocations take on the heap now, as
// the allocator in use counts them (glibc's, or the sanitizer's own).
std::size_t HeapInUse();
