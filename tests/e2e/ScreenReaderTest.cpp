// The game with the screen reader Orca on X11 under a real window manager,
// as a blind player meets it: Orca speaks each customer's lines and the
// player's own remarks as they enter the log, and the takings after a sale,
// wherever the focus is; it speaks a report as it appears, quoting the
// refused text once. None of it moves the focus. What counts is what Orca
// says, read from its debug file.

#include "AccessibleGame.h"
#include "AccessibleGameOnXvfb.h"
#include "OrcaScreenReader.h"
#include "Player.h"
#include "SpokenGame.h"
#include "WindowDesign.h"

#include "shop/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace AccessibleGame;
using namespace SpokenGame;

// Orca ends a sentence it was given without a full stop with one.
bool SaidAs(const std::string &spoken, const std::string &text)
{
    return spoken == text || spoken == text + ".";
}

// The player's remark, and its line in the log.
const std::string Remark = "안녕하세요 손님";
const std::string RemarkLine = "나:" + Remark;

// Whether Orca's words are a notification with the remark's line in it.
bool NamesTheRemark(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string &line) { return SaidAs(line, RemarkLine); });
}

class ScreenReaderTest : public AccessibleGameOnXvfb {
protected:
    // Orca is running before the game starts, as a player has it, and the
    // game turns its accessibility on for it.
    void SetUp() override
    {
        GameOnXvfb::SetUp();
        bus_ = std::make_unique<SessionBus>();
        orca_ = std::make_unique<OrcaScreenReader>(Server(), *bus_);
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

    std::unique_ptr<OrcaScreenReader> orca_;
};

struct FocusCase {
    const char *name;
    // The accessible name of the control that holds the focus.
    std::string control;
};

void PrintTo(const FocusCase &focus, std::ostream *out)
{
    *out << focus.name;
}

class VisitSpokenTest : public ScreenReaderTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(VisitSpokenTest, WhereverTheFocusIs)
{
    FocusOn(GetParam().control);
    const std::optional<std::string> visit =
        orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size());
    ASSERT_TRUE(visit) << "no customer's visit was spoken";

    std::vector<std::string> lines = NotifiedLines(*visit);
    ASSERT_NO_FATAL_FAILURE(ExpectVisitLines(lines));
    lines.resize(4);
    lines.push_back(" ");
    const std::vector<Accessible> tree =
        Tree([&](const auto &now) { return LogHolds(now, lines); });
    EXPECT_TRUE(LogHolds(tree, lines)) << "the spoken lines are not the log's";
    EXPECT_TRUE(Focused(tree, GetParam().control)) << "the focus moved";
}

INSTANTIATE_TEST_SUITE_P(Focus, VisitSpokenTest,
                         testing::Values(FocusCase{"Log", "대화창"},
                                         FocusCase{"PriceField", PriceField},
                                         FocusCase{"SpeechField", "할 말"}),
                         [](const testing::TestParamInfo<FocusCase> &focus) {
                             return std::string(focus.param.name);
                         });

// The captions' words for an item, by the name its customers say.
std::string SoldCaptionOf(const std::string &request)
{
    for (const auto &[name, caption] : {std::pair<const char *, const char *>{"책를", "책:"},
                                        {"리락쿠마문구세트를", "문구세트:"},
                                        {"USB지우개를", "USB지우개:"},
                                        {"뽑기를", "뽑기:"}})
        if (request.find(name) != std::string::npos)
            return caption;
    return "no item in " + request;
}

TEST_F(ScreenReaderTest, NamesTheTakingsAfterASale)
{
    FocusOn(PriceField);
    // Two sales, so that the second's takings follow from the first's.
    ASSERT_TRUE(PollUntil(
        [&] {
            const std::vector<std::string> said = orca_->Said();
            return std::count_if(said.begin(), said.end(), IsSale) >= 2;
        },
        2 * SaleTimeout))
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
// afterwards.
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
    // Keypad 8 for the field's line, then 7 for each line above it, until
    // the income's; each key once Orca has read the line of the last.
    for (const char *key = "KP_Up"; lines().size() < 40 && !heard(captions.front());
         key = "KP_Home") {
        const std::size_t read = lines().size();
        player_->Keys(key);
        ASSERT_TRUE(PollUntil([&] { return lines().size() > read; }, SpeechTimeout))
            << "flat review said nothing for " << key;
    }
    for (const CaptionWords &caption : captions)
        EXPECT_TRUE(heard(caption)) << caption.before << " was not read";

    const std::vector<Accessible> after = Tree([](const auto &now) { return Field(now)->focused; });
    EXPECT_TRUE(Focused(after, PriceField)) << "the review moved the focus";
    EXPECT_EQ(Field(after).value_or(Accessible{}).text, "7000") << "the review typed";
}

