#include "ui/Unit1.h"

#include "ui/MemoLog.h"
#include "ui/Speak.h"

#include "shop/Catalogue.h"
#include "shop/RefreshStatus.h"
#include "shop/VisitCustomer.h"
#include "toolkit/TApplication.h"

#include <QByteArray>
#include <QStringView>

#include <algorithm>
#include <array>

QPointer<TForm1> Form1;

namespace {

std::string_view View(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A price is a few ASCII digits: its UTF-8 bytes are its characters, copied
// into the caller's buffer, so that reading the four prices at every tick
// allocates nothing. Any other text is converted by Qt into the spill.
using PriceBuffer = std::array<char, 32>;

std::string_view Utf8Of(QStringView text, PriceBuffer &buffer, QByteArray &spill)
{
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii || text.size() > static_cast<qsizetype>(buffer.size())) {
        spill = text.toUtf8();
        return View(spill);
    }
    std::transform(text.begin(), text.end(), buffer.begin(),
                   [](QChar c) { return static_cast<char>(c.unicode()); });
    return {buffer.data(), static_cast<std::size_t>(text.size())};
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
    std::array<PriceBuffer, ItemCount> buffers;
    std::array<QByteArray, ItemCount> spills;
    const StatusCaptions captions =
        RefreshStatus(ShopState, {Utf8Of(Edit1->text(), buffers[0], spills[0]),
                                  Utf8Of(Edit2->text(), buffers[1], spills[1]),
                                  Utf8Of(Edit3->text(), buffers[2], spills[2]),
                                  Utf8Of(Edit4->text(), buffers[3], spills[3])});
    Label4->SetCaptionUtf8(captions.IncomeText);
    Label8->SetCaptionUtf8(captions.SoldText[0]);
    Label9->SetCaptionUtf8(captions.SoldText[1]);
    Label10->SetCaptionUtf8(captions.SoldText[2]);
    Label11->SetCaptionUtf8(captions.SoldText[3]);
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
