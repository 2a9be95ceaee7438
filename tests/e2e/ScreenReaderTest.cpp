// The game with the screen reader Orca on X11 under a real window manager,
// as a blind player meets it: Orca speaks each customer's visit in a few
// words as it enters the log, or its lines and the takings once the player
// has switched to the full wording, and the player's own remarks, wherever
// the focus is; it speaks a report as it appears, quoting the refused text
// once, and shows each on its braille display. None of it moves the focus.
// What counts is what Orca says and brailles, read from its debug file.

#include "AccessibleGame.h"
#include "AccessibleGameOnXvfb.h"
#include "OrcaScreenReader.h"
#include "Player.h"
#include "SpokenGame.h"
#include "SpokenPast.h"
#include "WindowDesign.h"

#include "NamedCases.h"

#include "shop/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using NamedCases::PrintTo;

using namespace AccessibleGame;
using namespace SpokenGame;

// The player's remark, and its line in the log.
const std::string Remark = "안녕하세요 손님";
const std::string RemarkLine = "나:" + Remark;

// Whether Orca's words are a notification with the remark's line in it.
bool NamesTheRemark(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string &line) { return SaysWords(line, RemarkLine); });
}

// Whether Orca's braille display has shown the words, as its speech says
// them or without the full stop that its speech adds, from the given line
// on.
bool Brailled(const OrcaScreenReader &orca, const std::string &words, std::size_t from = 0)
{
    const std::vector<std::string> lines = orca.Brailled();
    return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())),
                       lines.end(),
                       [&](const std::string &line) { return SaysWords(words, line); });
}

// The words of a notification that Orca spoke, as one line.
std::string NotifiedWords(const std::string &words)
{
    std::string joined;
    for (const std::string &line : NotifiedLines(words))
        joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

class ScreenReaderTest : public AccessibleGameOnXvfb {
protected:
    // Orca is running before the game starts, as a player has it, and the
    // game turns its accessibility on for it.
    void SetUp() override
    {
        GameOnXvfb::SetUp();
        bus_ = std::make_unique<SessionBus>();
        orca_ = std::make_unique<OrcaScreenReader>(Server().ClientEnvironment(), *bus_);
        StartTheGame(bus_->PlayerVariables());
    }

    void TearDown() override
    {
        if (HasFailure() && orca_)
            std::cerr << "Orca said:\n" << orca_->Transcript();
        GameOnXvfb::TearDown();
    }

    static bool Focused(const std::vector<Accessible> &tree, const std::string &name)
    {
        return std::any_of(tree.begin(), tree.end(), [&](const Accessible &accessible) {
            return accessible.name == name && accessible.focused;
        });
    }

    // Moves the focus to the control with the accessible name, as a screen
    // reader can, and waits until it holds it.
    void FocusOn(const std::string &name)
    {
        FocusAccessible(*bus_, Game().Pid(), name);
        ASSERT_TRUE(Focused(Tree([&](const auto &now) { return Focused(now, name); }), name))
            << name << " did not take the focus";
    }

    // Types the player's remark into the speech field and waits until the
    // field holds it.
    void TypeTheRemark()
    {
        FocusOn("할 말");
        player_->Type(Remark);
        ASSERT_TRUE(Field(Tree([](const auto &now) {
            const std::optional<Accessible> speech = FindAccessible(now, "text", "할 말");
            return speech && speech->text == Remark;
        })));
    }

    // Where Orca and the game's log stand as the player is about to press
    // a key or click, for the wait for the game's answer.
    PastTheAnswer BeforeTheAnswer()
    {
        const std::vector<std::string> said = orca_->Said();
        return PastTheAnswer(said, ReadAccessibleTree(*bus_, Game().Pid()));
    }

    // Switches the announcements to the whole exchange, and waits until
    // Orca says so.
    void SwitchToTheFullWording()
    {
        PastTheAnswer answer = BeforeTheAnswer();
        player_->Keys("F4");
        // The game words its visits in full only once the key has switched
        // the wording, and says so as it switches: a visit in full spoken
        // first shows that the words of the switch will not come.
        ASSERT_TRUE(orca_->WaitToSay(
            [](const std::string &words) {
                return SaysWords(NotifiedWords(words), std::string(FullWording));
            },
            SpeechTimeout, answer.From(), AnyOf(IsFullVisit, answer)))
            << "Orca did not say that the wording changed";
    }

    std::unique_ptr<OrcaScreenReader> orca_;
};

struct FocusCase {
    const char *name;
    // The accessible name of the control that holds the focus.
    std::string control;
};

class VisitSpokenTest : public ScreenReaderTest, public testing::WithParamInterface<FocusCase> {};

// A visit is spoken in a few words, which tell of the lines it left in the
// log, and Orca's braille display shows them.
TEST_P(VisitSpokenTest, WhereverTheFocusIs)
{
    FocusOn(GetParam().control);
    const std::size_t brailled = orca_->Brailled().size();
    const std::optional<std::string> visit =
        orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size(), IsUnreadableVisit);
    ASSERT_TRUE(visit) << "no customer's visit was spoken";

    const std::optional<BriefVisit> brief = BriefVisitIn(*visit);
    ASSERT_TRUE(brief) << "not in a few words: " << *visit;
    const std::vector<std::string> lines = brief->LogLines();
    const std::vector<Accessible> tree =
        Tree([&](const auto &now) { return LogHolds(now, lines); });
    EXPECT_TRUE(LogHolds(tree, lines)) << "the spoken words are not the log's";
    EXPECT_TRUE(Focused(tree, GetParam().control)) << "the focus moved";
    EXPECT_TRUE(
        PollUntil([&] { return Brailled(*orca_, NotifiedWords(*visit), brailled); }, SpeechTimeout))
        << "the braille display did not show " << NotifiedWords(*visit);
}

