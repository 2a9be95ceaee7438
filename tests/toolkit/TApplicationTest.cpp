#include "WaitUntil.h"

#include "runtime/Exception.h"
#include "toolkit/NotificationRole.h"
#include "toolkit/ReportNotice.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Qt's command line, the program's name alone, for every application object
// here; Qt keeps both parts.
int argumentCount = 1;
char programName[] = "tests";
char *arguments[] = {programName, nullptr};

// The reference lives on after the application object, as the unit's
// global does.
QPointer<QWidget> CreatedForm;

TEST(TApplication, TheFormReferenceIsEmptyOnceTheApplicationHasGone)
{
    auto application = std::make_unique<TApplication>(argumentCount, arguments);
    application->CreateForm(CreatedForm);
    ASSERT_FALSE(CreatedForm.isNull());
    EXPECT_EQ(application->MainForm(), CreatedForm);

    application.reset();
    EXPECT_TRUE(CreatedForm.isNull());
    EXPECT_EQ(Application, nullptr);
}

// A QApplication's end removes every accessibility factory, and the next one
// installs Qt's own: the toolkit's, installed after it, is asked first in
// each of them.
TEST(TApplication, ReportsAreNotificationsInEachApplicationThatInstallsTheToolkitsAccessibility)
{
    for (int round = 1; round <= 3; ++round) {
        TApplication application(argumentCount, arguments);
        InstallToolkitAccessibility();
        ReportNotice notice(QStringLiteral("보고"), nullptr, Qt::Window);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&notice);
        ASSERT_NE(accessible, nullptr) << "application " << round;
        EXPECT_EQ(accessible->role(), QAccessible::Notification) << "application " << round;
    }
}

// Qt without our application object, as before it exists or once it has
// gone: the stand-ins still run their work, and what fails in it is noted
// and goes no further.
class WithoutApplicationObject : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Application, nullptr); }

    QApplication qt{argumentCount, arguments};
};

TEST_F(WithoutApplicationObject, ATimerKeepsTickingThroughFailures)
{
    int ticks = 0;
    QTimer timer;
    OnTimer(&timer, [&] {
        ++ticks;
        throw Exception("nobody to tell");
    });
    timer.start(1);
    CaptureStderr();
    const bool ticked = WaitUntil([&] { return ticks >= 3; }, 30000);
    const std::string noted = GetCapturedStderr();
    EXPECT_TRUE(ticked);
    EXPECT_NE(noted.find("Unreported error: nobody to tell\n"), std::string::npos) << noted;
}

// A 1 x 1 picture whose header reads well and whose only component uses a
// quantisation table that is never defined, so decoding fails.
QByteArray HeaderWithoutQuantisationTable()
{
    static const unsigned char bytes[] = {
        0xFF, 0xD8,                                                       // start of image
        0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, // frame, 1 x 1,
        0x11, 0x00,                                                       // table 0
        0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00,       // start of scan
        0x00, 0xFF, 0xD9};                                                // end of image
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

TEST_F(WithoutApplicationObject, APictureThatFailsToDecodeIsNotedAndNotDecodedAgain)
{
    QWidget window;
    window.resize(40, 40);
    auto *image = new TImage(&window);
    image->setGeometry(0, 0, 20, 20);
    image->SetJPEG(TJPEGImage(HeaderWithoutQuantisationTable()));

    CaptureStderr();
    window.grab();
    window.grab();
    const std::string noted = GetCapturedStderr();
    EXPECT_EQ(image->JPEG()->DecodeCount(), 1) << "not decoded again";
    EXPECT_NE(noted.find("Unreported error: JPEG error #"), std::string::npos) << noted;
}

} // namespace
