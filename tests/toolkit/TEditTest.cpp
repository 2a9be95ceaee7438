#include "toolkit/TEdit.h"

#include "CountedClipboard.h"
#include "ReportRecorder.h"
#include "WaitUntil.h"

#include "NamedCases.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <new>
#include <ostream>
#include <vector>

namespace {

using NamedCases::PrintTo;

// Lengths on either side of the one from which the caret stops blinking.
constexpr int ShortLength = 1500;
constexpr int LongLength = TEdit::SteadyCaretLength + 1500;

// Gives "074296…": index 3 yields 21 + 1 = 22, so '2'. The i / 3 term stretches the pattern to 15
// characters before it repeats, so a line scrolled by a few digits too many looks different.
QString Digits(int length)
{
    QString digits;
    digits.reserve(length);
    for (int i = 0; i < length; ++i)
        digits.append(QChar(u'0' + (i * 7 + i / 3) % 10));
    return digits;
}

// The piece again and again, cut to the length.
QString Repeated(const QString &piece, int length)
{
    // The loop may overshoot by part of a piece, which left() cuts off. The piece must not be
    // empty, or the text would not grow and the loop would not end.
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

// "말0001 말0002 …", as a player's long remark.
QString NumberedWords(int length)
{
    // Each word takes six characters, the syllable, four digits and a space, so 1500 characters
    // hold 250 words. The remainder keeps the number at four digits however long the text gets.
    QString text;
    for (int word = 1; text.size() < length; ++word)
        text += QStringLiteral("말%1 ").arg(word % 10000, 4, 10, QLatin1Char('0'));
    return text.left(length);
}

// What the field showed after each step in progress.
std::vector<QImage> &Frames()
{
    // Shared by all the step helpers, so that steps need no extra argument. Try empties it before
    // the steps and copies it afterwards; without that, one edit's frames would run into the next
    // one's.
    static std::vector<QImage> frames;
    return frames;
}

// Grabbing also draws the field, so a shot settles the scroll position from which the next step
// starts.
void Shot(QLineEdit &field)
{
    Frames().push_back(field.grab().toImage());
}

// Sends one key click per char, so the text has to be plain ASCII.
void Type(QLineEdit &field, const char *text)
{
    for (; *text != 0; ++text) {
        QTest::keyClick(&field, *text);
        Shot(field);
    }
}

// Each key as the player presses it: the field is drawn in between, and
// QLineEdit scrolls from where its last drawing left its text.
void Keys(QLineEdit &field, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {})
{
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(&field, key, modifiers);
        Shot(field);
    }
}

// The caret some sixty words in, as the player brings it there.
void SixtyWordsIn(QLineEdit &field)
{
    // Home first, so that the 60 word steps count from the start wherever the caret was. With
    // NumberedWords that is about 360 characters in.
    Keys(field, Qt::Key_Home, 1);
    Keys(field, Qt::Key_Right, 60, Qt::ControlModifier);
}

// Plays a whole drag by hand: enter, move, then drop, in the order Qt delivers them. sendEvent
// returns only after the event is handled, so the mime data on the stack outlives its use.
void DropText(QLineEdit &field, const QString &text, QPoint at)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &move);
    Shot(field);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &drop);
    Shot(field);
}

// Sends one input method event: the commit string goes into the text for good, while the preedit
// is shown underlined with a visible caret at its end. An empty preedit ends the composition.
void Compose(QLineEdit &field, const QString &preedit, const QString &commit = {})
{
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    QInputMethodEvent composing(
        preedit, {{QInputMethodEvent::TextFormat, 0, static_cast<int>(preedit.size()), underlined},
                  {QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1, {}}});
    composing.setCommitString(commit);
    QCoreApplication::sendEvent(&field, &composing);
    Shot(field);
}

using Steps = std::function<void(QLineEdit &)>;

// What a field shows with the keyboard focus, its caret included, after
// each step and at the end, what it then holds, and where its caret,
// selection and the places it gives input methods are.
struct Outcome {
    // One picture per Shot, in step order, so a passing difference fails the comparison even if
    // both edits end up alike.
    std::vector<QImage> frames;
    QString text;
    int cursor;
    int selectionStart;
    int selectionLength;
    QVariant cursorRectangle;
    QVariant anchorRectangle;

    // Compares the frames by their pixels and the rectangles by value.
    bool operator==(const Outcome &) const = default;
};

