#include "FormFixture.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// The client area that the window gets at twice the density on a screen of
// 1920 x 1080: 960 x 540 logical pixels, less the window's frame.
constexpr QSize ClientAt200PercentOn1080p(944, 501);

// A control that Tab reaches, and the label beside it that must come into
// view with it.
struct Stop {
    const char *control;
    const char *beside;
};

const Stop TabStops[] = {
    {"Memo1", nullptr},  {"Edit1", "Label2"}, {"Edit2", "Label3"}, {"Edit3", "Label5"},
    {"Edit4", "Label6"}, {"Memo2", nullptr},  {"Edit5", nullptr},  {"Button1", nullptr},
};

class FocusInViewTest : public FormFixture {
protected:
    FocusInViewTest()
    {
        form->resize(ClientAt200PercentOn1080p);
        EXPECT_TRUE(WaitUntil([&] { return form->ClientArea->viewport()->height() < 501; }));
    }

    // The part of the canvas that the view shows.
    QRect Shown() const
    {
        const TScrollBox &area = *form->ClientArea;
        return {QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()),
                area.viewport()->size()};
    }

    QRect OnCanvas(const char *name) const
    {
        const auto *widget = form->findChild<QWidget *>(QString::fromLatin1(name));
        return {widget->mapTo(form->ClientCanvas, QPoint(0, 0)), widget->size()};
    }

    // What of the stop the view does not show: empty when the control is
    // whole in view (or, larger than the view, fills it) and its label too.
    std::vector<std::string> Hidden(const Stop &stop) const
    {
        const QRect shown = Shown();
        const QRect control = OnCanvas(stop.control);
        std::vector<std::string> hidden;
        const bool across =
            control.width() > shown.width()
                ? control.left() <= shown.left() && control.right() >= shown.right()
                : control.left() >= shown.left() && control.right() <= shown.right();
        const bool down = control.height() > shown.height()
                              ? control.top() <= shown.top() && control.bottom() >= shown.bottom()
                              : control.top() >= shown.top() && control.bottom() <= shown.bottom();
        if (!across || !down)
            hidden.push_back(std::string(stop.control) + " is not whole in view");
        if (stop.beside != nullptr && !shown.contains(OnCanvas(stop.beside)))
            hidden.push_back(std::string(stop.beside) + " beside it is out of view");
        return hidden;
    }
};

TEST_F(FocusInViewTest, TabBringsEachControlWholeIntoViewWithTheLabelBesideIt)
{
    form->Button1->setFocus();
    for (const Stop &stop : TabStops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(stop.control));
        EXPECT_EQ(Hidden(stop), std::vector<std::string>{}) << "after Tab";
    }
    for (auto stop = std::rbegin(TabStops) + 1; stop != std::rend(TabStops); ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(stop->control));
        EXPECT_EQ(Hidden(*stop), std::vector<std::string>{}) << "after Shift+Tab";
    }
}

// A screen reader or a click gives the focus without Tab.
TEST_F(FocusInViewTest, FocusGivenOtherwiseBringsTheControlIntoViewToo)
{
    form->ClientArea->horizontalScrollBar()->setValue(0);
    form->Edit3->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Hidden({"Edit3", "Label5"}), std::vector<std::string>{});
}

} // namespace
