#pragma once

#include <cstddef>

// While one of these lives, every allocation through operator new larger
// than the bound fails with std::bad_alloc, as it would where the memory
// has run out; smaller ones still succeed. The program that uses it
// replaces the global operator new with one that keeps the bound.
class FailingAllocation {
public:
    explicit FailingAllocation(std::size_t largestThatSucceeds);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation &) = delete;
    FailingAllocation &operator=(const FailingAllocation &) = delete;

    // Whether an allocation has failed on purpose.
    static bool Failed();
};
