#include "toolkit/TForm.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form as its design builds it: the font's family, then its height.
std::unique_ptr<TForm> DesignedForm(const QString &family = QStringLiteral("MS Sans Serif"))
{
    auto form = std::make_unique<TForm>();
    QFont font;
    font.setFamilies({family});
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

// Which family the form names, by what is installed under the design's
// family and its substitutes. Each case's family is its own, so that the
// substitutions it adds to the process change no other case. NanumGothic and
// NanumMyeongjo are installed wherever the tests run (fonts-nanum is a test
// dependency; DejaVu is not, as Debian testing's fontconfig no longer brings
// it); the families named "Morobin..." are installed nowhere.
TEST(TForm, NamesTheFirstInstalledOfTheFamilyAndItsSubstitutes)
{
    struct Case {
        const char *name;
        QString family;
        QStringList substitutes;
        // Empty where nothing is installed under any of the names: then Qt's
        // own fallback, whatever the machine's fonts make it.
        QString named;
    };
    const QString nanum = QStringLiteral("NanumGothic");
    const QString myeongjo = QStringLiteral("NanumMyeongjo");
    const Case cases[] = {
        {"the family itself, before its substitutes", nanum, {myeongjo}, nanum},
        {"the first substitute that is installed",
         QStringLiteral("Morobin Design Family"),
         {QStringLiteral("Morobin First Substitute"), myeongjo, nanum},
         myeongjo},
        {"none installed: what Qt falls back on",
         QStringLiteral("Morobin Uninstalled Family"),
         {QStringLiteral("Morobin Uninstalled Substitute")},
         QString()},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        QFont::insertSubstitutions(test.family, test.substitutes);
        const auto form = DesignedForm(test.family);
        ASSERT_EQ(form->font().families().size(), 1);
        const QString named = form->font().families().front();
        if (!test.named.isEmpty()) {
            EXPECT_EQ(named, test.named);
        }
        EXPECT_FALSE(named.startsWith(QStringLiteral("Morobin"))) << named.toStdString();

        // What a control shows is the family the form names, at its height.
        const auto *control = new QLabel(QStringLiteral("수입 0원"), form.get());
        const QFontInfo shown(control->font());
        EXPECT_EQ(shown.family(), named);
        EXPECT_EQ(shown.pixelSize(), 16);
    }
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
