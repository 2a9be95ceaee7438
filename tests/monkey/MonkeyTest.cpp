// A seeded random player at the real game on Xvfb under a window manager,
// with the accessibility bus on (and Orca listening, when asked): keys of
// every kind, Hangul's and the function keys among them, the mouse, pastes
// of odd texts, resizes and minimising. Every few seconds the game has to
// answer a question over AT-SPI within two seconds; it must never end or
// stop answering by itself, nor write a fault on its standard error; and at
// the end its log must hold nothing but well-formed exchanges, and a close
// ends it with status 0.
//
// The log is the player's to edit, so no shape would tell the game's lines
// from theirs there; the random player keeps out of the log instead. Its
// points all lie right of it, so that no click, drag, drop, middle-button
// paste or menu reaches it. The keyboard's focus still comes to the log
// without the pointer: by Tab, by an arrow on the button 말하기 (Qt's
// buttons take the arrows to move the focus on), and when the window is
// activated with no control to give the focus back to, as after it was
// minimised. So after every event the log is asked whether it has the
// focus, and while it does the focus is given to the speech field, as a
// screen reader can: the log then holds what the game appended, and
// nothing else. With Orca listening, Qt hands each key to the screen
// reader first, and to the game once Orca answered (or 100 ms passed),
// after the game answered the player's ping: a key that moved the focus
// into the log would then come after the question, and the keys behind it
// land in the log. So while Orca listens, the player leaves out the keys
// that move the focus.
//
// The run's length, seed and kind are taken from the environment, so that
// tools/monkey can run it for as long as asked:
//   MOROBIN_MONKEY_SECONDS   how long the player plays (60)
//   MOROBIN_MONKEY_SEED      the seed of its events (MonkeyTest::SuiteSeed)
//   MOROBIN_MONKEY_HUGE      when set, pastes of megabytes and a clipboard
//                            owner that never answers
//   MOROBIN_MONKEY_ORCA      when set, Orca runs from before the game starts

#include "AccessibleAnswers.h"
#include "AccessibleGameOnXvfb.h"
#include "Environment.h"
#include "LogShape.h"
#include "MessageKinds.h"
#include "MonkeyEvent.h"
#include "MonkeyHands.h"
#include "OrcaScreenReader.h"
#include "Player.h"
#include "RandomPlayer.h"
#include "SessionBus.h"
#include "WindowDesign.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct MonkeyRun {
    std::chrono::seconds length{60};
    std::uint64_t seed = 0;
    bool huge = false;
    bool orca = false;
};

// How often the game is asked whether it still answers.
constexpr auto QuestionInterval = 3s;
const std::string Log = "대화창";
const std::string SpeechField = "할 말";

// What the game's standard error must never hold: the sanitizers' reports,
// and Qt's word for a text position that is not in the text.
constexpr std::string_view FaultMarks[] = {"AddressSanitizer", "LeakSanitizer",
                                           "runtime error:", "out of range"};

std::optional<std::string> Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

class MonkeyTest : public AccessibleGameOnXvfb {
protected:
    // The seed the suite plays.
    static constexpr std::uint64_t SuiteSeed = 35;

    MonkeyTest()
    {
        run_.seed = SuiteSeed;
        if (const auto seconds = Variable("MOROBIN_MONKEY_SECONDS"))
            run_.length = std::chrono::seconds(std::stoll(*seconds));
        if (const auto seed = Variable("MOROBIN_MONKEY_SEED"))
            run_.seed = std::stoull(*seed);
        run_.huge = Variable("MOROBIN_MONKEY_HUGE").has_value();
        run_.orca = Variable("MOROBIN_MONKEY_ORCA").has_value();
    }

    void SetUp() override
    {
        GameOnXvfb::SetUp();
        bus_ = std::make_unique<SessionBus>();
        if (run_.orca)
            orca_ = std::make_unique<OrcaScreenReader>(Server().ClientEnvironment(), *bus_);
        StartTheGame(run_.orca ? bus_->PlayerVariables() : bus_->ClientVariables());
        if (HasFatalFailure())
            return;
        hands_ = std::make_unique<MonkeyHands>(Server(), *player_, *window_);
        answers_ = std::make_unique<AccessibleAnswers>(
            WithVariables(Server().ClientEnvironment(), bus_->PlayerVariables()), Game().Pid());
    }

    // A failed run says how to play it again, and lists its events.
    void TearDown() override
    {
        if (!HasFailure())
            return;
        if (!window_) {
            GameOnXvfb::TearDown();
            return;
        }
        std::cerr << "The monkey failed after " << played_.size() << " events. Replay with:\n  "
                  << Replay() << "\n";
        const std::filesystem::path path = RunFile("events");
        std::ofstream all(path);
        for (std::size_t i = 0; i < played_.size(); ++i)
            all << i + 1 << "\t" << played_[i] << "\n";
        constexpr std::size_t Shown = 60;
        std::cerr << "All its events are in " << path << "; the last of them:\n";
        for (std::size_t i = played_.size() > Shown ? played_.size() - Shown : 0;
             i < played_.size(); ++i)
            std::cerr << "  " << i + 1 << "\t" << played_[i] << "\n";
        std::cerr << "The game's standard error, folded:\n" << MessageKinds(Game().Errors(), 40);
        if (orca_)
            std::cerr << "Orca said, at the end:\n" << orca_->Transcript().substr(0, 4000);
    }

