#include "app/DesignFont.h"
#include "app/ProcessSettings.h"
#include "runtime/Exception.h"

#include <QApplication>
#include <QFontInfo>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts the application object afresh, with the game's
// process-wide settings, as the program does.
class DesignFontTest : public testing::Test {
protected:
    DesignFontTest()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application =
            std::make_unique<TApplication>(settings.QtArgumentCount(), settings.QtArguments());
        settings.MakeOnceTheApplicationExists();
    }

    ProcessSettings settings;
    std::unique_ptr<TApplication> application;
};

// What the application's font is while the form is constructed.
struct FontWitness : QWidget {
    FontWitness() : whileBuilt(QApplication::font()) {}
    QFont whileBuilt;
};

struct FailingForm : QWidget {
    FailingForm() { throw Exception("JPEG error #42"); }
};

// fonts-nanum, a dependency of the game and of its tests, is installed
// wherever they run.
TEST_F(DesignFontTest, IsTheInstalledKoreanFamilyAtSixteenPixels)
{
    const QFont design = DesignFont();
    EXPECT_EQ(design.families(), QStringList{QStringLiteral("NanumGothic")});
    EXPECT_EQ(design.pixelSize(), 16);
    EXPECT_EQ(QFontInfo(design).family(), QStringLiteral("NanumGothic"));
}

TEST_F(DesignFontTest, IsTheApplicationsFontWhileTheFormIsBuiltAndOnlyThen)
{
    const QFont own = QApplication::font();
    QPointer<FontWitness> form;
    CreateFormInTheDesignFont(form);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->whileBuilt, DesignFont());
    EXPECT_EQ(QApplication::font(), own);
}

// The report of a form that could not be built is drawn in the
// application's own font.
TEST_F(DesignFontTest, AFormThatFailsLeavesTheApplicationsOwnFont)
{
    const QFont own = QApplication::font();
    QPointer<FailingForm> form;
    EXPECT_THROW(CreateFormInTheDesignFont(form), Exception);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(QApplication::font(), own);
}

} // namespace
