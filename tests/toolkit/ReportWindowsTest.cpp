#include "toolkit/ReportWindows.h"

#include "CaptionContrast.h"
#include "SchemeInForce.h"
#include "WaitUntil.h"
#include "runtime/Exception.h"
#include "runtime/StrToInt.h"
#include "toolkit/DesignProperties.h"
#include "toolkit/ReadableText.h"

#include "NamedCases.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <tuple>

// gtest's printer finds this by the enumeration's own namespace, the global
// one, so failures name the presentation rather than its bytes.
static const char *NameOf(ReportWindows::Presentation presentation)
{
    // These words also become parts of test names, so they have to stay plain letters, digits or
    // underscores.
    return presentation == ReportWindows::Presentation::OwnWindow ? "OwnWindow" : "InsideOwner";
}

static void PrintTo(ReportWindows::Presentation presentation, std::ostream *out)
{
    *out << NameOf(presentation);
}

namespace {

using NamedCases::PrintTo;

using Presentation = ReportWindows::Presentation;

constexpr int Deadline = 20000;
const QString Title = QStringLiteral("모로빈");
const QString ShortMessage = QStringLiteral("'\u2068o\u2069'은(는) 올바른 정수가 아닙니다.");
const QString LongMessage =
    QStringLiteral("'\u2068ops, seven thousand and a few more words\u2069'은(는) 올바른 정수가 "
                   "아닙니다.");
// What a screen reader reads of them: the same without the isolate marks.
const QString ShortSpoken = QStringLiteral("'o'은(는) 올바른 정수가 아닙니다.");
const QString LongSpoken =
    QStringLiteral("'ops, seven thousand and a few more words'은(는) 올바른 정수가 아닙니다.");

// A window with a field that holds the focus, and the reports over it. A
// control before the field in the tab order, as the game's log is, is
// where Qt would put the focus once a focused notice hides.
class ReportsOverAField : public testing::Test {
protected:
    void Start(Presentation presentation)
    {
        QGuiApplication::setApplicationDisplayName(Title);
        reports.emplace([this] { return &owner; }, presentation);
        reports->Dismissed = [this](ReportPresenter::ReportId id) { dismissed.push_back(id); };
        owner.resize(600, 400);
        log = new QLineEdit(&owner);
        field = new QLineEdit(&owner);
        owner.show();
        field->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
    }

    // As a keyboard player does: switching to the report's window, or with
    // Tab from the field to the notice in the main window.
    void MoveTheFocusToTheReport()
    {
        ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));
        if (Report()->isWindow())
            Report()->activateWindow();
        else
            QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(WaitUntil(
            [] { return Report() && Report()->isAncestorOf(QApplication::focusWidget()); },
            Deadline));
    }

    std::string FocusName(const QWidget *widget) const
    {
        return widget == nullptr ? "nothing" : widget == log ? "the log" : "another widget";
    }

    // The one shown report, if there is one.
    static ReportNotice *Report()
    {
        // Hidden widgets are in this list too, so the visibility check keeps out a notice that is
        // closed but not yet destroyed.
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *notice = qobject_cast<ReportNotice *>(widget); notice && notice->isVisible())
                return notice;
        return nullptr;
    }

    // Needs a shown report: it uses the result of Report() unchecked, so tests assert that one
    // exists before they call it.
    static QLabel *Text() { return Report()->findChild<QLabel *>(); }

    QWidget owner;
    QLineEdit *log = nullptr;
    QLineEdit *field = nullptr;
    std::optional<ReportWindows> reports;
    std::vector<ReportPresenter::ReportId> dismissed;
    // Its address is the report's id; the value plays no part.
    const int source = 0;
};

class ReportWindowsTest : public ReportsOverAField,
                          public testing::WithParamInterface<Presentation> {
protected:
    void SetUp() override { Start(GetParam()); }
};

// A screen reader speaks a notification's name and the labels inside it;
// a description would have it say the message twice.
TEST_P(ReportWindowsTest, ShowsTheMessageAsANotificationTitledWithTheApplication)
{
    reports->Open(&source, ShortMessage);
    ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));

    EXPECT_EQ(Text()->text(), ShortMessage);
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(Report());
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), Title);
    EXPECT_EQ(notification->text(QAccessible::Description), QString());
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(Text());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), ShortSpoken);
}

