#include "FormFixture.h"
#include "WaitUntil.h"
#include "WindowDesign.h"

#include "toolkit/ReportWindows.h"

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

class SmallScreenTest : public FormFixture {
protected:
    SmallScreenTest()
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

TEST_F(SmallScreenTest, TabBringsEachControlWholeIntoViewWithTheLabelBesideIt)
{
    std::vector<std::string> stops;
    for (const Stop &stop : TabStops)
        stops.push_back(stop.control);
    ASSERT_EQ(stops, WindowDesign::Game().TabOrder())
        << "TabStops follows the design's tab order: a control added to it is added here, with "
           "the label beside it";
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
TEST_F(SmallScreenTest, FocusGivenOtherwiseBringsTheControlIntoViewToo)
{
    form->ClientArea->horizontalScrollBar()->setValue(0);
    form->Edit3->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Hidden({"Edit3", "Label5"}), std::vector<std::string>{});
}

// What the report covers of the captions the player can see and of the
// field the player types in; empty when it covers none.
std::vector<std::string> Covered(const TForm1 &form, const QWidget &report)
{
    const QRect onScreen = report.isWindow()
                               ? report.frameGeometry()
                               : QRect(report.mapToGlobal(QPoint(0, 0)), report.size());
    std::vector<std::string> covered;
    std::vector<const QWidget *> inSight{QApplication::focusWidget()};
    for (const TLabel *caption : form.findChildren<TLabel *>())
        inSight.push_back(caption);
    for (const QWidget *widget : inSight) {
        const QRect visible = widget->visibleRegion().boundingRect();
        if (!visible.isEmpty() &&
            onScreen.intersects(QRect(widget->mapToGlobal(visible.topLeft()), visible.size())))
            covered.push_back(widget->objectName().toStdString());
    }
    return covered;
}

class SmallScreenReport : public SmallScreenTest,
                          public testing::WithParamInterface<ReportWindows::Presentation> {};

// The player typed a letter into a price field, then scrolled back to the
// captions to watch them; the report comes a second later. In the middle
// of the window it would cover two of the units sold.
TEST_P(SmallScreenReport, CoversNoCaptionAndNotTheField)
{
    form->Edit1->setFocus();
    form->ClientArea->horizontalScrollBar()->setValue(0);
    ReportWindows notices([&] { return form.get(); }, GetParam());
    const int source = 0;
    notices.Open(&source, QStringLiteral("'\u2068x\u2069'은(는) 올바른 정수가 아닙니다."));
    const auto shownReport = []() -> QWidget * {
        for (QWidget *widget : QApplication::allWidgets())
            if (qobject_cast<ReportNotice *>(widget) != nullptr && widget->isVisible())
                return widget;
        return nullptr;
    };
    ASSERT_TRUE(WaitUntil([&] { return shownReport() != nullptr; }));

    EXPECT_EQ(Covered(*form, *shownReport()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Presentations, SmallScreenReport,
                         testing::Values(ReportWindows::Presentation::OwnWindow,
                                         ReportWindows::Presentation::InsideOwner),
                         [](const testing::TestParamInfo<ReportWindows::Presentation> &test) {
                             return std::string(test.param == ReportWindows::Presentation::OwnWindow
                                                    ? "OwnWindow"
                                                    : "InsideOwner");
                         });

} // namespace