TEST_F(ScreenReaderTest, SpeaksThePlayersRemark)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRemark());
    FocusOn("말하기");
    const std::size_t before = orca_->Said().size();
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

    EXPECT_TRUE(orca_->WaitToSay(NamesTheRemark, SpeechTimeout, before))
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
    player_->Keys("space");
    EXPECT_TRUE(orca_->WaitToSay(NamesTheRemark, SpeechTimeout, before))
        << "the remark was not spoken";
}

// On a loaded machine Orca falls behind the game, and when it catches up it
// must still speak each announcement it was given, not only the last. Here
// it is stopped while the player's remark and then a customer's visit go
// into the log, and let go once both are there.
TEST_F(ScreenReaderTest, SpeaksEachAnnouncementAfterFallingBehind)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRemark());
    const std::size_t before = orca_->Said().size();

    orca_->Pause();
    const WindowDesign::Rect button = WindowDesign::Game().Control("Button1");
    player_->Click(button.CentreX(), button.CentreY());
    const auto visitAfterRemark = [](const std::vector<Accessible> &now) {
        const std::optional<Accessible> log = FindAccessible(now, "text", "대화창");
        const std::size_t remark = log ? log->text.find(RemarkLine) : std::string::npos;
        return remark != std::string::npos && log->text.find(Request, remark) != std::string::npos;
    };
    const bool visited = visitAfterRemark(Tree(visitAfterRemark));
    orca_->Resume();
    ASSERT_TRUE(visited) << "no customer came after the remark";

    EXPECT_TRUE(orca_->WaitToSay(NamesTheRemark, SpeechTimeout, before))
        << "the remark was not spoken";
    EXPECT_TRUE(orca_->WaitToSay(IsVisit, SpeechTimeout, before)) << "the visit was not spoken";
}

TEST_F(ScreenReaderTest, SpeaksTheReportOnceAsItAppears)
{
    FocusOn(PriceField);
    player_->Keys("ctrl+a");
    player_->Type("abc");
    ASSERT_TRUE(PollUntil([&] { return ReportSpoken(orca_->Said(), "abc"); }, SpeechTimeout))
        << "the report was not spoken";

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
    ASSERT_TRUE(orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size()));
    const std::vector<std::string> said = orca_->Said();
    EXPECT_EQ(std::count_if(said.begin(), said.end(), IsReportHeading), 1);
}

// Tab from the log through the price fields: Orca names each field and
// speaks its whole value, which the field selects as the focus comes in.
TEST_F(ScreenReaderTest, TabSpeaksEachPriceWhole)
{
    FocusOn("대화창");
    for (const auto &[name, value] :
         std::vector<std::pair<std::string, std::string>>{{"책 가격", "10000"},
                                                          {"문구세트 가격", "7000"},
                                                          {"USB지우개 가격", "5300"},
                                                          {"뽑기 가격", "1000"}}) {
        const std::size_t before = orca_->Said().size();
        player_->Keys("Tab");
        const std::string field = name + " text.";
        ASSERT_TRUE(orca_->WaitToSay([&](const std::string &words) { return words == field; },
                                     SpeechTimeout, before))
            << "Orca did not name " << name;
        const auto named = [&] {
            const std::vector<std::string> said = orca_->Said();
            return static_cast<std::size_t>(
                std::find(said.begin() + static_cast<std::ptrdiff_t>(before), said.end(), field) -
                said.begin());
        };
        EXPECT_TRUE(orca_->WaitToSay(
            [&](const std::string &words) { return words == value + " selected."; }, SpeechTimeout,
            named()))
            << name << " was not spoken as " << value;
    }
}

struct WordCase {
    const char *name;
    // The field, what it holds, and the last word of it.
    std::string field, text, lastWord;
};

void PrintTo(const WordCase &word, std::ostream *out)
{
    *out << word.name;
}

class WordMoveTest : public ScreenReaderTest, public testing::WithParamInterface<WordCase> {};