// Drawn in the application's font as a window of its own, or in its
// owner's inside it: either way exactly as tall as its lines are there.
TEST_P(ReportWindowsTest, OpensAtTheHeightOfItsMessageInTheFontItIsDrawnIn)
{
    // A size unlike the application's font makes the two cases distinguishable. Qt passes a
    // widget's font on to its children, but by default not to a child that is a window, which is
    // why the expected size depends on isWindow().
    QFont large = owner.font();
    large.setPixelSize(32);
    owner.setFont(large);
    for (const QString &message : {ShortMessage, LongMessage}) {
        reports->Open(&source, message);
        // Asserted without waiting: Open has to show the report before it returns, already at its
        // final height.
        ASSERT_NE(Report(), nullptr);
        // The layout works out the height for the width the report really has. A height measured
        // with another font would wrap the lines differently and fail here, above all for the long
        // message.
        EXPECT_EQ(Report()->height(), Report()->layout()->totalHeightForWidth(Report()->width()))
            << message.toStdString();
        EXPECT_EQ(Text()->fontInfo().pixelSize(),
                  QFontInfo(Report()->isWindow() ? QApplication::font() : large).pixelSize());
        // Ends the report so that the next message goes through Open afresh and is not measured
        // against the old size.
        reports->Close(&source);
    }
}

// Inside its owner's window the report stands on the owner's ground, here a
// colour of the owner's own, on which a dark scheme's white would not read.
TEST_P(ReportWindowsTest, MessageReadsOnItsGroundUnderAWhiteOnBlackScheme)
{
    SetBackgroundColor(owner, QColor(166, 202, 240));
    reports->Open(&source, ShortMessage);
    ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));
    const SchemeInForce whiteOnBlack(SchemeInForce::TextOn(Qt::white, Qt::black));

    const QImage shown = Report()->grab().toImage();
    EXPECT_GE(CaptionContrast(shown, Text()->geometry()), ReadableContrast);
}

TEST_P(ReportWindowsTest, NoPartOfItTakesTheFocusOnAClick)
{
    reports->Open(&source, ShortMessage);
    ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));
    EXPECT_EQ(Report()->focusPolicy(), Qt::NoFocus);
    // ClickFocus is tested as a bit, so StrongFocus, which includes it, fails as well. TabFocus
    // alone passes, which leaves the parts reachable from the keyboard.
    for (const QWidget *part : Report()->findChildren<QWidget *>())
        EXPECT_FALSE(part->focusPolicy() & Qt::ClickFocus) << "a click would take the focus";
}

TEST_P(ReportWindowsTest, UpdateChangesTheTextAndTheSize)
{
    reports->Open(&source, ShortMessage);
    ASSERT_NE(Report(), nullptr);
    const int shortHeight = Report()->height();
    reports->Update(&source, LongMessage);

    EXPECT_EQ(Text()->text(), LongMessage);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Text())->text(QAccessible::Name), LongSpoken);
    EXPECT_GT(Report()->height(), shortHeight);
    EXPECT_GE(Text()->height(), Text()->heightForWidth(Text()->width()))
        << "the wrapped lines are cut";
}

TEST_P(ReportWindowsTest, ClickOnTheButtonIsToldAsADismissal)
{
    reports->Open(&source, ShortMessage);
    ASSERT_NE(Report(), nullptr);
    QPushButton *button = Report()->findChild<QPushButton *>();
    EXPECT_EQ(button->text(), QStringLiteral("확인"));
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(WaitUntil([] { return Report() == nullptr; }, Deadline));
    // Exactly one entry: the click must not be told once for the button and again for the window
    // that closes.
    EXPECT_EQ(dismissed, (std::vector<ReportPresenter::ReportId>{&source}));
}

TEST_P(ReportWindowsTest, CloseRemovesTheReportWithoutADismissal)
{
    reports->Open(&source, ShortMessage);
    reports->Close(&source);
    // A dismissal told late would come through the queued events.
    QCoreApplication::sendPostedEvents();
    // Both calls are made before the checks, so that a dismissal posted by Close has its chance to
    // arrive and be caught.
    QCoreApplication::processEvents();

    EXPECT_EQ(Report(), nullptr);
    EXPECT_TRUE(dismissed.empty());
}

