#include "toolkit/TEdit.h"

#include "WaitUntil.h"

#include <QApplication>
#include <QDebug>
#include <QImage>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// Longer than QLineEdit is left to draw by itself.
constexpr int LongLength = 6000;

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
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

const QString Words = Repeated(QStringLiteral("won 1000, pen 700; "), LongLength);
const QString RightToLeftWords = Repeated(QStringLiteral("שלום 1000 "), LongLength);

// What the field showed after each key of the steps in progress.
std::vector<QImage> &Frames()
{
    static std::vector<QImage> frames;
    return frames;
}

void Type(QLineEdit &field, const char *text)
{
    for (; *text != 0; ++text) {
        QTest::keyClick(&field, *text);
        Frames().push_back(field.grab().toImage());
    }
}

// Each key as the player presses it: the field is drawn in between, and
// QLineEdit scrolls from where its last drawing left its text.
void Keys(QLineEdit &field, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {})
{
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(&field, key, modifiers);
        Frames().push_back(field.grab().toImage());
    }
}

using Steps = std::function<void(QLineEdit &)>;

// What a field shows with the keyboard focus, its caret included, after
// each key and at the end, and where its caret, selection and the places it gives input methods
// are.
struct Outcome {
    std::vector<QImage> frames;
    int cursor;
    int selectionStart;
    int selectionLength;
    QVariant cursorRectangle;
    // Where the selection's other end is: its rectangle while the field
    // shows it, else only on which side.
    QString anchorPlace;

    bool operator==(const Outcome &) const = default;
};

void PrintTo(const Outcome &outcome, std::ostream *out)
{
    QString rectangle;
    QDebug(&rectangle) << outcome.cursorRectangle;
    *out << outcome.frames.size() << " frames, cursor " << outcome.cursor << ", selection "
         << outcome.selectionStart << " + " << outcome.selectionLength << ", "
         << rectangle.toStdString() << ", anchor " << outcome.anchorPlace.toStdString();
}

// A field and QLineEdit, each in a window of its own, taken through the same
// steps while they hold the focus; the caret does not blink, so that what
// each draws does not depend on when.
class TEditTest : public testing::Test {
protected:
    TEditTest()
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        // Whole-pixel advances, so that a glyph's place in the line does not
        // depend on how much text comes before it: the field lays out only
        // a stretch of a long text, QLineEdit all of it.
        QFont font = field->font();
        font.setHintingPreference(QFont::PreferFullHinting);
        for (QLineEdit *edit : {static_cast<QLineEdit *>(field), reference}) {
            edit->setFont(font);
            edit->setGeometry(8, 8, 121, 28);
            edit->window()->resize(137, 44);
        }
    }
    ~TEditTest() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }

    static Outcome Try(QLineEdit &edit, const QString &text, const Steps &steps)
    {
        QWidget *window = edit.window();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_TRUE(WaitUntil([&] { return edit.hasFocus(); }));
        edit.setText(text);
        edit.grab();
        Frames().clear();
        steps(edit);
        Frames().push_back(edit.grab().toImage());
        return {Frames(),
                edit.cursorPosition(),
                edit.selectionStart(),
                edit.selectionLength(),
                edit.inputMethodQuery(Qt::ImCursorRectangle),
                AnchorPlace(edit)};
    }

    static QString AnchorPlace(const QLineEdit &edit)
    {
        const QRect anchor = edit.inputMethodQuery(Qt::ImAnchorRectangle).toRect();
        if (anchor.right() < 0)
            return QStringLiteral("left of the field");
        if (anchor.left() >= edit.width())
            return QStringLiteral("right of the field");
        QString place;
        QDebug(&place) << anchor;
        return place;
    }

    void ExpectTheSame(const QString &text, const Steps &steps)
    {
        const Outcome expected = Try(*reference, text, steps);
        EXPECT_EQ(Try(*field, text, steps), expected);
    }

    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QWidget fieldWindow;
    QWidget referenceWindow;
    TEdit *field = new TEdit(&fieldWindow);
    QLineEdit *reference = new QLineEdit(&referenceWindow);
};

struct LooksCase {
    const char *name;
    QString text;
    Steps steps;
};

void PrintTo(const LooksCase &looks, std::ostream *out)
{
    *out << looks.name;
}

class TEditLooks : public TEditTest, public testing::WithParamInterface<LooksCase> {};

