#include "FormFixture.h"
#include "WaitUntil.h"

#include <QAccessible>
#include <QGuiApplication>

#include <set>
#include <vector>

namespace {

using AccessibilityTest = FormFixture;

QString Said(QObject *control, QAccessible::Text part)
{
    // Qt keeps and frees the interface, so it is not deleted here. A control without one gives the
    // same empty string as a control without a name, so the checks for names catch both.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible == nullptr ? QString() : accessible->text(part);
}

// The item's word, as its units-sold caption begins: "문구세트" for the
// stationery set.
QString Word(std::size_t item)
{
    return QString::fromUtf8(Catalogue[item].CaptionPrefix).chopped(1);
}

TEST_F(AccessibilityTest, ScreenReaderHearsWhatEachFieldIs)
{
    struct Heard {
        QObject *control;
        QString name;
    };
    for (const Heard &heard :
         {Heard{form->Memo1, QStringLiteral("대화창")}, Heard{form->Edit5, QStringLiteral("할 말")},
          Heard{form->Button1, QStringLiteral("말하기")},
          Heard{form->Memo2, QStringLiteral("사진출처")},
          Heard{form->GroupBox1, QStringLiteral("가격표")},
          Heard{form->Image2, QStringLiteral("책 그림")}})
        EXPECT_EQ(Said(heard.control, QAccessible::Name), heard.name)
            << heard.control->objectName().toStdString();
    // Each price field by its item's word: "책 가격".
    for (std::size_t item = 0; item < ItemCount; ++item)
        EXPECT_EQ(Said(form->Items[item].PriceField, QAccessible::Name),
                  Word(item) + QStringLiteral(" 가격"))
            << "item " << item;
    EXPECT_EQ(Said(form->Edit1, QAccessible::Value), QStringLiteral("10000"));
}

// The price panel is a group around each item's picture and field, which
// a screen reader names as the focus enters one of them.
TEST_F(AccessibilityTest, ThePricePanelGroupsEachItemsPictureAndField)
{
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(form->GroupBox1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::Grouping);
    for (const ItemControls &item : form->Items)
        for (QWidget *control : std::initializer_list<QWidget *>{item.PriceField, item.Picture}) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
            EXPECT_EQ(accessible->parent()->object(), form->GroupBox1)
                << control->objectName().toStdString();
        }
}

TEST_F(AccessibilityTest, CaptionsAreReadWithTheirNumbersAndDescribed)
{
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:0원"); }));
    EXPECT_EQ(Said(form->Label4, QAccessible::Name), QStringLiteral("수입:0원"));
    EXPECT_EQ(Said(form->Label4, QAccessible::Description), QStringLiteral("수입"));
    for (std::size_t item = 0; item < ItemCount; ++item)
        EXPECT_EQ(Said(form->Items[item].SoldCaption, QAccessible::Description),
                  Word(item) + QStringLiteral(" 판매 수"))
            << "item " << item;
}

// The pictures say in words what a sighted player sees in them, an item's
// picture beginning with the item's word: "뽑기 기계 그림".
TEST_F(AccessibilityTest, EachPictureIsDescribed)
{
    std::vector<QWidget *> pictures = {form->Shape1, form->Shape2, form->Image1};
    for (std::size_t item = 0; item < ItemCount; ++item) {
        pictures.push_back(form->Items[item].Picture);
        const QString name = Said(form->Items[item].Picture, QAccessible::Name);
        EXPECT_TRUE(name.startsWith(Word(item) + QLatin1Char(' ')) &&
                    name.endsWith(QStringLiteral(" 그림")))
            << "item " << item << ": " << name.toStdString();
    }
    for (QWidget *picture : pictures) {
        const QString description = Said(picture, QAccessible::Description);
        EXPECT_FALSE(description.isEmpty()) << picture->objectName().toStdString();
        EXPECT_NE(description, Said(picture, QAccessible::Name))
            << picture->objectName().toStdString();
    }
    EXPECT_EQ(Said(form->Image2, QAccessible::Description),
              QStringLiteral("책갈피 끈이 늘어진 펼친 책"));
}

// The controls of the design, without their parts (a memo's scroll bars).
std::vector<QWidget *> DesignControls(const TForm1 &form)
{
    std::vector<QWidget *> controls;
    for (QWidget *control : form.ClientCanvas->findChildren<QWidget *>())
        if (control->parentWidget() == form.ClientCanvas ||
            control->parentWidget() == form.GroupBox1)
            controls.push_back(control);
    return controls;
}

// The objects that a screen reader reaches from the window, going from each
// accessible object to its children.
void Reach(QAccessibleInterface *accessible, std::set<QObject *> &reached)
{
    if (accessible == nullptr || !reached.insert(accessible->object()).second)
        return;
    for (int child = 0; child < accessible->childCount(); ++child)
        Reach(accessible->child(child), reached);
}

// The window is a frame named for the game, which a screen reader speaks as
// the window's title and starts its braille lines with. The application
// keeps the program's name, which Orca 51 files its settings under: it
// keeps a name's Latin letters and digits, and stops where there are none.
TEST_F(AccessibilityTest, TheWindowIsAFrameNamedForTheGameInAnApplicationNamedForTheProgram)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("모로빈"));
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->role(), QAccessible::Application);
    EXPECT_EQ(application->text(QAccessible::Name), QStringLiteral("morobin"));
}

TEST_F(AccessibilityTest, EveryControlHasAName)
{
    for (QWidget *control : DesignControls(*form))
        EXPECT_FALSE(Said(control, QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
}

// No control of the design is mere decoration: the sign's text, the units
// beside the prices, the panel and the credits are all read.
TEST_F(AccessibilityTest, EveryControlIsReachedAndDescribed)
{
    std::set<QObject *> reached;
    Reach(QAccessible::queryAccessibleInterface(form.get()), reached);
    for (QWidget *control : DesignControls(*form)) {
        const std::string name = control->objectName().toStdString();
        EXPECT_TRUE(reached.contains(control)) << name << " is not in the accessible tree";
        const QString description = Said(control, QAccessible::Description);
        EXPECT_FALSE(description.isEmpty()) << name;
        EXPECT_NE(description, Said(control, QAccessible::Name)) << name << " says it twice";
    }
    EXPECT_EQ(Said(form->Label2, QAccessible::Description), QStringLiteral("책 가격의 단위"));
}

} // namespace