    std::string Replay() const
    {
        return "tools/monkey " + std::string(run_.huge ? "--huge " : "") +
               (run_.orca ? "--orca " : "") + "--build-dir " + BuildFolder().string() + " " +
               std::to_string(run_.length.count()) + " " + std::to_string(run_.seed);
    }

    // The build of the game, where a failed run leaves its events.
    static std::filesystem::path BuildFolder()
    {
        return std::filesystem::path(MOROBIN_BINARY).parent_path().parent_path();
    }

    // A file of what a failed run leaves: "events", or the "log" it found
    // malformed.
    std::filesystem::path RunFile(const std::string &kind) const
    {
        return BuildFolder() / ("monkey-" + std::to_string(run_.seed) + "." + kind);
    }

    // The game is still running and answers a question in time.
    void ExpectAnswering()
    {
        if (const auto ending = Game().WaitForExit(0ms))
            FAIL() << "the game ended by itself: " << *ending;
        if (const auto unanswered = answers_->Unanswered(Log))
            FAIL() << "the game did not answer over AT-SPI in "
                   << AccessibleAnswers::AnswerTimeout.count() << " s: " << *unanswered;
    }

    // Gives the focus to the speech field when the log holds it, noting it
    // among the events.
    void KeepOffTheLog()
    {
        if (!answers_->HasFocus(Log))
            return;
        played_.push_back("(off the log) the focus given to " + SpeechField);
        answers_->GiveFocus(SpeechField);
        EXPECT_FALSE(answers_->HasFocus(Log)) << "the log kept the focus";
    }

    MonkeyRun run_;
    std::unique_ptr<OrcaScreenReader> orca_;
    std::unique_ptr<MonkeyHands> hands_;
    std::unique_ptr<AccessibleAnswers> answers_;
    std::vector<std::string> played_;
};

TEST_F(MonkeyTest, PlaysWithoutHangCrashOrMalformedLog)
{
    std::cout << "The monkey plays seed " << run_.seed << " for " << run_.length.count() << " s"
              << (run_.huge ? ", with huge pastes" : "") << (run_.orca ? ", with Orca" : "")
              << std::endl;
    // The game starts with the focus in the log.
    ASSERT_NO_FATAL_FAILURE(KeepOffTheLog());
    RandomPlayer randomPlayer(run_.seed, {.huge = run_.huge, .focusKeys = !run_.orca});
    const auto end = std::chrono::steady_clock::now() + run_.length;
    auto nextQuestion = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        if (std::chrono::steady_clock::now() >= nextQuestion) {
            ASSERT_NO_FATAL_FAILURE(ExpectAnswering());
            nextQuestion = std::chrono::steady_clock::now() + QuestionInterval;
        }
        const MonkeyEvent::Event event = randomPlayer.Next();
        played_.push_back(MonkeyEvent::Describe(event));
        if (!hands_->Play(event))
            played_.back() += " (left out: outside the window)";
        if (hands_->BackToTheGamesDesktop())
            played_.push_back("(back to the game's desktop)");
        ASSERT_NO_FATAL_FAILURE(KeepOffTheLog());
    }
    ASSERT_NO_FATAL_FAILURE(ExpectAnswering());

    // The log is copied where the design puts it, with no menu open.
    const WindowDesign::Rect design = WindowDesign::Game().Window();
    const WindowDesign::Rect log = WindowDesign::Game().Control("Memo1");
    player_->CloseMenus();
    window_->RequestSize(design.width, design.height);
    ASSERT_TRUE(PollUntil(
        [&] {
            const auto [width, height] = window_->ClientSize();
            return width >= design.width && height >= design.height;
        },
        WindowTimeout))
        << "the window did not take its designed size again";
    // The log is never empty; with Orca listening, the keys of the copy
    // reach it a moment after the player's ping.
    const std::string copied = player_->CopyAllWhen(
        log.CentreX(), log.CentreY(), [](const std::string &text) { return !text.empty(); });
    const LogShape shape = ShapeOfLog(copied);
    if (shape.fault) {
        const std::filesystem::path kept = RunFile("log");
        std::ofstream(kept, std::ios::binary) << copied;
        ADD_FAILURE() << "the log is malformed at " << *shape.fault << "; it is kept in " << kept;
    }
    std::cout << played_.size() << " events; the log holds " << shape.visits << " visits and "
              << shape.remarks << " remarks" << std::endl;

    const std::string errors = Game().Errors();
    for (const std::string_view mark : FaultMarks) {
        EXPECT_EQ(errors.find(mark), std::string::npos)
            << "the game's standard error holds '" << mark << "'";
    }
    std::cout << "The game's standard error, folded:\n" << MessageKinds(errors, 20) << std::flush;

    window_->RequestClose();
    EXPECT_EQ(Game().WaitForExit(ExitTimeout), "exit status 0") << "after a close";
}

} // namespace
