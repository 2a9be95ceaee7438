#include "ui/HearingKeys.h"

#include "ui/SpokenTakings.h"

#include "toolkit/Announcer.h"

#include <QShortcut>
#include <QWidget>

void HearingKeys::Add(QWidget &window, const TShopState &shop)
{
    auto *status = new QShortcut(Status, &window);
    QObject::connect(status, &QShortcut::activated, &window,
                     [&window, &shop] { Announcer::Of(window).SayAside(StatusWords(shop)); });
    auto *repeat = new QShortcut(Repeat, &window);
    QObject::connect(repeat, &QShortcut::activated, &window,
                     [&window] { Announcer::Of(window).Repeat(); });
}