// Prints a summary because the frames themselves would be unreadable. The pasted and dropped texts
// begin with '[', so its index tells where they landed; it is -1 when there is none.
void PrintTo(const Outcome &outcome, std::ostream *out)
{
    QString rectangles;
    QDebug(&rectangles) << outcome.cursorRectangle << outcome.anchorRectangle;
    *out << outcome.frames.size() << " frames, " << outcome.text.size()
         << " characters with the first '[' at " << outcome.text.indexOf(u'[') << ", cursor "
         << outcome.cursor << ", selection " << outcome.selectionStart << " + "
         << outcome.selectionLength << ", " << rectangles.toStdString();
}

// A field and QLineEdit, each in a window of its own, taken through the same
// steps while they hold the focus; the caret does not blink, so that what
// each draws does not depend on when.
class TEditTest : public testing::Test {
protected:
    // Both edits get the same geometry, with a margin of 8 on each side: 8 + 121 + 8 = 137 wide
    // and 8 + 28 + 8 = 44 high. The maximum length is raised because QLineEdit's default of 32767
    // could cut a long text. A flash time of 0 keeps the caret from blinking.
    TEditTest()
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        for (QLineEdit *edit : {static_cast<QLineEdit *>(field), reference}) {
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setGeometry(8, 8, 121, 28);
            edit->window()->resize(137, 44);
        }
    }
    // The flash time belongs to the whole process, so it is put back for the tests that follow.
    ~TEditTest() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }

    // The window must be active before its child can have the keyboard focus, hence the two waits
    // in this order. Without the focus no caret would be drawn.
    static void Focus(QLineEdit &edit)
    {
        QWidget *window = edit.window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(WaitUntil([&] { return edit.hasFocus(); }));
    }

    // The grab before the clear draws the new text once, so that the first step scrolls from a
    // settled line and that drawing is not among the frames. The shot after the steps gives even a
    // case without steps one frame to compare.
    static Outcome Try(QLineEdit &edit, const QString &text, const Steps &steps)
    {
        Focus(edit);
        edit.setText(text);
        edit.grab();
        Frames().clear();
        steps(edit);
        Shot(edit);
        return {Frames(),
                edit.text(),
                edit.cursorPosition(),
                edit.selectionStart(),
                edit.selectionLength(),
                edit.inputMethodQuery(Qt::ImCursorRectangle),
                edit.inputMethodQuery(Qt::ImAnchorRectangle)};
    }

    // The steps run twice, once on each edit, so they must not keep state from the first run.
    void ExpectTheSame(const QString &text, const Steps &steps)
    {
        const Outcome expected = Try(*reference, text, steps);
        EXPECT_EQ(Try(*field, text, steps), expected);
    }

    // Initialised before the constructor's body sets the flash time to 0, so it holds the value to
    // restore.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QWidget fieldWindow;
    QWidget referenceWindow;
    // Owned by its window, which deletes it. The windows are declared first because these
    // initialisers pass them as parents.
    TEdit *field = new TEdit(&fieldWindow);
    QLineEdit *reference = new QLineEdit(&referenceWindow);
};

// The text is built from a length, so that one case can run on either side of SteadyCaretLength.
// The steps see a QLineEdit and so can use only what both edits have in common.
struct FieldCase {
    const char *name;
    std::function<QString(int length)> text;
    Steps steps;
};

class TEditAsQLineEdit : public TEditTest,
                         public testing::WithParamInterface<std::tuple<FieldCase, int>> {};

TEST_P(TEditAsQLineEdit, ShowsAndDoesWhatQLineEditDoes)
{
    const auto &[fieldCase, length] = GetParam();
    ExpectTheSame(fieldCase.text(length), fieldCase.steps);
}