INSTANTIATE_TEST_SUITE_P(Focus, VisitSpokenTest,
                         testing::Values(FocusCase{"Log", "대화창"},
                                         FocusCase{"PriceField", PriceField},
                                         FocusCase{"SpeechField", "할 말"}),
                         NamedCases::CaseName);

// The captions' words for an item, by the name its customers say.
std::string SoldCaptionOf(const std::string &request)
{
    for (const ItemWords &item : Items)
        if (request.find(std::string(Request) + item.name + "를") != std::string::npos)
            return item.caption + ":";
    return "no item in " + request;
}

// In the full wording, a visit is spoken line by line, and a sale with the
// takings: the income and the units sold of the item, as the captions have
// them.
TEST_F(ScreenReaderTest, NamesTheTakingsAfterASaleInTheFullWording)
{
    FocusOn(PriceField);
    ASSERT_NO_FATAL_FAILURE(SwitchToTheFullWording());
    // The log holds each answer before Orca, however far behind, speaks
    // it: an answer there worded otherwise, before the first sale, means
    // no sale will be read. Without a sale in time, the wait for Orca's
    // words below decides.
    const std::vector<Accessible> logged = Tree([](const auto &now) {
        return LogHolds(now, {std::string(Purchase)}) || AnswerWordedOtherwise(now);
    });
    ASSERT_EQ(AnswerWordedOtherwise(logged), std::nullopt) << "a customer's answer in the log";
    // Two sales, so that the second's takings follow from the first's; a
    // visit that cannot be read, in either wording, shows that no sale
    // will be read either.
    ASSERT_EQ(orca_->WaitToSayEach(2, IsSale, 2 * SaleTimeout, 0, IsUnreadableVisit).size(), 2u)
        << "two sales were not spoken";

    // Orca may speak a visit long after the game had it, when a loaded
    // machine starves it, and a sale made before Orca listened is never
    // spoken; so the takings it names are checked against the sales it
    // spoke before: from one spoken sale to the next the income grows by
    // the price quoted, and the item's count by one.
    const auto number = [](const std::string &text, const std::string &after) {
        const std::size_t at = text.find(after);
        return at == std::string::npos ? -1LL : std::stoll(text.substr(at + after.size()));
    };
    std::optional<long long> income;
    std::map<std::string, long long> sold;
    for (const std::string &words : orca_->Said()) {
        if (!IsSale(words))
            continue;
        const std::vector<std::string> lines = NotifiedLines(words);
        ASSERT_NO_FATAL_FAILURE(ExpectVisitLines(lines));
        ASSERT_EQ(lines.size(), 5u) << "a sale without its takings: " << words;
        const long long price = number(lines[1], "? ");
        const std::string item = SoldCaptionOf(lines[0]);
        const std::string &takings = lines.back();
        ASSERT_TRUE(takings.starts_with("수입:")) << takings;
        const long long namedIncome = number(takings, "수입:");
        const long long namedSold = number(takings, " " + item);
        ASSERT_GE(namedSold, 1) << item << " is not what " << takings << " names";
        if (income) {
            EXPECT_EQ(namedIncome, *income + price) << takings << " after " << lines[0];
        }
        if (sold.contains(item)) {
            EXPECT_EQ(namedSold, sold[item] + 1) << takings << " after " << lines[0];
        }
        income = namedIncome;
        sold[item] = namedSold;
    }
    EXPECT_TRUE(Focused(Tree([](const auto &now) { return Focused(now, PriceField); }), PriceField))
        << "the focus moved";
}

