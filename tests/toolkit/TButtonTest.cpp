/*
 * Sends keys to a button, or to the line edit beside it, and counts the button's clicks. The
 * fixture shows the window and waits until it is active, since keyboard focus depends on that. The
 * table-driven test hands key events straight to the focused button; the last test types into the
 * line edit instead.
 */
#include "toolkit/TButton.h"

#include "NamedCases.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using NamedCases::PrintTo;

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    int clicks;
};

class TButtonTest : public testing::Test {
protected:
    TButtonTest()
    {
        // As the design makes it.
        button = new TButton(&window);
        button->setAutoDefault(true);
        field = new QLineEdit(&window);
        field->move(0, 40);
        window.show();
        // An ASSERT cannot stand in a constructor, because it returns; if the window never becomes
        // active, the failure is recorded and the test still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    TButton *button;
    QLineEdit *field;
};

class TButtonKeys : public TButtonTest, public testing::WithParamInterface<KeyCase> {
protected:
    void Send(QEvent::Type type, const KeyCase &key, bool autoRepeat)
    {
        QKeyEvent event(type, key.key, key.modifiers, QString(), autoRepeat);
        QApplication::sendEvent(button, &event);
    }
};

TEST_P(TButtonKeys, FocusedButtonIsPressedByItsKeysOnly)
{
    const KeyCase &key = GetParam();
    button->setFocus();
    const QSignalSpy clicks(button, &QPushButton::clicked);

    // The repeat flag is passed apart from the case, so that this press and the release are never
    // marked as repeats. A held Return sends press, repeat and release, and must still count as
    // one click.
    Send(QEvent::KeyPress, key, false);
    // A held key repeats its press before its one release.
    if (key.autoRepeat)
        Send(QEvent::KeyPress, key, true);
    Send(QEvent::KeyRelease, key, false);

    EXPECT_EQ(clicks.count(), key.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TButtonKeys,
    testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, false, 1},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, false, 1},
                    KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, false, 1},
                    KeyCase{"HeldReturnPressesOnce", Qt::Key_Return, Qt::NoModifier, true, 1},
                    KeyCase{"HeldKeypadEnterPressesOnce", Qt::Key_Enter, Qt::KeypadModifier, true,
                            1},
                    KeyCase{"HeldSpacePressesOnce", Qt::Key_Space, Qt::NoModifier, true, 1},
                    KeyCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, false, 1},
                    KeyCase{"ControlReturn", Qt::Key_Return, Qt::ControlModifier, false, 1},
                    KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, false, 0}),
    NamedCases::CaseName);

TEST_F(TButtonTest, ReturnElsewhereInTheWindowPressesNothing)
{
    // The keys go to the field and, if it leaves them unaccepted, up to its parent window, not
    // across to the button.
    field->setFocus();
    const QSignalSpy clicks(button, &QPushButton::clicked);

    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);

    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button->isDefault());
}

} // namespace
