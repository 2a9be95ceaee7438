// Whatever the player types or pastes into the fields of the real window:
// the game takes a price or reports it once, loses and changes nothing that
// was typed, and keeps answering the mouse.

#include "GameOnXvfb.h"
#include "Occurrences.h"
#include "Player.h"
#include "WindowDesign.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using NamedCases::PrintTo;

using namespace std::chrono_literals;

struct Point {
    int x;
    int y;
};

// The middle of a control in the window's client area, where the design
// puts it.
Point Middle(const std::string &control)
{
    const WindowDesign::Rect rect = WindowDesign::Game().Control(control);
    return {rect.CentreX(), rect.CentreY()};
}

std::vector<Point> Middles(const std::vector<std::string> &controls)
{
    std::vector<Point> middles;
    for (const std::string &control : controls)
        middles.push_back(Middle(control));
    return middles;
}

// Time enough for a customer: one comes in about one second in five.
constexpr auto CustomerTimeout = 60s;
// A failing refresh is reported once it has lasted a second; a loaded
// machine may take much longer to show the report.
constexpr auto ReportTimeout = 30s;
// A spoken remark reaches the log at once; the rest is the machine's load.
constexpr auto RemarkTimeout = 30s;

// The text as a failure shows it: long ones by their start, length and hash,
// so that a lost character among 100,000 neither passes nor floods the log.
std::string Shown(const std::string &text)
{
    constexpr std::size_t Longest = 80;
    if (text.size() <= Longest)
        return text;
    return text.substr(0, Longest / 2) + "... (" + std::to_string(text.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>{}(text)) + ")";
}

auto Is(const std::string &expected)
{
    return [expected](const std::string &text) { return text == expected; };
}

std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// How a text reaches a field: key by key, or all at once from the clipboard.
enum class Entry { Typed, Pasted };

class BadInputTest : public GameOnXvfb {
protected:
    // The controls that the player uses, found where the design puts them:
    // the price fields are those of the price panel.
    const std::vector<Point> priceFields =
        Middles(WindowDesign::Game().TabOrderInside("GroupBox1"));
    const Point speechField = Middle("Edit5");
    const Point speakButton = Middle("Button1");
    const Point conversationLog = Middle("Memo1");

    // Replaces the control's whole text, as a player would.
    void Enter(Player &player, Point control, const std::string &text, Entry entry)
    {
        player.Click(control.x, control.y);
        player.Keys("ctrl+a");
        if (text.empty())
            player.Keys("BackSpace");
        else if (entry == Entry::Pasted)
            player.Paste(text);
        else
            player.Type(text);
    }

    // A click on the speak button still empties the speech field: the window
    // has handled everything sent to it and answers the mouse.
    void ExpectAClickToLand(Player &player)
    {
        Enter(player, speechField, "x", Entry::Typed);
        ASSERT_EQ(player.CopyAllWhen(speechField.x, speechField.y, Is("x")), "x")
            << "the typed x never came";
        player.Click(speakButton.x, speakButton.y);
        EXPECT_EQ(player.CopyAllWhen(speechField.x, speechField.y, Is("")), "")
            << "a click on the speak button did not land";
    }

    // The field's text, once it reads back as expected or the time is up.
    static void ExpectFieldToHold(Player &player, Point field, const std::string &text)
    {
        EXPECT_EQ(Shown(player.CopyAllWhen(field.x, field.y, Is(text))), Shown(text))
            << "the field at " << field.x << "," << field.y << " lost or changed text";
    }

    // The log, once it holds the pasted text whole. Customers add their
    // lines after it, and one who comes between the player's select-all and
    // the paste takes the caret to the end, so the paste may also follow the
    // lines that were there.
    static void ExpectLogToHoldWhole(Player &player, Point log, const std::string &text)
    {
        const auto holds = [text](const std::string &shown) {
            return shown.find(text) != std::string::npos;
        };
        const std::string shown = player.CopyAllWhen(log.x, log.y, holds);
        EXPECT_TRUE(holds(shown)) << "the log lost or changed the pasted text: " << Shown(shown);
    }

