#pragma once

#include "MonkeyEvent.h"

#include <cstddef>
#include <cstdint>
#include <random>

// The random player: the events it plays follow from its seed alone, so that
// a run's seed replays its events, whatever the game made of them. It keeps
// off the conversation log (see MonkeyTest.cpp): its points all lie right of
// the log, wherever the window has been resized or scrolled to.
class RandomPlayer {
public:
    // The longest clipboard text of a run that the game is to play through
    // within a few seconds at every step.
    static constexpr std::size_t LongestPaste = 16 * 1024;
    // The longest of a run that also pastes the texts a player can bring
    // from anywhere, a megabyte and more.
    static constexpr std::size_t LongestHugePaste = 2 * 1024 * 1024;

    struct Choices {
        // Pastes reach LongestHugePaste, and the clipboard's owner may
        // never answer.
        bool huge = false;
        // Keys that move the focus from control to control: Tab, and the
        // arrows on a button.
        bool focusKeys = true;
    };

    RandomPlayer(std::uint64_t seed, Choices choices);

    MonkeyEvent::Event Next();

private:
    std::size_t Below(std::size_t bound);
    template <typename T, std::size_t N> const T &OneOf(const T (&choices)[N]);

    // Whether the client area shows more than the log.
    bool RoomToPoint() const;
    // A point right of the log, within the client area as last asked for.
    MonkeyEvent::Press PointAnywhere();
    // The middle of one of the controls a player uses, or a point anywhere
    // when the window is too small to show it where the design puts it.
    MonkeyEvent::Press PointOnControl();
    MonkeyEvent::Press PointOn(const char *control);
    // One combination of keys: after each, the focus is to be found off the
    // log before the next key comes.
    std::string RandomKeys();
    std::string RandomTyping();

    std::mt19937_64 random_;
    Choices choices_;
    // The client area as the player last asked for it.
    int width_;
    int height_;
    bool maximised_ = false;
};
