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

#if defined(__SANITIZE_ADDRESS__)
// Qt's libraries are built without the clean-ups that an exception runs on
// its way through their frames: what those frames held when the failure
// crossed them (the pasted text, and a guard of the receiver) is never
// freed. That is Qt's, and only this program sends failures through them.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QArrayData::allocate\nleak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
#endif

bool FailingAllocation::Failed()
{
    return failed;
}

// Every form of operator new and delete but the aligned ones is ours, so
// that whatever allocates is freed by its match, also where a sanitizer
// brings forms of its own.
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

void *operator new[](std::size_t size)
{
    return operator new(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return operator new(size, std::nothrow);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
