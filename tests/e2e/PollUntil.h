#pragma once

#include <chrono>
#include <thread>

// Asks again and again, a few times a second, until the condition holds or
// the time is up; returns whether it holds. The condition is asked at least
// once, also with a zero timeout.
template <typename Condition> bool PollUntil(Condition condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