// Orca's flat review reads the window as it shows, line by line, from
// where the focus is: on its desktop layout, with Num Lock off, the
// keypad's 8 (KP_Up to X) reads this line and 7 (KP_Home) the one above.
// It moves neither the focus nor the caret, so the player goes on typing
// afterwards. Each key is held until Orca has read its line, as a hand
// holds a key for longer than Orca takes to handle it: Orca 51 keeps its
// place in the review only when, as it handles a review key, the last key
// event it has seen is the release of the review key before. A press and
// release sent at once both reach it before it handles the press, so that
// each key of such a tap would start the review over from the focus (its
// debug log: "is last input event: False", "Creating new context").
TEST_F(ScreenReaderTest, FlatReviewReadsTheTakingsFromThePriceField)
{
    FocusOn(PriceField);
    // A customer may buy while the review goes on, so each caption is
    // recognised by its words around the number, whatever the number.
    struct CaptionWords {
        std::string before, after;
    };
    const std::vector<CaptionWords> captions = {
        {"수입:", "원"}, {"책:", "번"}, {"문구세트:", "번"}, {"USB지우개:", "번"}, {"뽑기:", "번"}};
    const auto reads = [](const std::string &line, const CaptionWords &caption) {
        for (std::size_t at = line.find(caption.before); at != std::string::npos;
             at = line.find(caption.before, at + 1)) {
            std::size_t end = at + caption.before.size();
            if (end < line.size() && line[end] == '-')
                ++end;
            const std::size_t digits = end;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9')
                ++end;
            if (end > digits && line.compare(end, caption.after.size(), caption.after) == 0)
                return true;
        }
        return false;
    };

    // The lines are what Orca says after the first key, other than its echo
    // of the keys and the customers who come meanwhile.
    const std::size_t start = orca_->Said().size();
    const auto lines = [&] {
        std::vector<std::string> reviewed;
        const std::vector<std::string> said = orca_->Said();
        for (std::size_t i = start; i < said.size(); ++i)
            if (!said[i].starts_with(Notification) && said[i] != "num lock on" &&
                !(said[i].size() == 2 && said[i][1] == ' '))
                reviewed.push_back(said[i]);
        return reviewed;
    };
    const auto heard = [&](const CaptionWords &caption) {
        const std::vector<std::string> reviewed = lines();
        return std::any_of(reviewed.begin(), reviewed.end(),
                           [&](const std::string &line) { return reads(line, caption); });
    };
    constexpr std::size_t ReviewLinesAtMost = 80;
    // Keypad 8 for the field's line, then 7 for each line above it, until
    // the income's; each key once Orca has read the line of the last. The
    // log's lines, the credits' and the labels lie at heights of their own,
    // so each is a line of the review: 25 to 40 lie above the field as the
    // log fills, and the bound only ends a review that never gets there.
    for (const char *key = "KP_Up"; lines().size() < ReviewLinesAtMost && !heard(captions.front());
         key = "KP_Home") {
        const std::size_t read = lines().size();
        player_->Hold(key);
        const bool said = PollUntil([&] { return lines().size() > read; }, SpeechTimeout);
        player_->Release(key);
        ASSERT_TRUE(said) << "flat review said nothing for " << key;
    }
    for (const CaptionWords &caption : captions)
        EXPECT_TRUE(heard(caption)) << caption.before << " was not read";
    // Each line of the credits lies at its own height: the income's line
    // holds none of the credits' lines below their heading.
    for (const std::string &line : lines())
        EXPECT_FALSE(reads(line, captions.front()) &&
                     line.find("감사드립니다") != std::string::npos)
            << "the credits are read on the income's line: " << line;

    const std::vector<Accessible> after = Tree([](const auto &now) { return Field(now)->focused; });
    EXPECT_TRUE(Focused(after, PriceField)) << "the review moved the focus";
    EXPECT_EQ(Field(after).value_or(Accessible{}).text, "7000") << "the review typed";
}

