// The game on GNOME's desktop: Mutter, headless, with a virtual monitor.

#include "GameOnDesktop.h"

#include <gtest/gtest.h>

INSTANTIATE_TEST_SUITE_P(Mutter, GameOnDesktop, testing::Values(Desktop::Mutter),
                         [](const testing::TestParamInfo<Desktop> &) { return "Mutter"; });