const FieldCase FieldCases[] = {
    {"CaretAtTheEnd", Digits, [](QLineEdit &) {}},
    {"CaretAtTheStart", Digits, [](QLineEdit &edit) { Keys(edit, Qt::Key_Home, 1); }},
    {"CaretLeavesOnTheLeft", Digits, [](QLineEdit &edit) { Keys(edit, Qt::Key_Left, 40); }},
    {"CaretJumpsToTheMiddle", Digits,
     [](QLineEdit &edit) {
         edit.setCursorPosition(static_cast<int>(edit.text().size() / 2));
         Shot(edit);
         Keys(edit, Qt::Key_Right, 30);
     }},
    {"SelectionPastTheLine", Digits,
     [](QLineEdit &edit) {
         Keys(edit, Qt::Key_Left, 10);
         Keys(edit, Qt::Key_Left, 30, Qt::ShiftModifier);
     }},
    {"AllSelectedAndReplaced", Digits,
     [](QLineEdit &edit) {
         edit.selectAll();
         Shot(edit);
         Type(edit, "5");
     }},
    {"ErasedBeforeWhatIsShown", Digits,
     [](QLineEdit &edit) {
         edit.setCursorPosition(200);
         Keys(edit, Qt::Key_Backspace, 5);
         edit.end(false);
     }},
    {"WordByWord", NumberedWords, SixtyWordsIn},
    {"PastedWithTheKeys", NumberedWords,
     [](QLineEdit &edit) {
         QGuiApplication::clipboard()->setText(QStringLiteral("[PASTE]"));
         SixtyWordsIn(edit);
         Keys(edit, Qt::Key_V, 1, Qt::ControlModifier);
         EXPECT_TRUE(edit.text().contains(QStringLiteral("[PASTE]")));
     }},
    // The primary selection exists on X11 only; elsewhere the middle button
    // pastes nothing, in either field.
    {"PastedWithTheMiddleButton", NumberedWords,
     [](QLineEdit &edit) {
         QGuiApplication::clipboard()->setText(QStringLiteral("[MID]"), QClipboard::Selection);
         SixtyWordsIn(edit);
         QTest::mouseClick(&edit, Qt::MiddleButton, {}, {60, 14});
         Shot(edit);
         if (QGuiApplication::clipboard()->supportsSelection()) {
             EXPECT_TRUE(edit.text().contains(QStringLiteral("[MID]")));
         }
     }},
    {"Dropped", NumberedWords,
     [](QLineEdit &edit) {
         SixtyWordsIn(edit);
         DropText(edit, QStringLiteral("[DROP]"), {60, 14});
         EXPECT_TRUE(edit.text().contains(QStringLiteral("[DROP]")));
     }},
    {"Composed", NumberedWords,
     [](QLineEdit &edit) {
         SixtyWordsIn(edit);
         Compose(edit, QStringLiteral("ㅎ"));
         Compose(edit, QStringLiteral("하"));
         Compose(edit, QStringLiteral("한"));
         Compose(edit, QStringLiteral("ㄱ"), QStringLiteral("한"));
         Compose(edit, {}, QStringLiteral("ㄱ"));
     }},
    {"RightToLeftBeforeKorean",
     [](int length) { return QStringLiteral("שלום ") + NumberedWords(length - 5); },
     [](QLineEdit &edit) {
         Keys(edit, Qt::Key_Home, 1);
         Keys(edit, Qt::Key_Right, 30, Qt::ControlModifier);
         Keys(edit, Qt::Key_End, 1);
     }},
    {"RightToLeftBeforeDigits", [](int length) { return QStringLiteral("ש") + Digits(length - 1); },
     [](QLineEdit &edit) {
         Keys(edit, Qt::Key_Home, 1);
         Keys(edit, Qt::Key_Right, 30);
     }},
    {"ZeroWidthAtTheEnd",
     [](int length) {
         return Repeated(QStringLiteral("visible text "), length - 800) +
                QString(800, QChar(0x200B));
     },
     [](QLineEdit &edit) {
         Keys(edit, Qt::Key_Left, 850);
         Keys(edit, Qt::Key_Home, 1);
     }},
    {"CombiningMarks",
     [](int length) { return Repeated(QStringLiteral("e") + QString(20, QChar(0x0301)), length); },
     [](QLineEdit &edit) {
         Keys(edit, Qt::Key_Home, 1);
         Keys(edit, Qt::Key_Right, 40);
     }},
    {"ClickedNearEitherEdge", Digits,
     [](QLineEdit &edit) {
         Keys(edit, Qt::Key_Left, 20);
         QTest::mouseClick(&edit, Qt::LeftButton, {}, {14, 14});
         Shot(edit);
         QTest::mouseClick(&edit, Qt::LeftButton, {}, {110, 14});
         Shot(edit);
         QTest::mouseClick(&edit, Qt::LeftButton, Qt::ShiftModifier, {30, 14});
     }},
    {"DraggedOverToSelect", Digits,
     [](QLineEdit &edit) {
         Keys(edit, Qt::Key_Left, 20);
         QTest::mousePress(&edit, Qt::LeftButton, {}, {90, 14});
         QTest::mouseMove(&edit, {20, 14});
         Shot(edit);
         QTest::mouseRelease(&edit, Qt::LeftButton, {}, {20, 14});
     }},
    // Tab selects the whole text on the way in, Shift+Tab too, and leaving
    // clears the selection, as QLineEdit does, though a screen reader is not
    // told of those selections apart from the focus.
    {"TabbedOutAndIn", Digits,
     [](QLineEdit &edit) {
         auto *other = new QLineEdit(edit.window());
         other->setGeometry(0, 40, 4, 4);
         other->show();
         Keys(edit, Qt::Key_Left, 5);
         Keys(edit, Qt::Key_Left, 3, Qt::ShiftModifier);
         Keys(edit, Qt::Key_Tab, 1);
         EXPECT_TRUE(other->hasFocus());
         Shot(edit);
         QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
         EXPECT_EQ(edit.selectedText(), edit.text());
         Shot(edit);
         Keys(edit, Qt::Key_Tab, 1);
         QTest::keyClick(other, Qt::Key_Tab);
         EXPECT_EQ(edit.selectedText(), edit.text());
         delete other;
     }},
    {"DoubleAndTripleClicked", NumberedWords,
     [](QLineEdit &edit) {
         SixtyWordsIn(edit);
         QTest::mouseDClick(&edit, Qt::LeftButton, {}, {60, 14});
         Shot(edit);
         QTest::mouseClick(&edit, Qt::LeftButton, {}, {60, 14});
     }},
};

