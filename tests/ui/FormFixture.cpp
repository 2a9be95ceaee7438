/*
 * Gives each test its own window over the shop's starting state, and plays the customer through
 * seeded random draws and the player through input events sent to the fields.
 */
#include "FormFixture.h"

#include "Seeds.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

// Copied before any test runs, so that the constructor can undo what earlier tests did to the
// shop.
const TShopState LoadedShop = ShopState;

} // namespace

FormFixture::FormFixture() : reports(RecordReports())
{
    ShopState = LoadedShop;
    Unit1Initialization();
    form = std::make_unique<TForm1>();
    form->Timer2->stop();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

FormFixture::~FormFixture()
{
    // Destroyed by hand, since the member would otherwise outlive the finalization below.
    form.reset();
    Unit1Finalization();
}

QStringList FormFixture::LogLines() const
{
    QString text = form->Memo1->toPlainText();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // An empty log still gives one empty line, as split returns at least one piece.
    return text.split(QLatin1Char('\n'));
}

void FormFixture::SendCustomer(int item, bool buys)
{
    std::srand(SeedForCustomer(item, buys));
    form->CustomerVisit();
}

void FormFixture::Type(QWidget *field, const QString &text)
{
    // Latin letters come from the keyboard, Korean ones from the input
    // method, as they do for a player.
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(field, character.toLatin1());
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(character);
            QApplication::sendEvent(field, &composed);
        }
    }
}

void FormFixture::TypeOver(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    Type(field, text);
}
