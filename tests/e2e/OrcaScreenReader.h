#pragma once

#include "ChildProcess.h"
#include "PollUntil.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SessionBus;

// The screen reader Orca, as Debian ships it, for one test: on the test's
// display and session bus, with a home of its own, speaking through a
// speech-dispatcher of its own into a silent sound device. What it says is
// read back from its debug file. Both stop, and the home goes, when this
// object goes.
class OrcaScreenReader {
public:
    static constexpr std::chrono::seconds StartTimeout{180};

    // Starts it with the environment of a program on the display (Orca 43
    // sets up its keyboard on an X display, Xwayland's on a Wayland
    // desktop), and returns once it has said that it is on.
    OrcaScreenReader(const std::vector<std::string> &displayEnvironment, const SessionBus &bus);
    OrcaScreenReader(const OrcaScreenReader &) = delete;
    OrcaScreenReader &operator=(const OrcaScreenReader &) = delete;
    ~OrcaScreenReader();

    // Everything it has handed to speech so far, one utterance an entry, in
    // the order spoken; the lines of an utterance of several are joined
    // with "\n".
    std::vector<std::string> Said() const;

    // Every line it has shown on its braille display so far, the oldest
    // first; the lines of a text of several lines are joined with "\n".
    std::vector<std::string> Brailled() const;

    // Waits until an utterance from the given one on (an index into Said)
    // passes the check, and returns it; nothing when the time is up.
    template <typename Check>
    std::optional<std::string> WaitToSay(Check check, std::chrono::milliseconds timeout,
                                         std::size_t from = 0) const;

    // Waits until the words were said from the utterance at the index on,
    // as SaidWords finds them, and returns the index after their last
    // utterance; nothing when the time is up.
    std::optional<std::size_t> WaitToSayWords(std::string_view words,
                                              std::chrono::milliseconds timeout,
                                              std::size_t from = 0) const;

    // Stops it, as a machine that starves it of the processor does, until
    // Resume: what the game tells it meanwhile waits for it on the bus.
    void Pause();
    void Resume();

    // All it said, an utterance a line, for a failure's message.
    std::string Transcript() const;

private:
    // The entries of its debug file that begin with the marker, each with
    // the lines it goes on in, from after the marker; the last may not be
    // whole yet.
    std::vector<std::string> Entries(std::string_view marker) const;

    std::filesystem::path home_;
    std::unique_ptr<ChildProcess> speechDispatcher_;
    std::unique_ptr<ChildProcess> orca_;
};

// Orca's versions cut and stop the same words differently: Orca 51 ends a
// name or a role without the full stop that Orca 43 and 48 put after it,
// and speaks a field's value and its state as two utterances in a row
// ("10000", "selected") where they speak one ("10000 selected."). These
// match what a player hears, however it was cut.

// Whether the utterance is the words, with or without a full stop after them.
bool SaysWords(std::string_view utterance, std::string_view words);

// Where the words were said, from the utterance at the index on: in one
// utterance, or in several in a row that split them between two words, each
// as SaysWords takes it. Returns the index after the last of them; nothing
// when they were not said.
std::optional<std::size_t> SaidWords(const std::vector<std::string> &said, std::string_view words,
                                     std::size_t from = 0);

template <typename Check>
std::optional<std::string>
OrcaScreenReader::WaitToSay(Check check, std::chrono::milliseconds timeout, std::size_t from) const
{
    std::optional<std::string> found;
    PollUntil(
        [&] {
            const std::vector<std::string> said = Said();
            for (std::size_t i = from; i < said.size() && !found; ++i)
                if (check(said[i]))
                    found = said[i];
            return found.has_value();
        },
        timeout);
    return found;
}
