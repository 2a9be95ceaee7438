#include "toolkit/TForm.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form as its design builds it: the font's family, then its height.
std::unique_ptr<TForm> DesignedForm()
{
    auto form = std::make_unique<TForm>();
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif")});
    form->setFont(font);
    form->setFontHeight(16);
    return form;
}

TEST(TForm, NamesTheInstalledFamilyThatShowsTheDesignFont)
{
    const auto form = DesignedForm();
    EXPECT_EQ(form->font().families(), QStringList{QStringLiteral("NanumGothic")});
    EXPECT_EQ(form->font().pixelSize(), 16);

    const auto *control = new QLabel(QStringLiteral("수입 0원"), form.get());
    const QFontInfo shown(control->font());
    EXPECT_EQ(shown.family(), QStringLiteral("NanumGothic"));
    EXPECT_EQ(shown.pixelSize(), 16);
}

// A widget changes no setting of the whole process: the application's font
// stays its own while a form is built, shown and destroyed.
TEST(TForm, LeavesTheApplicationsFontAlone)
{
    const QFont own = QApplication::font();
    auto form = DesignedForm();
    EXPECT_EQ(QApplication::font(), own);
    form->show();
    EXPECT_EQ(QApplication::font(), own);
    form.reset();
    EXPECT_EQ(QApplication::font(), own);
}

} // namespace
