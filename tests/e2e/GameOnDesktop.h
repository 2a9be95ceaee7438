#pragma once

#include "AccessibleGame.h"
#include "AccessiblePlaces.h"
#include "ChildProcess.h"
#include "DesktopCompositor.h"
#include "SessionBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(Desktop desktop, std::ostream *out);
std::string NameOf(Desktop desktop);

// The real game on a GNOME or KDE desktop (Mutter, GNOME Shell or KWin,
// headless), with Qt's Wayland platform, started as a player starts it;
// found and checked through the accessibility bus, which it joins by
// itself, as a screen reader finds it.
class GameOnDesktop : public testing::TestWithParam<Desktop> {
protected:
    // Starts the desktop and the game, with these variables besides, and
    // returns once the desktop gives the game's window the keys, the
    // stationery set's price field holding them.
    void StartGame(double scale = 1, const std::vector<std::string> &variables = {});
    // Shows what the game wrote to its standard error when the test failed.
    void TearDown() override;

    template <typename Check> std::vector<Accessible> Tree(Check check)
    {
        return AccessibleGame::TreeWhen(*bus_, game_->Pid(), check);
    }

    static bool FieldHolds(const std::vector<Accessible> &tree, const std::string &text)
    {
        return AccessibleGame::Field(tree) && AccessibleGame::Field(tree)->text == text;
    }

    static bool FieldFocused(const std::vector<Accessible> &tree)
    {
        return AccessibleGame::Field(tree) && AccessibleGame::Field(tree)->focused;
    }

    // Where the objects of the game's windows lie, each in its window.
    using Placed = AccessiblePlace;
    std::vector<Placed> Places() const;

    // Types into the focused price field, in place of what it holds.
    void TypeOver(const std::string &text);

    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<DesktopCompositor> desktop_;
    std::unique_ptr<ChildProcess> game_;
};
