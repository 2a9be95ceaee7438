// The game on KDE's desktop: KWin, headless, with a virtual screen.

#include "GameOnDesktop.h"

#include <gtest/gtest.h>

INSTANTIATE_TEST_SUITE_P(KWin, GameOnDesktop, testing::Values(Desktop::KWin),
                         [](const testing::TestParamInfo<Desktop> &) { return "KWin"; });