// A report that closes by itself while the player is on it leaves the keys
// where they were before it, as one dismissed does.
TEST_P(ReportWindowsTest, ReportThatClosesWhileFocusedGivesTheFocusBack)
{
    reports->Open(&source, ShortMessage);
    ASSERT_NO_FATAL_FAILURE(MoveTheFocusToTheReport());

    reports->Close(&source);
    EXPECT_TRUE(WaitUntil([this] { return QApplication::focusWidget() == field; }, Deadline))
        << "the focus went to " << FocusName(QApplication::focusWidget());
}

INSTANTIATE_TEST_SUITE_P(Presentations, ReportWindowsTest,
                         testing::Values(Presentation::OwnWindow, Presentation::InsideOwner),
                         [](const testing::TestParamInfo<Presentation> &presentation) {
                             // The suite names its tests by presentation, so a failure reads
                             // OwnWindow or InsideOwner in place of an index.
                             return NameOf(presentation.param);
                         });

class ReportKeys : public ReportsOverAField,
                   public testing::WithParamInterface<std::tuple<Presentation, Qt::Key>> {
protected:
    void SetUp() override { Start(std::get<0>(GetParam())); }
};

// The player moves the focus to the report on purpose, as a keyboard player
// would (switching to its window, or with Tab to the notice in the main
// window), and dismisses it with the key; the focus goes back to the field.
TEST_P(ReportKeys, DismissTheReportOnceThePlayerHasMovedTheFocusToIt)
{
    reports->Open(&source, ShortMessage);
    ASSERT_NO_FATAL_FAILURE(MoveTheFocusToTheReport());

    QTest::keyClick(QApplication::focusWidget(), std::get<1>(GetParam()));
    EXPECT_TRUE(WaitUntil([] { return Report() == nullptr; }, Deadline));
    EXPECT_EQ(dismissed, (std::vector<ReportPresenter::ReportId>{&source}));
    // Checked once the window that holds the field is active again.
    EXPECT_TRUE(WaitUntil([this] { return QApplication::focusWidget() == field; }, Deadline))
        << "the focus went to " << FocusName(QApplication::focusWidget());
}

// Two presentations by three keys give six tests. Return is the main key and Enter the one on the
// keypad; Qt reports them as different keys, so each needs its own case.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReportKeys,
    testing::Combine(testing::Values(Presentation::OwnWindow, Presentation::InsideOwner),
                     testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape)),
    [](const testing::TestParamInfo<std::tuple<Presentation, Qt::Key>> &named) {
        const Qt::Key key = std::get<1>(named.param);
        return std::string(NameOf(std::get<0>(named.param))) + (key == Qt::Key_Return  ? "Return"
                                                                : key == Qt::Key_Enter ? "Enter"
                                                                                       : "Escape");
    });

class ReportWindowTest : public ReportsOverAField {
protected:
    void SetUp() override { Start(Presentation::OwnWindow); }
};

