#pragma once

#include "AccessibleGame.h"
#include "ChildProcess.h"
#include "OrcaScreenReader.h"
#include "WestonCompositor.h"
#include "X11Window.h"
#include "XDisplaySession.h"
#include "XQueries.h"
#include "XTestInput.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The real game on Wayland (Weston with Qt's wayland platform), shown in
// Weston's window on a private X server, whose keys the test sends. The
// game starts with the stationery set's price field holding the keys.
class GameOnWeston : public testing::Test {
protected:
    // With the screen reader, Orca runs before the game starts and turns
    // its accessibility on, as on a player's desktop; without it the game
    // is told to have it on.
    explicit GameOnWeston(bool screenReader = false) : screenReader_(screenReader) {}

    void SetUp() override;

    template <typename Check> std::vector<Accessible> Tree(Check check)
    {
        return AccessibleGame::TreeWhen(*bus_, game_->Pid(), check);
    }

    static bool FieldHolds(const std::vector<Accessible> &tree, const std::string &text)
    {
        return AccessibleGame::Field(tree) && AccessibleGame::Field(tree)->text == text;
    }

    // Types into the focused price field, in place of what it holds.
    void TypeOver(const std::string &text);

    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<WestonCompositor> weston_;
    std::unique_ptr<XDisplaySession> session_;
    std::optional<X11Window> output_;
    std::unique_ptr<XConnection> connection_;
    std::unique_ptr<XTestInput> input_;
    std::unique_ptr<OrcaScreenReader> orca_;
    std::unique_ptr<ChildProcess> game_;

private:
    bool screenReader_;
};