TEST_F(ScreenReaderTest, SpeaksThePlayersRemark)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRemark());
    FocusOn("말하기");
    PastTheAnswer remark = BeforeTheAnswer();
    // On one core's share for four tests, no Space has been heard at all
    // once the focus reached the button, neither by Orca nor by the game,
    // however often it was pressed. This test is about what Orca says of a
    // remark (FocusedButtonTest is about the key), so the player clicks.
    const WindowDesign::Rect button = WindowDesign::Game().Control("Button1");
    player_->Click(button.CentreX(), button.CentreY());
    const auto spoke = [](const std::vector<Accessible> &now) {
        const std::optional<Accessible> speech = FindAccessible(now, "text", "할 말");
        return speech && speech->text.empty();
    };
    ASSERT_TRUE(spoke(Tree(spoke))) << "the click did not speak";

    EXPECT_TRUE(orca_->WaitToSay(NamesTheRemark, SpeechTimeout, remark.From(), remark))
        << "the remark was not spoken";
    EXPECT_TRUE(Focused(Tree([](const auto &now) { return Focused(now, "말하기"); }), "말하기"));
}

// The way a player who cannot see the button presses it: Tab from the
// speech field to 말하기, which Orca names, then Space.
TEST_F(ScreenReaderTest, SpeaksTheRemarkSentWithTabAndSpace)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRemark());
    const std::size_t before = orca_->Said().size();
    player_->Keys("Tab");
    ASSERT_TRUE(
        orca_->WaitToSay([](const std::string &words) { return NamesButton(words, "말하기"); },
                         SpeechTimeout, before))
        << "Orca did not name the button";
    PastTheAnswer remark = BeforeTheAnswer();
    player_->Keys("space");
    EXPECT_TRUE(orca_->WaitToSay(NamesTheRemark, SpeechTimeout, remark.From(), remark))
        << "the remark was not spoken";
}

// The visits that the log holds after the player's remark, in a few
// words each, as far as the log tells them (the income is not in it).
std::vector<std::string> VisitsAfterTheRemark(const std::vector<Accessible> &tree)
{
    std::vector<std::string> visits;
    const std::optional<Accessible> log = FindAccessible(tree, "text", "대화창");
    if (!log)
        return visits;
    const std::size_t remark = log->text.find(RemarkLine);
    if (remark == std::string::npos)
        return visits;
    std::istringstream lines(log->text.substr(remark));
    std::vector<std::string> logged;
    for (std::string line; std::getline(lines, line);)
        logged.push_back(line);
    for (std::size_t i = 0; i + 2 < logged.size(); ++i) {
        for (const ItemWords &item : Items) {
            const std::string request = std::string(Request) + item.name + "를 사고 싶은데...";
            const std::string quote = "나:아, 그거요? ";
            if (logged[i] != request || !logged[i + 1].starts_with(quote))
                continue;
            const std::string price =
                logged[i + 1].substr(quote.size(), logged[i + 1].find("원") - quote.size());
            visits.push_back(item.caption + " " + price + "원, " +
                             logged[i + 2].substr(std::string("손님:").size()));
        }
    }
    return visits;
}

