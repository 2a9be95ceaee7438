#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> largestThatSucceeds{std::numeric_limits<std::size_t>::max()};
std::atomic<bool> failed{false};

} // namespace

FailingAllocation::FailingAllocation(std::size_t largest)
{
    failed = false;
    largestThatSucceeds = largest;
}

FailingAllocation::~FailingAllocation()
{
    largestThatSucceeds = std::numeric_limits<std::size_t>::max();
}

bool FailingAllocation::Failed()
{
    return failed;
}

// The standard library's other forms of operator new, and every operator
// delete, go through these two or through std::free.
void *operator new(std::size_t size)
{
    if (size > largestThatSucceeds.load(std::memory_order_relaxed)) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
