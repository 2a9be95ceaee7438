#include "ui/Unit1.h"

#include "ui/MemoLog.h"
#include "ui/Speak.h"

#include "shop/Catalogue.h"
#include "shop/RefreshStatus.h"
#include "shop/VisitCustomer.h"
#include "toolkit/TApplication.h"

#include <QByteArray>

TForm1 *Form1 = nullptr;

namespace {

std::string_view View(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString FromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(QWidget *owner) : TForm(owner)
{
    setupUi(this);
    Timer1 = new TTimer(
        1, [this] { Timer1Timer(Timer1); }, this);
    Timer2 = new TTimer(
        1000, [this] { Timer2Timer(Timer2); }, this);
    OnEvent(Button1, &QPushButton::clicked, [this] { Button1Click(Button1); });
}

void TForm1::Button1Click(QObject *)
{
    MemoLog conversation(*Memo1);
    Speak(conversation, *Edit5);
}

void TForm1::Timer2Timer(QObject *)
{
    MemoLog conversation(*Memo1);
    VisitCustomer(ShopState, conversation);
}

void TForm1::Timer1Timer(QObject *)
{
    const QByteArray prices[ItemCount] = {Edit1->text().toUtf8(), Edit2->text().toUtf8(),
                                          Edit3->text().toUtf8(), Edit4->text().toUtf8()};
    const StatusCaptions captions = RefreshStatus(
        ShopState, {View(prices[0]), View(prices[1]), View(prices[2]), View(prices[3])});
    Label4->setCaption(FromUtf8(captions.IncomeText));
    Label8->setCaption(FromUtf8(captions.SoldText[0]));
    Label9->setCaption(FromUtf8(captions.SoldText[1]));
    Label10->setCaption(FromUtf8(captions.SoldText[2]));
    Label11->setCaption(FromUtf8(captions.SoldText[3]));
}

void Unit1Initialization()
{
    // The design's pictures and icon live in this library's resources, which
    // a static library has to register itself.
    Q_INIT_RESOURCE(Unit1);
    InitializeCatalogue(ShopState);
}

void Unit1Finalization()
{
    FinalizeCatalogue(ShopState);
}