// On a loaded machine Orca falls behind the game, and when it catches up it
// must still speak each announcement it was given, not only the last. Here
// it is stopped for half a minute while the player's remark and then the
// customers of that half minute go into the log, and let go once they are
// all there: it speaks each of them once, in order.
TEST_F(ScreenReaderTest, SpeaksEachAnnouncementAfterFallingBehindHalfAMinute)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRemark());
    PastTheAnswer remarkSpoken = BeforeTheAnswer();
    const std::size_t before = remarkSpoken.From();

    orca_->Pause();
    const auto paused = std::chrono::steady_clock::now();
    const WindowDesign::Rect button = WindowDesign::Game().Control("Button1");
    player_->Click(button.CentreX(), button.CentreY());
    // Half a minute, and customers in it; the tree is the game's, which
    // answers while Orca is stopped.
    std::vector<std::string> logged;
    const auto halfAMinuteOfCustomers = [&](const std::vector<Accessible> &now) {
        logged = VisitsAfterTheRemark(now);
        return std::chrono::steady_clock::now() - paused >= std::chrono::seconds(30) &&
               logged.size() >= 2;
    };
    // The half minute need not run out for an answer worded otherwise.
    const std::vector<Accessible> tree = Tree(halfAMinuteOfCustomers, [](const auto &now) {
        return AnswerWordedOtherwise(now).has_value();
    });
    const bool visited = halfAMinuteOfCustomers(tree);
    orca_->Resume();
    ASSERT_EQ(AnswerWordedOtherwise(tree), std::nullopt) << "a customer's answer in the log";
    ASSERT_TRUE(visited) << "no two customers came in half a minute after the remark";

    ASSERT_TRUE(orca_->WaitToSay(NamesTheRemark, SpeechTimeout, before, remarkSpoken))
        << "the remark was not spoken";
    // Orca speaks in the order the game announced: the visits after the
    // remark begin with those logged while it was stopped, each once.
    const std::vector<std::string> said = orca_->Said();
    const auto remark =
        static_cast<std::size_t>(std::find_if(said.begin() + static_cast<std::ptrdiff_t>(before),
                                              said.end(), NamesTheRemark) -
                                 said.begin());
    std::vector<std::string> spoken;
    for (const std::string &words : orca_->WaitToSayEach(logged.size(), IsBriefVisit, SpeechTimeout,
                                                         remark, IsUnreadableVisit)) {
        const BriefVisit visit = *BriefVisitIn(words);
        spoken.push_back(visit.item.caption + " " + visit.price + "원, " + visit.answer);
    }
    EXPECT_EQ(spoken, logged) << "not each visit of the half minute was spoken once, in order";
}

TEST_F(ScreenReaderTest, SpeaksTheReportOnceAsItAppears)
{
    FocusOn(PriceField);
    player_->Keys("ctrl+a");
    player_->Type("abc");
    ASSERT_TRUE(PollUntil([&] { return ReportSpoken(orca_->Said(), "abc"); }, SpeechTimeout))
        << "the report was not spoken";
    EXPECT_TRUE(PollUntil([&] { return ReportBrailled(orca_->Brailled(), "abc"); }, SpeechTimeout))
        << "the braille display did not show the report";

    // Typing goes on into the field; the report quotes the longer text
    // without being spoken again, and goes once the price is mended.
    player_->Type("def");
    std::vector<Accessible> tree =
        Tree([](const auto &now) { return ReportQuotes(now, "abcdef"); });
    EXPECT_TRUE(ReportQuotes(tree, "abcdef"));
    EXPECT_TRUE(Focused(tree, PriceField)) << "the report took the focus";
    EXPECT_EQ(Field(tree).value_or(Accessible{}).text, "abcdef");
    player_->Keys("ctrl+a");
    player_->Type("7000");
    tree = Tree([](const auto &now) { return !Report(now) && Field(now)->text == "7000"; });
    EXPECT_FALSE(Report(tree)) << "a mended price left the report open";

    // Orca speaks in the order things happen: once it has spoken a visit
    // after the report closed, it has said all it had to say of the report.
    ASSERT_TRUE(orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size(), IsUnreadableVisit));
    const std::vector<std::string> said = orca_->Said();
    EXPECT_EQ(std::count_if(said.begin(), said.end(), IsReportHeading), 1);
}