// Every case runs at both lengths; the suffix keeps the two test names apart, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, TEditAsQLineEdit,
                         testing::Combine(testing::ValuesIn(FieldCases),
                                          testing::Values(ShortLength, LongLength)),
                         [](const testing::TestParamInfo<TEditAsQLineEdit::ParamType> &tried) {
                             return std::string(std::get<0>(tried.param).name) +
                                    (std::get<1>(tried.param) == LongLength ? "Long" : "Short");
                         });

// The old field took over at 1,024 characters, and a few letters typed
// across that length made its line jump; the caret's blink stops at
// SteadyCaretLength.
void PasteWithKeys(QLineEdit &edit)
{
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void PasteWithMiddleButton(QLineEdit &edit)
{
    QTest::mouseClick(&edit, Qt::MiddleButton, {}, {60, 14});
}

// A paste reads the clipboard's text as often as QLineEdit's does, to check
// its room and insert it alike: each read waits for the clipboard's owner,
// and moves the whole text. The middle button pastes the primary selection
// where there is one (on X11).
TEST_F(TEditTest, APasteReadsTheClipboardAsOftenAsQLineEdit)
{
    struct Paste {
        const char *name;
        QClipboard::Mode mode;
        std::function<void(QLineEdit &)> paste;
    };
    const Paste pastes[] = {
        {"Keys", QClipboard::Clipboard, PasteWithKeys},
        {"MiddleButton", QClipboard::Selection, PasteWithMiddleButton},
    };
    for (const Paste &paste : pastes) {
        SCOPED_TRACE(paste.name);
        if (paste.mode == QClipboard::Selection &&
            !QGuiApplication::clipboard()->supportsSelection())
            continue;
        int reads[2] = {};
        QString texts[2];
        int edit = 0;
        for (QLineEdit *pasting : {reference, static_cast<QLineEdit *>(field)}) {
            Focus(*pasting);
            pasting->setText(QStringLiteral("말0001 "));
            const CountedText *offered = CountedText::Offer(QStringLiteral("[PASTE]"), paste.mode);
            paste.paste(*pasting);
            reads[edit] = offered->Reads();
            texts[edit++] = pasting->text();
        }
        EXPECT_EQ(texts[1], texts[0]);
        EXPECT_GT(reads[0], 0);
        EXPECT_EQ(reads[1], reads[0]) << "QLineEdit read the clipboard " << reads[0] << " times";
    }
}

// The old field took over at 1,024 characters, and a few letters typed
// across that length made its line jump; the caret's blink stops at
// SteadyCaretLength.
TEST_F(TEditTest, TypingAcrossALengthKeepsTheLineInPlace)
{
    // 25 letters are typed, so the first length goes from 1000 to 1025, across 1024, and the
    // second from 15 below SteadyCaretLength to 10 above it.
    for (const int length : {1000, static_cast<int>(TEdit::SteadyCaretLength) - 15}) {
        ExpectTheSame(Digits(length), [](QLineEdit &edit) {
            edit.setCursorPosition(10);
            Type(edit, "abcdefghijklmnopqrstuvwxy");
        });
    }
}

// The field ends a composition as the platform's input method does when the
// focus leaves it: with an event that commits the composed text, also after
// the text was replaced meanwhile, which leaves the composition shown.
TEST_F(TEditTest, CommitCompositionEndsItAsTheInputMethodsCommitDoes)
{
    const QString syllable = QStringLiteral("하");
    for (const bool emptiedMeanwhile : {false, true}) {
        const auto composeThen = [&](const Steps &commit) {
            return [&, commit](QLineEdit &edit) {
                Compose(edit, syllable);
                if (emptiedMeanwhile)
                    edit.clear();
                commit(edit);
                Shot(edit);
            };
        };
        const Outcome expected =
            Try(*reference, QStringLiteral("안녕"), composeThen([&](QLineEdit &edit) {
                QInputMethodEvent commit;
                commit.setCommitString(syllable);
                QCoreApplication::sendEvent(&edit, &commit);
            }));
        EXPECT_EQ(Try(*field, QStringLiteral("안녕"), composeThen([](QLineEdit &edit) {
                      static_cast<TEdit &>(edit).CommitComposition();
                  })),
                  expected)
            << (emptiedMeanwhile ? "emptied meanwhile" : "as typed");
        EXPECT_EQ(field->Composing().text, QString());
    }
}

// The platform's input methods, each as it answers a request to commit:
// ibus hands the composed text over at once, and once more a moment later,
// after an empty composition, when its engine has been reset; fcitx5 drops
// the composition.
enum class Platform { Ibus, Fcitx5 };

class FieldWithAnInputMethod : public TEdit {
public:
    explicit FieldWithAnInputMethod(Platform platform) : platform_(platform) {}

    int inputsLeft = 0;

protected:
    void AskTheInputMethodToCommit() override
    {
        const QString composed = Composing().text;
        if (platform_ == Platform::Fcitx5) {
            QInputMethodEvent dropped;
            QCoreApplication::sendEvent(this, &dropped);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QCoreApplication::sendEvent(this, &commit);
        inputsLeft = 1;
        QTimer::singleShot(0, this, [this, composed] {
            QInputMethodEvent emptied;
            QCoreApplication::sendEvent(this, &emptied);
            QInputMethodEvent again;
            again.setCommitString(composed);
            QCoreApplication::sendEvent(this, &again);
            inputsLeft = 0;
        });
    }

private:
    Platform platform_;
};

// As 말하기 does: the composition committed, then the field emptied, which
// resets the input method.
TEST(TEditInputMethod, CommitCompositionCommitsItOnceWhateverTheInputMethodDoes)
{
    for (const Platform platform : {Platform::Ibus, Platform::Fcitx5}) {
        const char *name = platform == Platform::Ibus ? "ibus" : "fcitx5";
        QWidget window;
        auto *field = new FieldWithAnInputMethod(platform);
        field->setParent(&window);
        window.show();
        window.activateWindow();
        field->setFocus();
        ASSERT_TRUE(WaitUntil([&] { return field->hasFocus(); })) << name;
        field->setText(QStringLiteral("안녕하세"));
        Compose(*field, QStringLiteral("요"));

        field->CommitComposition();
        EXPECT_EQ(field->text(), QStringLiteral("안녕하세요")) << name;
        field->clear();
        ASSERT_TRUE(WaitUntil([&] { return field->inputsLeft == 0; })) << name;
        EXPECT_EQ(field->text(), QString()) << name << ": the syllable came back";

        // The same syllable typed anew counts.
        Compose(*field, QString(), QStringLiteral("요"));
        EXPECT_EQ(field->text(), QStringLiteral("요")) << name;
    }
}

TEST_F(TEditTest, CommitCompositionWithNothingComposedChangesNothing)
{
    const Outcome before = Try(*field, QStringLiteral("안녕"), [](QLineEdit &) {});
    EXPECT_EQ(Try(*field, QStringLiteral("안녕"),
                  [](QLineEdit &edit) { static_cast<TEdit &>(edit).CommitComposition(); }),
              before);
}

TEST_F(TEditTest, FindsTheBlinkItHolds)
{
    EXPECT_TRUE(field->HoldsItsCaretBlink())
        << "QLineEdit's editing object, which owns the blink, was not found by its class name";
}

// The blink ticks that the field's editing object is handed, whether it
// takes them or not.
class BlinkTicks : public QObject {
public:
    // A filter on the application sees events before their receivers do, so ticks count even if
    // the receiver drops them. QObject's destructor removes the filter.
    explicit BlinkTicks(QLineEdit &field) : field_(field) { qApp->installEventFilter(this); }

    int Count() const { return count_; }

protected:
    // Counts timer events for a direct child of the field with the class name of QLineEdit's
    // editing object. Returning false lets every event go on to its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watched->parent() == &field_ &&
            qstrcmp(watched->metaObject()->className(), "QWidgetLineControl") == 0)
            ++count_;
        return false;
    }

private:
    QLineEdit &field_;
    int count_ = 0;
};

