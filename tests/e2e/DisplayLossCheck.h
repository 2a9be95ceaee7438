#pragma once

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// What a game whose display was killed under it must have done: ended with
// status 1, and said so on its standard error in a Korean and an English
// line of its own, after whatever Qt said, each naming the display (a
// variable and its value, as given).
inline void ExpectTheGameSaysTheDisplayWentAway(ChildProcess &game, const std::string &display)
{
    EXPECT_EQ(game.WaitForExit(std::chrono::seconds(60)), "exit status 1");
    const std::string errors = game.Errors();
    const std::size_t english = errors.rfind("Morobin: ");
    ASSERT_NE(english, std::string::npos) << "no words of the game's own:\n" << errors;
    const std::size_t korean = errors.rfind("모로빈: ", english);
    ASSERT_NE(korean, std::string::npos) << errors;
    const std::string koreanLine = errors.substr(korean, errors.find('\n', korean) - korean);
    const std::string englishLine = errors.substr(english);
    EXPECT_NE(koreanLine.find(display), std::string::npos) << errors;
    EXPECT_NE(englishLine.find(display), std::string::npos) << errors;
    EXPECT_NE(englishLine.find("went away"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("went away"), errors.rfind("went away")) << "said more than once";
}