TEST_P(TEditLooks, FieldLooksAsQLineEditDoesWhateverItHolds)
{
    ExpectTheSame(GetParam().text, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TEditLooks,
    testing::Values(
        LooksCase{"ShortText", QStringLiteral("10000"), [](QLineEdit &) {}},
        LooksCase{"LongTextCaretAtTheEnd", Digits(LongLength), [](QLineEdit &) {}},
        LooksCase{"LongTextCaretAtTheStart", Digits(LongLength),
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Home, 1); }},
        LooksCase{"CaretMovesInView", Digits(LongLength),
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Left, 3); }},
        LooksCase{"CaretLeavesOnTheLeft", Digits(LongLength),
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Left, 40); }},
        LooksCase{"CaretComesBackOnTheRight", Digits(LongLength),
                  [](QLineEdit &edit) {
                      edit.setCursorPosition(3000);
                      Keys(edit, Qt::Key_Right, 300);
                  }},
        LooksCase{"CaretTravelsFarLeft", Digits(LongLength),
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Left, 1500); }},
        LooksCase{"CaretJumpsToTheMiddle", Digits(LongLength),
                  [](QLineEdit &edit) { edit.setCursorPosition(LongLength / 2); }},
        LooksCase{"SelectionAtTheEnd", Digits(LongLength),
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Left, 5, Qt::ShiftModifier); }},
        LooksCase{"SelectionPastTheLine", Digits(LongLength),
                  [](QLineEdit &edit) {
                      Keys(edit, Qt::Key_Left, 10);
                      Keys(edit, Qt::Key_Left, 30, Qt::ShiftModifier);
                  }},
        LooksCase{"AllSelected", Digits(LongLength), [](QLineEdit &edit) { edit.selectAll(); }},
        LooksCase{"ErasedAtTheEnd", Digits(LongLength),
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Backspace, 3); }},
        LooksCase{"ErasedBeforeWhatIsShown", Digits(LongLength),
                  [](QLineEdit &edit) {
                      edit.setCursorPosition(2000);
                      Keys(edit, Qt::Key_Backspace, 5);
                      edit.end(false);
                  }},
        LooksCase{"TypedAtTheEnd", Digits(LongLength), [](QLineEdit &edit) { Type(edit, "42"); }},
        LooksCase{"RightToLeftText", RightToLeftWords,
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Right, 25); }},
        LooksCase{"RightToLeftCaretTravels", RightToLeftWords,
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Right, 300); }},
        LooksCase{"RightToLeftCaretAtTheStart", RightToLeftWords,
                  [](QLineEdit &edit) { Keys(edit, Qt::Key_Home, 1); }},
        LooksCase{"WordsAndBlanks", Words, [](QLineEdit &edit) { Keys(edit, Qt::Key_Left, 25); }},
        LooksCase{"ReplacedByAPrice", Digits(LongLength),
                  [](QLineEdit &edit) {
                      edit.selectAll();
                      Type(edit, "5");
                  }}),
    [](const testing::TestParamInfo<LooksCase> &looks) { return std::string(looks.param.name); });

class TEditMouse : public TEditTest, public testing::WithParamInterface<LooksCase> {};

TEST_P(TEditMouse, MouseFindsTheCharacterItPointsAt)
{
    const Steps &mouse = GetParam().steps;
    ExpectTheSame(GetParam().text, [&](QLineEdit &edit) {
        Keys(edit, Qt::Key_Left, 20);
        // QLineEdit knows where its text is only once it has drawn it.
        edit.grab();
        mouse(edit);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, TEditMouse,
    testing::Values(LooksCase{"ClickNearTheLeftEdge", Digits(LongLength),
                              [](QLineEdit &edit) {
                                  QTest::mouseClick(&edit, Qt::LeftButton, {}, {14, 14});
                              }},
                    LooksCase{"ClickNearTheRightEdge", Digits(LongLength),
                              [](QLineEdit &edit) {
                                  QTest::mouseClick(&edit, Qt::LeftButton, {}, {110, 14});
                              }},
                    LooksCase{
                        "ShiftClickExtendsTheSelection", Digits(LongLength),
                        [](QLineEdit &edit) {
                            QTest::mouseClick(&edit, Qt::LeftButton, {}, {100, 14});
                            QTest::mouseClick(&edit, Qt::LeftButton, Qt::ShiftModifier, {30, 14});
                        }},
                    LooksCase{"DragSelects", Digits(LongLength),
                              [](QLineEdit &edit) {
                                  QTest::mousePress(&edit, Qt::LeftButton, {}, {90, 14});
                                  QTest::mouseMove(&edit, {20, 14});
                                  QTest::mouseRelease(&edit, Qt::LeftButton, {}, {20, 14});
                              }},
                    LooksCase{"DoubleClickSelectsAWord", Words,
                              [](QLineEdit &edit) {
                                  QTest::mouseDClick(&edit, Qt::LeftButton, {}, {60, 14});
                              }},
                    LooksCase{"DoubleClickOnDigitsSelectsThemAll", Digits(LongLength),
                              [](QLineEdit &edit) {
                                  QTest::mouseDClick(&edit, Qt::LeftButton, {}, {60, 14});
                              }},
                    LooksCase{"TripleClickSelectsTheLine", Words,
                              [](QLineEdit &edit) {
                                  QTest::mouseDClick(&edit, Qt::LeftButton, {}, {60, 14});
                                  QTest::mouseClick(&edit, Qt::LeftButton, {}, {60, 14});
                              }}),
    [](const testing::TestParamInfo<LooksCase> &mouse) { return std::string(mouse.param.name); });

} // namespace