// A field whose edit fails once QLineEdit has changed its text, as memory
// that runs out while QLineEdit records the change for undo does; the
// failure leaves only from a frame of ours, so that nothing of Qt's is
// left behind by it.
class FailingField : public TEdit {
public:
    bool failing = true;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        TEdit::keyPressEvent(event);
        if (failing)
            throw std::bad_alloc();
    }
};

// Where the caret stands when an edit fails, and the text once the next key
// has come.
struct FailedEdit {
    const char *name;
    int caret;
    QString afterTheNextKey;
};

class TEditAfterAFailedEdit : public TEditTest, public testing::WithParamInterface<FailedEdit> {};

// The field's text is as it was, and its caret where the next key is to
// land.
TEST_P(TEditAfterAFailedEdit, PutsTheCaretBackWhereItWas)
{
    RecordReports();
    FailingField failing;
    Focus(failing);
    failing.setText(QStringLiteral("어서 오세요"));
    failing.setCursorPosition(GetParam().caret);
    QTest::keyClick(&failing, Qt::Key_A);

    EXPECT_EQ(failing.text(), QStringLiteral("어서 오세요"));
    EXPECT_EQ(failing.cursorPosition(), GetParam().caret);
    failing.failing = false;
    QTest::keyClick(&failing, Qt::Key_Z);
    EXPECT_EQ(failing.text(), GetParam().afterTheNextKey);
}