// Tab from the log through the price fields: Orca names each field and
// speaks its whole value, which the field selects as the focus comes in,
// once; leaving a field clears its selection without a word.
TEST_F(ScreenReaderTest, TabSpeaksEachPriceWholeOnce)
{
    FocusOn("대화창");
    const std::size_t start = orca_->Said().size();
    const std::vector<std::pair<std::string, std::string>> prices = {{"책 가격", "10000"},
                                                                     {"문구세트 가격", "7000"},
                                                                     {"USB지우개 가격", "5300"},
                                                                     {"뽑기 가격", "1000"}};
    for (const auto &[name, value] : prices) {
        const std::size_t before = orca_->Said().size();
        player_->Keys("Tab");
        const std::optional<std::size_t> named =
            orca_->WaitToSayWords(name + " text", SpeechTimeout, before);
        ASSERT_TRUE(named) << "Orca did not name " << name;
        EXPECT_TRUE(orca_->WaitToSayWords(value + " selected", SpeechTimeout, *named))
            << name << " was not spoken as " << value;
    }
    // The last field's value is spoken by now; every value went before it.
    const std::vector<std::string> said = orca_->Said();
    for (const auto &[name, value] : prices) {
        EXPECT_EQ(std::count_if(said.begin() + static_cast<std::ptrdiff_t>(start), said.end(),
                                [&](const std::string &words) {
                                    return words == value || words == value + " selected." ||
                                           words == value + " selected";
                                }),
                  1)
            << name << " was not spoken as " << value << " once";
    }
    EXPECT_EQ(std::count(said.begin() + static_cast<std::ptrdiff_t>(start), said.end(),
                         "Text unselected."),
              0)
        << "leaving a field was spoken";
}

struct WordCase {
    const char *name;
    // The field, what it holds, the key that puts the caret at one end, the
    // arrow pressed with Ctrl, and the word Orca names.
    std::string field, text, end, arrow, word;
};

class WordMoveTest : public ScreenReaderTest, public testing::WithParamInterface<WordCase> {};

// End, then Ctrl+Left with Ctrl held as a hand holds it: Orca asks the
// field for the word at the end of its text and at the caret, and names
// the last word. Home, then Ctrl+Right: the caret stops at the next word's
// start, and Orca names the word passed from the first press. The game
// goes on, and Orca speaks the next customer.
TEST_P(WordMoveTest, CtrlArrowNamesTheWordAndTheGameGoesOn)
{
    const WordCase &word = GetParam();
    FocusOn(word.field);
    player_->Keys("ctrl+a");
    player_->Type(word.text);
    ASSERT_TRUE(Field(Tree([&](const auto &now) {
        const std::optional<Accessible> field = FindAccessible(now, "text", word.field);
        return field && field->text == word.text;
    })));
    player_->Keys(word.end);
    // Orca takes a caret move for one by word when the last key it has
    // heard is the arrow with Ctrl down; it hears the keys and the field's
    // move on two ways, so it must not be behind on the first: the arrow
    // goes once it has echoed the Ctrl.
    std::size_t before = orca_->Said().size();
    player_->Hold("ctrl");
    const bool heardCtrl =
        orca_
            ->WaitToSay([](const std::string &words) { return words.starts_with("left control"); },
                        SpeechTimeout, before)
            .has_value();
    before = orca_->Said().size();
    player_->Keys(word.arrow);
    const std::optional<std::string> named =
        orca_->WaitToSay([&](const std::string &words) { return SaysWords(words, word.word); },
                         SpeechTimeout, before);
    player_->Release("ctrl");
    EXPECT_TRUE(heardCtrl) << "Orca did not hear Ctrl";
    EXPECT_TRUE(named) << "Orca did not name " << word.word;

    EXPECT_TRUE(orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size(), IsUnreadableVisit))
        << "no customer was spoken after the move";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WordMoveTest,
    testing::Values(WordCase{"PriceField", "책 가격", "10000", "End", "Left", "10000"},
                    WordCase{"SpeechField", "할 말", "안녕 손님", "End", "Left", "손님"},
                    WordCase{"FirstRight", "할 말", "가나 다라 마바", "Home", "Right", "가나"}),
    NamedCases::CaseName);

