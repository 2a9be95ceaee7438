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
// without the pointer: by Tab, and when the window is activated with no
// control to give the focus back to, as after it was minimised. So after
// every event the log is asked whether it has the focus, and Tab moves the
// focus on while it does: the log then holds what the game appended, and
// nothing else.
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
#include "MonkeyEvent.h"
#include "MonkeyHands.h"
#include "OrcaScreenReader.h"
#include "Player.h"
#include "RandomPlayer.h"
#include "SessionBus.h"
#include "WindowDesign.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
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
// Tab moves the focus on from the log to the first price field: a log that
// keeps it after a few is a fault.
constexpr int FocusMovesOffTheLog = 4;

// What the game's standard error must never hold: the sanitizers' reports,
// and Qt's word for a text position that is not in the text.
constexpr std::string_view FaultMarks[] = {"AddressSanitizer", "LeakSanitizer",
                                           "runtime error:", "out of range"};

std::optional<std::string> Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A line of the game's standard error with its particulars left out: the
// numbers and what it quotes, so that a message repeated about a thousand
// fonts or positions is one.
std::string MessageKind(const std::string &line)
{
    std::string kind;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"' || c == '\'') {
            quoted = !quoted;
            kind += quoted ? "\"...\"" : "";
        } else if (quoted) {
            continue;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (kind.empty() || kind.back() != '#')
                kind += '#';
        } else {
            kind += c;
        }
    }
    return kind.substr(0, 200);
}

// The kinds of the text's lines with how often each came, in the order of
// their first coming, as a summary of what the game said.
std::string FoldedLines(const std::string &text, std::size_t most)
{
    std::vector<std::string> order;
    std::map<std::string, int> counts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (counts[MessageKind(line)]++ == 0)
            order.push_back(MessageKind(line));
    std::string folded;
    for (std::size_t i = 0; i < order.size() && i < most; ++i)
        folded += "  " + std::to_string(counts[order[i]]) + " x " + order[i] + "\n";
    if (order.size() > most)
        folded += "  ... and " + std::to_string(order.size() - most) + " other kinds of line\n";
    return folded;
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
            orca_ = std::make_unique<OrcaScreenReader>(Server(), *bus_);
        StartTheGame(run_.orca ? bus_->PlayerVariables() : bus_->ClientVariables());
        if (HasFatalFailure())
            return;
        hands_ = std::make_unique<MonkeyHands>(Server(), *player_, *window_);
        log_ = std::make_unique<AccessibleAnswers>(
            WithVariables(Server().ClientEnvironment(), bus_->PlayerVariables()), Game().Pid(),
            "대화창");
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
        const std::string path =
            (BuildFolder() / ("monkey-" + std::to_string(run_.seed) + ".events")).string();
        std::ofstream all(path);
        for (std::size_t i = 0; i < played_.size(); ++i)
            all << i + 1 << "\t" << played_[i] << "\n";
        constexpr std::size_t Shown = 60;
        std::cerr << "All its events are in " << path << "; the last of them:\n";
        for (std::size_t i = played_.size() > Shown ? played_.size() - Shown : 0;
             i < played_.size(); ++i)
            std::cerr << "  " << i + 1 << "\t" << played_[i] << "\n";
        std::cerr << "The game's standard error, folded:\n" << FoldedLines(Game().Errors(), 40);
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

    // The game is still running and answers a question in time.
    void ExpectAnswering()
    {
        if (const auto ending = Game().WaitForExit(0ms))
            FAIL() << "the game ended by itself: " << *ending;
        if (const auto unanswered = log_->Unanswered())
            FAIL() << "the game did not answer over AT-SPI in "
                   << AccessibleAnswers::AnswerTimeout.count() << " s: " << *unanswered;
    }

    // Moves the focus on while the log holds it, noting each move among the
    // events.
    void KeepOffTheLog()
    {
        for (int moves = 0; log_->HasFocus(); ++moves) {
            ASSERT_LT(moves, FocusMovesOffTheLog) << "Tab does not move the focus off the log";
            played_.push_back("(off the log) keys Tab");
            player_->Keys("Tab");
        }
    }

    MonkeyRun run_;
    std::unique_ptr<OrcaScreenReader> orca_;
    std::unique_ptr<MonkeyHands> hands_;
    std::unique_ptr<AccessibleAnswers> log_;
    std::vector<std::string> played_;
};

TEST_F(MonkeyTest, PlaysWithoutHangCrashOrMalformedLog)
{
    std::cout << "The monkey plays seed " << run_.seed << " for " << run_.length.count() << " s"
              << (run_.huge ? ", with huge pastes" : "") << (run_.orca ? ", with Orca" : "")
              << std::endl;
    // The game starts with the focus in the log.
    ASSERT_NO_FATAL_FAILURE(KeepOffTheLog());
    RandomPlayer randomPlayer(run_.seed, run_.huge);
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
    const std::string copied = player_->CopyAll(log.CentreX(), log.CentreY());
    const LogShape shape = ShapeOfLog(copied);
    EXPECT_FALSE(shape.fault) << "the log is malformed at " << *shape.fault;
    std::cout << played_.size() << " events; the log holds " << shape.visits << " visits and "
              << shape.remarks << " remarks" << std::endl;

    const std::string errors = Game().Errors();
    for (const std::string_view mark : FaultMarks) {
        EXPECT_EQ(errors.find(mark), std::string::npos)
            << "the game's standard error holds '" << mark << "'";
    }
    std::cout << "The game's standard error, folded:\n" << FoldedLines(errors, 20) << std::flush;

    window_->RequestClose();
    EXPECT_EQ(Game().WaitForExit(ExitTimeout), "exit status 0") << "after a close";
}

} // namespace