TEST_F(ReportWindowTest, IsAToolWindowOverTheOwnerThatTheKeyboardCanReach)
{
    owner.move(100, 80);
    reports->Open(&source, ShortMessage);
    ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));

    EXPECT_TRUE(Report()->isWindow());
    // Both a window and a child: the parent ties it to the owner, while the Tool type makes it a
    // window.
    EXPECT_EQ(Report()->parentWidget(), &owner);
    EXPECT_EQ(Report()->windowType(), Qt::Tool);
    EXPECT_EQ(Report()->windowTitle(), Title);
    // Shown without being activated; the offscreen platform activates every
    // window it shows, so that the field keeps the keyboard on a real
    // display, the end-to-end suite shows.
    EXPECT_TRUE(Report()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(Report()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        << "the player could not switch to it";
    // Frame geometries are both in screen coordinates and include the decorations, so they can be
    // compared directly.
    EXPECT_TRUE(owner.frameGeometry().contains(Report()->frameGeometry()));
    // The Manhattan length adds the horizontal and vertical distances: 5 across and 3 down make 8
    // and still pass.
    EXPECT_LE(
        (Report()->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 8);
}

TEST_F(ReportWindowTest, StaysCentredOverTheOwnerAsItsMessageChanges)
{
    owner.move(100, 80);
    // Starts with the long message so that the update shrinks the window. If its top edge stayed
    // put and it lost 40 pixels of height, the centre would rise by 20, far beyond the 2 allowed
    // below.
    reports->Open(&source, LongMessage);
    ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));
    const int longHeight = Report()->height();

    reports->Update(&source, ShortMessage);
    ASSERT_LT(Report()->height(), longHeight);
    EXPECT_LE(
        (Report()->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(ReportWindowTest, ClosingItsWindowIsADismissal)
{
    reports->Open(&source, ShortMessage);
    ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));
    // As the window manager's close button does.
    Report()->close();

    EXPECT_TRUE(WaitUntil([] { return Report() == nullptr; }, Deadline));
    // Closing the window has to reach the same callback as the button, with the same id and once.
    EXPECT_EQ(dismissed, (std::vector<ReportPresenter::ReportId>{&source}));
}

class ReportInsideTest : public ReportsOverAField {
protected:
    void SetUp() override { Start(Presentation::InsideOwner); }
};

TEST_F(ReportInsideTest, StandsInTheMiddleOfTheOwnersWindowAndLeavesTheFocus)
{
    reports->Open(&source, ShortMessage);
    ASSERT_TRUE(WaitUntil([] { return Report() != nullptr; }, Deadline));

    EXPECT_FALSE(Report()->isWindow());
    EXPECT_EQ(Report()->window(), &owner);
    // The notice's geometry is relative to its parent, so it is compared with the owner's rect,
    // which starts at 0, 0, and not with its place on the screen.
    EXPECT_EQ(Report()->geometry().center(), owner.rect().center());
    // A focus taken late would come through the queued events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field);
    // Also checks that no part inside the notice has been marked to receive the focus later.
    EXPECT_EQ(Report()->focusWidget(), nullptr);

    // No call is made on reports after the resize, so the notice has to follow its owner by
    // itself.
    owner.resize(900, 700);
    ASSERT_TRUE(WaitUntil([&] { return owner.size() == QSize(900, 700); }, Deadline));
    EXPECT_EQ(Report()->geometry().center(), owner.rect().center());
    // The longer text makes the notice taller, so it has to be moved as well as resized to stay in
    // the middle.
    reports->Update(&source, LongMessage);
    EXPECT_EQ(Report()->geometry().center(), owner.rect().center());
}

// The message of a refused price, as the report shows it.
QString RefusalOf(const std::string &text)
{
    try {
        // Throws for text it refuses, and the exception's message is the result. Text that it
        // accepts falls through to an empty string.
        StrToInt(text);
    } catch (const Exception &e) {
        return QString::fromStdString(e.Message());
    }
    return {};
}

// Where each position of the label's text stands from the left, as the
// label lays its text out.
std::vector<qreal> CaretPositions(const QLabel &label)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    // The base direction is taken from the text itself. It decides from which side the line is
    // filled, and so where a neutral character such as the opening quote stands.
    option.setTextDirection(label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> positions;
    // Runs up to and including the size, because a text of n characters has n + 1 caret positions;
    // the last is the end of the text.
    for (int i = 0; i <= label.text().size(); ++i)
        positions.push_back(line.cursorToX(i));
    return positions;
}

struct RightToLeftCase {
    const char *name;
    std::string text;
};

class ReportOfRightToLeftText : public ReportsOverAField,
                                public testing::WithParamInterface<RightToLeftCase> {
protected:
    void SetUp() override { Start(Presentation::InsideOwner); }
};

// The quoted text reads in its own direction; the Korean sentence starts at
// the left and goes on to the right of the closing quote.
TEST_P(ReportOfRightToLeftText, KeepsTheSentenceInItsOrder)
{
    reports->Open(&source, RefusalOf(GetParam().text));
    ASSERT_NE(Report(), nullptr);
    const QString shown = Text()->text();
    const std::vector<qreal> x = CaretPositions(*Text());
    // The index of the first character after the closing quote; the two loops below split the
    // positions there.
    const auto sentence = static_cast<std::size_t>(shown.indexOf(QStringLiteral("은(는)")));

    // Were the whole line laid out from right to left, the opening quote would stand at the right
    // end.
    EXPECT_EQ(x[0], *std::min_element(x.begin(), x.end())) << "the opening quote is not first";
    // Inside the quotes the positions may fall as the index grows, as they do in Hebrew, so they
    // are compared with the start of the sentence and not with each other.
    for (std::size_t i = 0; i < sentence; ++i)
        EXPECT_LE(x[i], x[sentence]) << "the quoted text reaches into the sentence";
    // From here on the text is read from left to right, so each position has to lie strictly right
    // of the one before.
    for (std::size_t i = sentence; i + 1 < x.size(); ++i)
        EXPECT_LT(x[i], x[i + 1]) << "the sentence is out of order at " << i;
}

// What a screen reader reads is the message without the marks that order
// it on the screen, the player's own among them; the screen keeps them.
TEST_P(ReportOfRightToLeftText, IsSpokenWithoutDirectionMarks)
{
    reports->Open(&source, RefusalOf(GetParam().text));
    ASSERT_NE(Report(), nullptr);
    const QString shown = Text()->text();
    EXPECT_TRUE(shown.contains(QChar(0x2068)));
    QString spoken = shown;
    for (const char16_t mark : {u'\u2068', u'\u2069', u'\u202E'})
        spoken.remove(QChar(mark));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Text())->text(QAccessible::Name), spoken);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportOfRightToLeftText,
                         testing::Values(RightToLeftCase{"Hebrew", "שלום"},
                                         RightToLeftCase{"RightToLeftOverride", "\u202E123"},
                                         RightToLeftCase{"CloseWithoutOpening", "\u2069שלום"}),
                         NamedCases::CaseName);

