#include "toolkit/TForm.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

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

// While the form is being built its font stands in for the application's;
// the application has its own back once the form is shown, or destroyed
// without being shown (a design that fails half-way).
struct Ending {
    const char *name;
    void (*end)(std::unique_ptr<TForm> &form);
};

void PrintTo(const Ending &ending, std::ostream *out)
{
    *out << ending.name;
}

class TFormLentFont : public testing::TestWithParam<Ending> {};

TEST_P(TFormLentFont, GoesBackToTheApplication)
{
    const QFont own = QApplication::font();
    auto form = DesignedForm();
    EXPECT_EQ(QApplication::font(), form->font());

    GetParam().end(form);

    EXPECT_EQ(QApplication::font(), own);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TFormLentFont,
    testing::Values(Ending{"Shown", [](std::unique_ptr<TForm> &form) { form->show(); }},
                    Ending{"DestroyedUnshown", [](std::unique_ptr<TForm> &form) { form.reset(); }}),
    [](const testing::TestParamInfo<Ending> &test) { return std::string(test.param.name); });

} // namespace
