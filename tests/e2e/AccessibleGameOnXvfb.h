#pragma once

#include "AccessibleGame.h"
#include "GameOnXvfb.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The game on a large Xvfb under openbox, with the accessibility bus that a
// screen reader reads it through and a player at its window. SetUp returns
// once the game shows itself on the bus.
class AccessibleGameOnXvfb : public GameOnXvfb {
protected:
    AccessibleGameOnXvfb()
        : GameOnXvfb({.screen = XvfbServer::LargeScreen, .scaleFactor = {}, .windowManager = true})
    {}

    void SetUp() override
    {
        GameOnXvfb::SetUp();
        bus_ = std::make_unique<SessionBus>();
        StartTheGame(bus_->ClientVariables());
    }

    // Starts the game on the bus with the variables, and waits until it
    // shows itself there; for a fixture that starts more on the bus first.
    void StartTheGame(const std::vector<std::string> &variables)
    {
        window_ = StartGame({}, variables);
        ASSERT_TRUE(window_);
        player_ = std::make_unique<Player>(Server(), *window_);
        ASSERT_TRUE(AccessibleGame::Field(Tree([](const auto &now) {
            return AccessibleGame::Field(now).has_value();
        }))) << "the game never showed itself to the screen reader";
    }

    template <typename Check, typename GivesUp = decltype(&AccessibleGame::NeverGivesUp)>
    std::vector<Accessible> Tree(Check check, GivesUp givesUp = &AccessibleGame::NeverGivesUp)
    {
        return AccessibleGame::TreeWhen(*bus_, Game().Pid(), check, givesUp);
    }

    std::unique_ptr<SessionBus> bus_;
    std::optional<X11Window> window_;
    std::unique_ptr<Player> player_;
};
