#include "BaselineWindow.h"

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

QLineEdit *PlacedEdit(QWidget *window, const char *text, int top)
{
    auto *edit = new QLineEdit(QString::fromLatin1(text), window);
    edit->setGeometry(976, top, 121, 28);
    return edit;
}

} // namespace

// Baseline (b), the naive port: the refresh as a straight port would run it,
// on a 1 ms timer that Qt delivers as often as it can, re-seeding rand,
// converting the four price texts and rewriting the five captions at every
// tick whether or not anything changed.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    BaselineWindow window;
    const std::array<QLineEdit *, 4> prices = {
        PlacedEdit(&window, "10000", 136), PlacedEdit(&window, "7000", 296),
        PlacedEdit(&window, "5300", 448), PlacedEdit(&window, "1000", 600)};
    const std::array<QLabel *, 5> captions = {
        PlacedLabel(&window, 248, 8), PlacedLabel(&window, 280, 200),
        PlacedLabel(&window, 288, 232), PlacedLabel(&window, 296, 264),
        PlacedLabel(&window, 304, 296)};
    const std::array<QString, 5> prefixes = {QStringLiteral("수입:"), QStringLiteral("책:"),
                                             QStringLiteral("문구세트:"),
                                             QStringLiteral("USB지우개:"), QStringLiteral("뽑기:")};
    std::array<int, 4> price{};
    const int income = 0;
    const std::array<int, 4> sold{};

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