// End, then Ctrl+Left with Ctrl held as a hand holds it: Orca asks the
// field for the word at the end of its text and at the caret, and names
// the last word; the game goes on, and Orca speaks the next customer.
TEST_P(WordMoveTest, CtrlLeftFromTheEndNamesTheWordAndTheGameGoesOn)
{
    const WordCase &word = GetParam();
    FocusOn(word.field);
    player_->Keys("ctrl+a");
    player_->Type(word.text);
    ASSERT_TRUE(Field(Tree([&](const auto &now) {
        const std::optional<Accessible> field = FindAccessible(now, "text", word.field);
        return field && field->text == word.text;
    })));
    player_->Keys("End");
    // Orca takes a caret move for one by word when the last key it has
    // heard is the arrow with Ctrl down; it hears the keys and the field's
    // move on two ways, so it must not be behind on the first: the Left
    // goes once it has echoed the Ctrl.
    std::size_t before = orca_->Said().size();
    player_->Hold("ctrl");
    const bool heardCtrl =
        orca_
            ->WaitToSay([](const std::string &words) { return words.starts_with("left control"); },
                        SpeechTimeout, before)
            .has_value();
    before = orca_->Said().size();
    player_->Keys("Left");
    const std::optional<std::string> named =
        orca_->WaitToSay([&](const std::string &words) { return SaidAs(words, word.lastWord); },
                         SpeechTimeout, before);
    player_->Release("ctrl");
    EXPECT_TRUE(heardCtrl) << "Orca did not hear Ctrl";
    EXPECT_TRUE(named) << "Orca did not name " << word.lastWord;

    EXPECT_TRUE(orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size()))
        << "no customer was spoken after the move";
}

INSTANTIATE_TEST_SUITE_P(Fields, WordMoveTest,
                         testing::Values(WordCase{"PriceField", "책 가격", "10000", "10000"},
                                         WordCase{"SpeechField", "할 말", "안녕 손님", "손님"}),
                         [](const testing::TestParamInfo<WordCase> &word) {
                             return std::string(word.param.name);
                         });

// F2 speaks the whole status where the keys are; F3 the last exchange
// again. Neither moves the focus or types into the field.
TEST_F(ScreenReaderTest, StatusKeySpeaksTheIncomeAndEveryCount)
{
    FocusOn(PriceField);
    const std::optional<std::string> visit =
        orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size());
    ASSERT_TRUE(visit) << "no customer's visit was spoken";

    std::size_t before = orca_->Said().size();
    player_->Keys("F2");
    const auto isStatus = [](const std::string &words) {
        const std::vector<std::string> lines = NotifiedLines(words);
        if (lines.size() != 1 || !lines[0].starts_with("수입:"))
            return false;
        std::istringstream captions(lines[0]);
        std::vector<std::string> said;
        for (std::string caption; captions >> caption;)
            said.push_back(caption.ends_with(".") ? caption.substr(0, caption.size() - 1)
                                                  : caption);
        std::vector<std::string> prefixes = {"수입:"};
        for (const CatalogueItem &item : Catalogue)
            prefixes.emplace_back(item.CaptionPrefix);
        if (said.size() != prefixes.size())
            return false;
        for (std::size_t i = 0; i < prefixes.size(); ++i)
            if (!said[i].starts_with(prefixes[i]) || !said[i].ends_with(i == 0 ? "원" : "번"))
                return false;
        return true;
    };
    EXPECT_TRUE(orca_->WaitToSay(isStatus, SpeechTimeout, before)) << "the status was not spoken";

    // The exchange repeated is the last the game had, which Orca may not
    // yet have spoken when the key goes: some visit is then heard twice.
    player_->Keys("F3");
    EXPECT_TRUE(PollUntil(
        [&] {
            std::vector<std::string> visits;
            for (const std::string &words : orca_->Said())
                if (IsVisit(words))
                    visits.push_back(words);
            std::sort(visits.begin(), visits.end());
            return std::adjacent_find(visits.begin(), visits.end()) != visits.end();
        },
        SpeechTimeout))
        << "the last exchange was not spoken again";

    const std::vector<Accessible> after = Tree([](const auto &now) { return Field(now)->focused; });
    EXPECT_TRUE(Focused(after, PriceField)) << "a key moved the focus";
    EXPECT_EQ(Field(after).value_or(Accessible{}).text, "7000") << "a key typed";
}

} // namespace