struct PlatformCase {
    const char *platform;
    Presentation presentation;
};

void PrintTo(const PlatformCase &platform, std::ostream *out)
{
    *out << platform.platform;
}

class ReportPresentationForPlatform : public testing::TestWithParam<PlatformCase> {};

// Tests the choice from the platform's name alone, so no such platform has to be running.
// "wayland-egl" shows that names other than plain "wayland" lead to the notice inside the owner
// too.
TEST_P(ReportPresentationForPlatform, KeepsTheKeysInTheField)
{
    EXPECT_EQ(ReportWindows::ForPlatform(QString::fromLatin1(GetParam().platform)),
              GetParam().presentation);
}

INSTANTIATE_TEST_SUITE_P(Platforms, ReportPresentationForPlatform,
                         testing::Values(PlatformCase{"xcb", Presentation::OwnWindow},
                                         PlatformCase{"offscreen", Presentation::OwnWindow},
                                         PlatformCase{"wayland", Presentation::InsideOwner},
                                         PlatformCase{"wayland-egl", Presentation::InsideOwner}),
                         [](const testing::TestParamInfo<PlatformCase> &named) {
                             std::string name = named.param.platform;
                             // Test names may not hold a hyphen, so "wayland-egl" becomes
                             // "waylandegl".
                             std::erase(name, '-');
                             return name;
                         });

TEST(ReportModal, ShowsTheMessageUnderTheApplicationsTitleUntilDismissed)
{
    QGuiApplication::setApplicationDisplayName(Title);
    // The callback returns null: a modal report has to work when there is no owner window, as
    // before the main one exists.
    ReportWindows reports([] { return nullptr; }, Presentation::OwnWindow);
    std::optional<QString> shown;
    QString title;
    QString button;
    // Looks for the box while it runs its own loop; closes whatever window
    // is open once the deadline passes, so that a box not found fails the
    // test instead of holding it until ctest stops it.
    QDeadlineTimer deadline(Deadline);
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // While no modal widget is active this is null, the cast gives null, and the timer tries
        // again 10 ms later.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            title = box->windowTitle();
            button = box->buttons().value(0)->text();
            // Ends the box's loop and lets ShowModal return, so the texts are copied before it.
            box->accept();
            watcher.stop();
        } else if (deadline.hasExpired()) {
            watcher.stop();
            QApplication::closeAllWindows();
        }
    });
    // Has to run before ShowModal, which does not return until the box is closed; the timer fires
    // from within the box's own loop.
    watcher.start(10);
    reports.ShowModal(QStringLiteral("창을 만들 수 없습니다"));
    // Stops here when no box was seen, so that the empty optional is not dereferenced below.
    ASSERT_TRUE(shown) << "no modal box came";
    EXPECT_EQ(*shown, QStringLiteral("창을 만들 수 없습니다"));
    EXPECT_EQ(title, Title);
    EXPECT_EQ(button, QStringLiteral("확인"));
}

} // namespace
