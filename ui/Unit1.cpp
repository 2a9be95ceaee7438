#include "ui/Unit1.h"

#include "ui/MemoLog.h"
#include "ui/Speak.h"
#include "ui/SpokenTakings.h"

#include "shop/Catalogue.h"
#include "shop/VisitCustomer.h"
#include "toolkit/TApplication.h"

QPointer<TForm1> Form1;

TForm1::TForm1(QWidget *owner) : TForm(owner), statusRefresh_(SetUpDesign())
{
    const auto onTimer1 = [this] { Timer1Timer(Timer1); };
    const auto onTimer2 = [this] { Timer2Timer(Timer2); };
    Timer1 = new TTimer(1, onTimer1, this);
    Timer2 = new TTimer(1000, onTimer2, this);
    OnEvent(Button1, &QPushButton::clicked, [this] { Button1Click(Button1); });
}

StatusRefresh::Controls TForm1::SetUpDesign()
{
    setupUi(this);
    return {{Edit1, Edit2, Edit3, Edit4}, {Label4, Label8, Label9, Label10, Label11}};
}

void TForm1::Button1Click(QObject *)
{
    MemoLog conversation(*Memo1);
    Speak(conversation, *Edit5);
}

void TForm1::Timer2Timer(QObject *)
{
    MemoLog conversation(*Memo1);
    const auto soldBefore = ShopState.Sold;
    VisitCustomer(ShopState, conversation);
    if (ShopState.Sold != soldBefore)
        SayTakings(*this, ShopState);
}

void TForm1::Timer1Timer(QObject *)
{
    statusRefresh_.Run(ShopState);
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
