// A day of play in one go: the handlers driven as the message loop would
// drive them, and the game's invariants checked after every step.

#include "FormFixture.h"
#include "HeapInUse.h"
#include "PerItem.h"
#include "Seeds.h"

#include "toolkit/TApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTextBlock>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace {

using namespace std::chrono_literals;
using Event = ReportRecorder::Event;

// A customer's chance at every tick of the customers' timer for 24 hours,
// and the player's remarks spread over the day.
constexpr int Visits = std::chrono::hours(24) / TForm1::VisitInterval;
constexpr int Presses = 10'000;
// By then every font, glyph and cache that the day needs has been made.
constexpr int WarmUpVisits = 1'000;
// What the heap may differ by between two moments with the same contents:
// the allocator's and Qt's own bookkeeping, far below what a leak of one
// small object a second would leave after a day.
constexpr std::size_t HeapSlack = 256 * 1024;
// The same for each text kept: Qt's header of its characters and the
// allocator's.
constexpr std::size_t TextSlack = 32;

const std::array<std::int32_t, ItemCount> DesignPrices = InitialPrices();

// What a kept text takes on the heap: its characters and their end, and
// its place in a list, whose room may be twice what it holds; the headers of
// Qt and of the allocator are in the slack of each text below.
std::size_t HeapOfKept(const QString &text)
{
    return static_cast<std::size_t>(text.capacity() + 1) * sizeof(QChar) + 2 * sizeof(QString);
}

// Item 1's price field goes round these, one a visit: its price, the field
// emptied for retyping, letters. The price is the design's, so the prices
// stay what they are all day.
const QString PriceTexts[] = {QString::number(Catalogue[1].InitialPrice), QString(),
                              QStringLiteral("칠천원")};

const QString Remarks[] = {QString(), QStringLiteral("어서 오세요"),
                           QStringLiteral("붙여 넣은\n두 줄"), QString(300, QChar(u'말'))};

// The calendar second in which the refresh before a visit seeded rand();
// each visit of the day comes in a second of its own.
unsigned SeedOfVisit(int visit)
{
    return 1'700'000'000U + static_cast<unsigned>(visit);
}

class SoakTest : public FormFixture {
protected:
    SoakTest()
    {
        // Every tick and click of the day comes from the test.
        form->Timer1->stop();
        form->Timer2->stop();
    }

    void Refresh()
    {
        Application->Dispatch(form->Timer1, ErrorReports::Delay::UntilPersisting,
                              [this] { form->Timer1Timer(form->Timer1); });
    }

    // The visit of Timer2Timer, from the generator as the test seeded it.
    void Visit()
    {
        Application->Dispatch(form->Timer2, ErrorReports::Delay::UntilPersisting,
                              [this] { form->CustomerVisit(); });
    }

    void Press(const QString &remark)
    {
        form->Edit5->setText(remark);
        form->Button1->click();
    }

    // The log's lines: the memo's blocks, where an empty last block only
    // ends the line before it.
    int Lines() const
    {
        const QTextDocument *text = form->Memo1->document();
        return text->blockCount() - (text->lastBlock().length() == 1 ? 1 : 0);
    }

