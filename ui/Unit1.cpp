#include "ui/Unit1.h"

#include "ui/ExchangeWords.h"
#include "ui/HearingKeys.h"
#include "ui/LoggedExchange.h"
#include "ui/Speak.h"

#include "shop/Catalogue.h"
#include "shop/VisitCustomer.h"
#include "toolkit/TApplication.h"

QPointer<TForm1> Form1;

// The refresh runs only when what it reads changes: a price field's text,
// by whatever path, and the shop at each visit. Timer1 brings the first,
// once, from the message loop; the calendar second is seen by a visit
// alone, and Timer2Timer refreshes before it.
TForm1::TForm1(QWidget *owner)
    : TForm(owner), statusRefresh_(SetUpDesign(), [this] { RefreshStatusNow(); })
{
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    OnTimer(Timer1, [this] { Timer1Timer(Timer1); });
    Timer1->start(1);
    Timer2 = new QTimer(this);
    OnTimer(Timer2, [this] { Timer2Timer(Timer2); });
    Timer2->start(VisitInterval);
    OnEvent(Button1, &QPushButton::clicked, [this] { Button1Click(Button1); });
    HearingKeys::Add(*this, ShopState, heard_);
}

StatusRefresh::Controls TForm1::SetUpDesign()
{
    setupUi(this);
    const auto items = std::to_array<ItemControls>({{Edit1, Image2, Label8},
                                                    {Edit2, Image3, Label9},
                                                    {Edit3, Image4, Label10},
                                                    {Edit4, Image5, Label11}});
    static_assert(items.size() == ItemCount,
                  "each item of shop/Catalogue.h has its row in this list: its price field, "
                  "picture and units-sold caption in ui/Unit1.ui (with its tab stop and its "
                  "credit in Memo2), its picture in ui/pictures/ and ui/Unit1.qrc, drawn by "
                  "tools/picturegen; CONTRIBUTING.md, Adding an item, has the whole list");
    Items = items;

    StatusRefresh::Controls controls{};
    controls.captionLabels[0] = Label4;
    for (std::size_t item = 0; item < ItemCount; ++item) {
        controls.priceFields[item] = Items[item].PriceField;
        controls.captionLabels[1 + item] = Items[item].SoldCaption;
    }
    return controls;
}

// A remark is spoken whole however the button is pressed: a click takes the
// focus, which ends a composition, but a screen reader's or a switch's
// press leaves the focus in the field.
void TForm1::Button1Click(QObject *)
{
    Edit5->CommitComposition();
    LoggedExchange(
        *Memo1, heard_, [this](ConversationLog &log) { Speak(log, *Edit5); }, LinesHeard);
}

void TForm1::Timer2Timer(QObject *)
{
    // The visit draws from the seed of the current second.
    RefreshStatusNow();
    CustomerVisit();
}

void TForm1::CustomerVisit()
{
    struct RefreshAfterwards {
        TForm1 &form;
        ~RefreshAfterwards() { form.RefreshStatusNow(); }
    } const refresh{*this};
    const auto soldBefore = ShopState.Sold;
    LoggedExchange(
        *Memo1, heard_, [](ConversationLog &log) { VisitCustomer(ShopState, log); },
        [&soldBefore](const QStringList &lines) {
            return VisitHeard(lines, ShopState, ShopState.Sold != soldBefore);
        });
}

void TForm1::Timer1Timer(QObject *)
{
    statusRefresh_.Run(ShopState);
}

void TForm1::RefreshStatusNow()
{
    DispatchHandler(Timer1, ErrorReports::Delay::UntilPersisting, [this] { Timer1Timer(Timer1); });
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