// F2 speaks the whole status and the wording where the keys are, and the
// braille display shows it; F3 the last exchange again, in full. Neither
// moves the focus or types into the field.
TEST_F(ScreenReaderTest, StatusKeySpeaksTheIncomeAndEveryCount)
{
    FocusOn(PriceField);
    const std::optional<std::string> visit =
        orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size(), IsUnreadableVisit);
    ASSERT_TRUE(visit) << "no customer's visit was spoken";

    const std::size_t brailled = orca_->Brailled().size();
    PastTheAnswer statusSpoken = BeforeTheAnswer();
    player_->Keys("F2");
    // The takings worded otherwise end the wait too: the key has one answer.
    const std::optional<std::string> status = orca_->WaitToSay(
        IsStatus, SpeechTimeout, statusSpoken.From(), AnyOf(IsUnreadableStatus, statusSpoken));
    EXPECT_TRUE(status) << "the status was not spoken";
    if (status) {
        EXPECT_TRUE(PollUntil([&] { return Brailled(*orca_, NotifiedWords(*status), brailled); },
                              SpeechTimeout))
            << "the braille display did not show the status";
    }

    // The exchange repeated is the last the game had, in full, which Orca
    // may have spoken in a few words or not yet at all.
    PastTheAnswer exchangeSpoken = BeforeTheAnswer();
    player_->Keys("F3");
    EXPECT_TRUE(orca_->WaitToSay(IsFullVisit, SpeechTimeout, exchangeSpoken.From(),
                                 AnyOf(IsUnreadableVisit, exchangeSpoken)))
        << "the last exchange was not spoken again in full";

    const std::vector<Accessible> after = Tree([](const auto &now) { return Field(now)->focused; });
    EXPECT_TRUE(Focused(after, PriceField)) << "a key moved the focus";
    EXPECT_EQ(Field(after).value_or(Accessible{}).text, "7000") << "a key typed";
}

// F5 steps back through the exchanges and F6 forth, each in full, from a
// place that the customers coming meanwhile leave where it was: back twice
// and forth once comes to the first again. No key moves the focus.
TEST_F(ScreenReaderTest, HistoryKeysStepBackAndForthThroughTheExchanges)
{
    FocusOn("대화창");
    ASSERT_EQ(orca_->WaitToSayEach(2, IsBriefVisit, 2 * VisitTimeout, 0, IsUnreadableVisit).size(),
              2u)
        << "two visits were not spoken";

    std::vector<std::string> heard;
    for (const char *key : {"F5", "F5", "F6"}) {
        PastTheAnswer exchangeSpoken = BeforeTheAnswer();
        player_->Keys(key);
        const std::optional<std::string> exchange =
            orca_->WaitToSay(IsFullVisit, SpeechTimeout, exchangeSpoken.From(),
                             AnyOf(IsUnreadableVisit, exchangeSpoken));
        ASSERT_TRUE(exchange) << key << " spoke no exchange in full";
        heard.push_back(*exchange);
    }
    EXPECT_EQ(heard[2], heard[0]) << "F5, F5, F6 did not come back to the first exchange";
    EXPECT_TRUE(Focused(Tree([](const auto &now) { return Focused(now, "대화창"); }), "대화창"))
        << "a key moved the focus";
}

// Orca's "speak window title", Insert and keypad Enter on its desktop
// layout, names the game's window.
TEST_F(ScreenReaderTest, TheWindowTitleIsSpoken)
{
    FocusOn(PriceField);
    const std::size_t before = orca_->Said().size();
    player_->Hold("Insert");
    player_->Keys("KP_Enter");
    player_->Release("Insert");
    EXPECT_TRUE(orca_->WaitToSay([](const std::string &words) { return SaysWords(words, Title); },
                                 SpeechTimeout, before))
        << "the window's title was not spoken";
}

} // namespace
