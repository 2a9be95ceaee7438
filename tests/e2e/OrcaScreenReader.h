#pragma once

#include "ChildProcess.h"
#include "PollUntil.h"

#include <chrono>
#include <filesystem>
#include <iostream>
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

    // Words that never end a wait before its time: for the words that Orca
    // says itself, a key's echo or a control's name, as nothing it says
    // shows that they will not come.
    static bool NeverGivesUp(const std::string &) { return false; }

    // Waits until an utterance from the given one on (an index into Said)
    // passes the check, and returns it; nothing when the time is up, or
    // once an utterance that passes givesUp comes before it: words that
    // show the awaited ones will not come, such as a visit worded as the
    // test cannot read (each wait says why its rule holds); the rule sees
    // each utterance once, in order, and may count. Which words
    // ended the wait goes to the standard error, beside the test's own
    // message.
    template <typename Check, typename GivesUp = decltype(&NeverGivesUp)>
    std::optional<std::string> WaitToSay(Check check, std::chrono::milliseconds timeout,
                                         std::size_t from = 0,
                                         GivesUp givesUp = &NeverGivesUp) const;

    // The same for as many utterances, one after the other, as the count:
    // returns those that passed, fewer than the count when the wait ended
    // before.
    template <typename Check, typename GivesUp = decltype(&NeverGivesUp)>
    std::vector<std::string> WaitToSayEach(std::size_t count, Check check,
                                           std::chrono::milliseconds timeout, std::size_t from = 0,
                                           GivesUp givesUp = &NeverGivesUp) const;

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

template <typename Check, typename GivesUp>
std::vector<std::string> OrcaScreenReader::WaitToSayEach(std::size_t count, Check check,
                                                         std::chrono::milliseconds timeout,
                                                         std::size_t from, GivesUp givesUp) const
{
    std::vector<std::string> found;
    std::optional<std::string> past;
    // Each utterance is weighed once, in order, so that a rule may count:
    // what Said returns only grows.
    std::size_t next = from;
    PollUntil(
        [&] {
            const std::vector<std::string> said = Said();
            for (; next < said.size() && found.size() < count && !past; ++next) {
                if (check(said[next]))
                    found.push_back(said[next]);
                else if (givesUp(said[next]))
                    past = said[next];
            }
            return found.size() == count || past.has_value();
        },
        timeout);
    if (past)
        std::cerr << "Orca spoke past the words awaited: '" << *past << "'\n";
    return found;
}

template <typename Check, typename GivesUp>
std::optional<std::string> OrcaScreenReader::WaitToSay(Check check,
                                                       std::chrono::milliseconds timeout,
                                                       std::size_t from, GivesUp givesUp) const
{
    std::vector<std::string> found = WaitToSayEach(1, check, timeout, from, givesUp);
    if (found.empty())
        return std::nullopt;
    return found.front();
}