INSTANTIATE_TEST_SUITE_P(Carets, TEditAfterAFailedEdit,
                         testing::Values(FailedEdit{"InTheMiddle", 2,
                                                    QStringLiteral("어서z 오세요")},
                                         FailedEdit{"AtTheEnd", 6, QStringLiteral("어서 오세요z")}),
                         NamedCases::CaseName);

class TEditCaret : public TEditTest, public testing::WithParamInterface<int> {};

// The text comes in while the caret is between two blinks, not shown, as
// a paste can make it long at any moment.
TEST_P(TEditCaret, BlinksUpToTheLengthAndStandsShownPastIt)
{
    // The two reference pictures are taken while the flash time is still 0, so both include the
    // caret.
    const QString text = Digits(GetParam());
    Focus(*field);
    field->setText(text);
    const QImage shown = field->grab().toImage();
    field->setText(QStringLiteral("123"));
    const QImage shortShown = field->grab().toImage();

    // Blinking starts with the short text. The first frame that differs from its picture is one
    // with the caret hidden, and the text under test is set at that moment.
    QGuiApplication::styleHints()->setCursorFlashTime(100);
    ASSERT_TRUE(WaitUntil([&] { return field->grab().toImage() != shortShown; }))
        << "the caret of a short text never blinked";
    field->setText(text);

    BlinkTicks ticks(*field);
    bool alwaysShown = true;
    // Ends at the first frame without the caret, or after six ticks if there is none. Counting
    // ticks rather than time shows that the blink had its chances to hide the caret.
    ASSERT_TRUE(WaitUntil([&] {
        alwaysShown = alwaysShown && field->grab().toImage() == shown;
        return !alwaysShown || ticks.Count() >= 6;
    }));
    // At exactly SteadyCaretLength the caret must still have vanished once; one character more and
    // it must have stayed.
    EXPECT_EQ(alwaysShown, GetParam() > TEdit::SteadyCaretLength);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TEditCaret,
                         testing::Values(TEdit::SteadyCaretLength, TEdit::SteadyCaretLength + 1));

} // namespace
