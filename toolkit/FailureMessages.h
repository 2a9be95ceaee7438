#pragma once

#include <string>
#include <string_view>

// What the player is told of a failure that has no message of its own,
// memory that ran out or a failure of no known kind, ended by what it meant
// for the player ("하던 일을 하지 못했습니다", "게임을 끝냅니다").
inline std::string OutOfMemoryMessage(std::string_view outcome)
{
    return "메모리가 부족하여 " + std::string(outcome) + ".";
}

inline std::string UnknownErrorMessage(std::string_view outcome)
{
    return "알 수 없는 오류로 " + std::string(outcome) + ".";
}