    // Lets the loop do what it does between ticks: paint, delete what was
    // let go.
    static void Idle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SoakTest, ADayOfPlayKeepsEveryInvariant)
{
    std::array<std::int32_t, ItemCount> sold{};
    std::uint32_t income = 0;
    int customers = 0;
    int presses = 0;
    bool reportOpen = false;
    int reportsThisEpisode = 0;
    std::size_t heapAfterWarmUp = 0;
    qsizetype exchangesAfterWarmUp = 0;

    for (int visit = 0; visit < Visits; ++visit) {
        const std::size_t phase = static_cast<std::size_t>(visit) % std::size(PriceTexts);
        const QString &priceText = PriceTexts[phase];
        const bool priceValid = !priceText.isEmpty() && priceText.front().isDigit();
        form->Items[1].PriceField->setText(priceText);
        reports.now = TForm1::VisitInterval * visit;
        Refresh();

        const unsigned seed = SeedOfVisit(visit);
        const Draws draws = DrawsAfter(seed);
        std::srand(seed);
        Visit();
        if (draws.first % 5 == 1) {
            ++customers;
            const auto item = static_cast<std::size_t>(ItemAsked(draws));
            if (draws.third % 3 == 1) {
                ++sold[item];
                income += static_cast<std::uint32_t>(DesignPrices[item]);
            }
        }

        const int pressesDue = static_cast<int>(std::int64_t{visit + 1} * Presses / Visits);
        for (; presses < pressesDue; ++presses)
            Press(Remarks[static_cast<std::size_t>(presses) % std::size(Remarks)]);

        ASSERT_GE(ShopState.CurrentItem, 0) << "visit " << visit;
        ASSERT_LT(ShopState.CurrentItem, static_cast<std::int32_t>(ItemCount)) << "visit " << visit;
        ASSERT_EQ(ShopState.Sold, sold) << "visit " << visit;
        ASSERT_EQ(ShopState.Price, DesignPrices) << "visit " << visit;
        std::uint32_t booked = 0;
        for (std::size_t item = 0; item < ItemCount; ++item)
            booked += static_cast<std::uint32_t>(ShopState.Price[item]) *
                      static_cast<std::uint32_t>(ShopState.Sold[item]);
        ASSERT_EQ(static_cast<std::uint32_t>(ShopState.Income), booked) << "visit " << visit;
        ASSERT_EQ(static_cast<std::uint32_t>(ShopState.Income), income) << "visit " << visit;
        ASSERT_EQ(Lines(), 3 + 5 * customers + 2 * presses) << "visit " << visit;
        ASSERT_EQ(form->Heard().Exchanges().size(), customers + presses) << "visit " << visit;

        // One report for each stretch of failing refreshes, shown once the
        // failure has lasted a second and closed by the next good one.
        for (const Event &event : reports.events) {
            ASSERT_EQ(event.id, form->Timer1) << "visit " << visit;
            switch (event.kind) {
            case Event::Open:
                ASSERT_FALSE(reportOpen) << "visit " << visit;
                ASSERT_EQ(reportsThisEpisode, 0) << "visit " << visit;
                reportOpen = true;
                ++reportsThisEpisode;
                break;
            case Event::Update:
                ASSERT_TRUE(reportOpen) << "visit " << visit;
                break;
            case Event::Close:
                ASSERT_TRUE(reportOpen) << "visit " << visit;
                reportOpen = false;
                break;
            case Event::Modal:
                FAIL() << "a modal report at visit " << visit;
            }
        }
        // Looked at, the recorder's events go, or they would be a day's
        // growth of the heap that the game is not to blame for.
        reports.events.clear();
        if (priceValid) {
            ASSERT_FALSE(reportOpen) << "visit " << visit;
            reportsThisEpisode = 0;
            ASSERT_EQ(form->Label4->text(), QStringLiteral("수입:%1원").arg(ShopState.Income))
                << "visit " << visit;
        } else if (phase == std::size(PriceTexts) - 1) {
            ASSERT_TRUE(reportOpen) << "a failure lasting a second unreported at visit " << visit;
        }

        if (visit % 100 == 99)
            Idle();
        if (visit == WarmUpVisits) {
            heapAfterWarmUp = HeapInUse();
            exchangesAfterWarmUp = form->Heard().Exchanges().size();
        }
    }
    EXPECT_EQ(presses, Presses);
    EXPECT_GT(customers, Visits / 6) << "about one visit in five brings a customer";

    // The log and the history of what was heard hold the whole day, as they
    // should; without the log, the heap holds what it held in the first
    // minutes and the words heard since.
    form->Memo1->clear();
    Idle();
    std::size_t heardSince = 0;
    const QStringList &heard = form->Heard().Exchanges();
    for (qsizetype exchange = exchangesAfterWarmUp; exchange < heard.size(); ++exchange)
        heardSince += HeapOfKept(heard[exchange]) + TextSlack;
    const std::size_t heapAtTheEnd = HeapInUse();
    EXPECT_LE(heapAtTheEnd, heapAfterWarmUp + heardSince + HeapSlack)
        << "the heap grew by " << (heapAtTheEnd - heapAfterWarmUp) << " bytes in a day, "
        << heardSince << " of them for the words heard";
}

} // namespace
