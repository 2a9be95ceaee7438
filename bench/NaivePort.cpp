#include "BaselineWindow.h"

#include "shop/Catalogue.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <ctime>

namespace {

QLabel *PlacedLabel(QWidget *window, int left, int top)
{
    auto *label = new QLabel(window);
    label->move(left, top);
    return label;
}

QLineEdit *PlacedEdit(QWidget *window, int text, int top)
{
    auto *edit = new QLineEdit(QString::number(text), window);
    edit->setGeometry(976, top, 121, 28);
    return edit;
}

} // namespace

// Baseline (b), the naive port: the refresh as a straight port would run it,
// on a 1 ms timer that Qt delivers as often as it can, re-seeding rand,
// converting every price text and rewriting every caption at every tick
// whether or not anything changed. Its fields and captions stand about
// where the game's do, one of each for every item of the catalogue.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    BaselineWindow window;
    std::array<QLineEdit *, ItemCount> prices{};
    std::array<QLabel *, 1 + ItemCount> captions{PlacedLabel(&window, 248, 8)};
    std::array<QString, 1 + ItemCount> prefixes{QStringLiteral("수입:")};
    for (std::size_t item = 0; item < ItemCount; ++item) {
        const int step = static_cast<int>(item);
        prices[item] = PlacedEdit(&window, Catalogue[item].InitialPrice, 136 + 155 * step);
        captions[1 + item] = PlacedLabel(&window, 280 + 8 * step, 200 + 32 * step);
        prefixes[1 + item] = QString::fromUtf8(Catalogue[item].CaptionPrefix);
    }
    std::array<int, ItemCount> price{};
    const int income = 0;
    const std::array<int, ItemCount> sold{};

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        for (std::size_t item = 0; item < prices.size(); ++item)
            price[item] = prices[item]->text().toInt();
        captions[0]->setText(prefixes[0] + QString::number(income) + QStringLiteral("원"));
        for (std::size_t item = 0; item < sold.size(); ++item)
            captions[item + 1]->setText(prefixes[item + 1] + QString::number(sold[item]) +
                                        QStringLiteral("번"));
        for (QLabel *caption : captions)
            caption->adjustSize();
    });
    timer.start(1);
    window.show();
    return QApplication::exec();
}