    // Closing the window after all that ends the game as always; in the
    // sanitizer build that also says that nothing leaked.
    void ExpectACleanExit(const X11Window &window)
    {
        window.RequestClose();
        EXPECT_EQ(Game().WaitForExit(ExitTimeout), std::optional<std::string>("exit status 0"));
    }
};

struct PriceCase {
    const char *name;
    std::string text;
    Entry entry;
    // The price that the game takes, or none when the text is refused.
    std::optional<long long> price;
};

class PriceInput : public BadInputTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(PriceInput, IsTakenOrReportedOnceAndKeptAsTyped)
{
    const PriceCase &price = GetParam();
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    Player player(Server(), *window);

    // The same text in every price field, so that every customer's quote
    // shows what became of it.
    ASSERT_FALSE(priceFields.empty()) << "the design's price panel holds no field";
    for (const Point field : priceFields)
        Enter(player, field, price.text, price.entry);
    for (const Point field : priceFields)
        ExpectFieldToHold(player, field, price.text);

    if (price.price) {
        const std::string quote = "나:아, 그거요? " + std::to_string(*price.price) + "원입니다.";
        EXPECT_TRUE(PollUntil(
            [&] {
                return player.CopyAll(conversationLog.x, conversationLog.y).find(quote) !=
                       std::string::npos;
            },
            CustomerTimeout))
            << "no customer heard " << quote;
        EXPECT_EQ(player.OtherWindows(), 0) << "a valid price was reported";
    } else {
        EXPECT_TRUE(PollUntil([&] { return player.OtherWindows() == 1; }, ReportTimeout))
            << "the refused price gave " << player.OtherWindows() << " reports";
        const std::string request = "손님:저기요, ";
        // The log greets the player first, so it is never empty.
        const std::size_t customers =
            Occurrences(player.CopyAllWhen(conversationLog.x, conversationLog.y,
                                           [](const std::string &log) { return !log.empty(); }),
                        request);
        EXPECT_TRUE(PollUntil(
            [&] {
                return Occurrences(player.CopyAll(conversationLog.x, conversationLog.y), request) >
                       customers;
            },
            CustomerTimeout))
            << "customers stopped coming";
        EXPECT_EQ(player.OtherWindows(), 1) << "the lasting failure was reported again";
        for (const Point field : priceFields)
            ExpectFieldToHold(player, field, price.text);

        for (const Point field : priceFields)
            Enter(player, field, "5", Entry::Typed);
        EXPECT_TRUE(PollUntil([&] { return player.OtherWindows() == 0; }, ReportTimeout))
            << "a valid price left the report open";
    }
    ExpectAClickToLand(player);
    ExpectACleanExit(*window);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PriceInput,
    testing::Values(PriceCase{"Empty", "", Entry::Typed, std::nullopt},
                    PriceCase{"Letters", "abc", Entry::Typed, std::nullopt},
                    PriceCase{"BlankBefore", " 5", Entry::Typed, std::nullopt},
                    PriceCase{"BlankAfter", "5 ", Entry::Typed, std::nullopt},
                    PriceCase{"PlusSign", "+5", Entry::Typed, 5},
                    PriceCase{"Hexadecimal", "0x10", Entry::Typed, std::nullopt},
                    PriceCase{"Largest", "2147483647", Entry::Typed, 2147483647},
                    PriceCase{"OnePastLargest", "2147483648", Entry::Typed, std::nullopt},
                    PriceCase{"Smallest", "-2147483648", Entry::Typed, -2147483648LL},
                    PriceCase{"OnePastSmallest", "-2147483649", Entry::Typed, std::nullopt},
                    PriceCase{"MinusZero", "-0", Entry::Typed, 0},
                    PriceCase{"LeadingZeros", "007", Entry::Typed, 7},
                    PriceCase{"FullWidthDigits", "１２３", Entry::Typed, std::nullopt},
                    PriceCase{"Emoji", "💰", Entry::Typed, std::nullopt},
                    PriceCase{"HundredThousandDigitsPasted", std::string(100'000, '9'),
                              Entry::Pasted, std::nullopt}),
    NamedCases::CaseName);

struct SpeechCase {
    const char *name;
    std::string text;
    Entry entry;
    // The line that the log gains.
    std::string spoken;
};

class SpeechInput : public BadInputTest, public testing::WithParamInterface<SpeechCase> {};

TEST_P(SpeechInput, IsSpokenAsOneLineAndTheWindowKeepsUp)
{
    const SpeechCase &speech = GetParam();
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    Player player(Server(), *window);

    Enter(player, speechField, speech.text, speech.entry);
    ExpectFieldToHold(player, speechField, speech.text);
    player.Click(speakButton.x, speakButton.y);

    const std::string remark = "\n나:" + speech.spoken + "\n \n";
    EXPECT_TRUE(PollUntil(
        [&] {
            return player.CopyAll(conversationLog.x, conversationLog.y).find(remark) !=
                   std::string::npos;
        },
        RemarkTimeout))
        << "the remark is not one line of the log";
    EXPECT_EQ(player.OtherWindows(), 0);
    ExpectAClickToLand(player);
    ExpectACleanExit(*window);
}

// 16 characters, 6,250 times.
const std::string LongSpeech = Repeated("가나다라마바사 abc 123 ", 6'250);
// A word with no place to break, which the log wraps at its width.
const std::string MebibyteOfDigits(1 << 20, '7');

INSTANTIATE_TEST_SUITE_P(Texts, SpeechInput,
                         testing::Values(SpeechCase{"Korean", "안녕하세요, 손님! 책이 싸요",
                                                    Entry::Typed, "안녕하세요, 손님! 책이 싸요"},
                                         SpeechCase{"HundredThousandCharactersPasted", LongSpeech,
                                                    Entry::Pasted, LongSpeech},
                                         SpeechCase{"PastedLines", "첫째 줄\n둘째 줄",
                                                    Entry::Pasted, "첫째 줄 둘째 줄"},
                                         SpeechCase{"MebibyteOfDigitsPasted", MebibyteOfDigits,
                                                    Entry::Pasted, MebibyteOfDigits}),
                         NamedCases::CaseName);

// The same word pasted into the log itself, over its lines: the log shows
// it, and the game still answers the player and a close.
TEST_F(BadInputTest, AWordOfAMebibyteInTheLogLeavesTheGameAnswering)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    Player player(Server(), *window);

    Enter(player, conversationLog, MebibyteOfDigits, Entry::Pasted);

    ExpectLogToHoldWhole(player, conversationLog, MebibyteOfDigits);
    ExpectAClickToLand(player);
    ExpectACleanExit(*window);
}

// A letter of a script that the installed fonts lack the tables for makes
// Qt warn once for every glyph asked of the font (Noto Sans Thaana on
// Debian 13): the game's journal keeps one line and a count of them.
TEST_F(BadInputTest, AThaanaLetterSaidPrintsAFewLinesAtMost)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    Player player(Server(), *window);

    Enter(player, speechField, "\u0780", Entry::Typed);
    player.Click(speakButton.x, speakButton.y);
    EXPECT_NE(player
                  .CopyAllWhen(conversationLog.x, conversationLog.y,
                               [](const std::string &log) {
                                   return log.find("나:\u0780\n") != std::string::npos;
                               })
                  .find("나:\u0780\n"),
              std::string::npos)
        << "the remark never came";
    ExpectACleanExit(*window);

    const std::string errors = Game().Errors();
    EXPECT_LE(Occurrences(errors, "\n"), 4u) << errors.substr(0, 2000);
}

} // namespace
