/*
 * Ties each key to a lambda through a shortcut on the window; the lambdas hold references, so shop
 * and heard must live as long as the keys can be pressed.
 */
#include "ui/HearingKeys.h"

#include "ui/HeardConversation.h"
#include "ui/SpokenTakings.h"

#include "toolkit/Announcer.h"

#include <QShortcut>
#include <QWidget>

#include <functional>

namespace {

void OnKey(QWidget &window, const QKeySequence &key, std::function<void()> said)
{
    // The window is the shortcut's parent and the connection's context, so both end with it.
    auto *shortcut = new QShortcut(key, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(said));
}

} // namespace

void HearingKeys::Add(QWidget &window, const TShopState &shop, HeardConversation &heard)
{
    OnKey(window, Status, [&window, &shop, &heard] {
        Announcer::Of(window).Say(StatusWords(shop) + QStringLiteral(", ") + heard.WordingName());
    });
    OnKey(window, Repeat, [&heard] { heard.SayLast(); });
    OnKey(window, Wording, [&heard] { heard.SwitchWording(); });
    OnKey(window, Earlier, [&heard] { heard.SayEarlier(); });
    OnKey(window, Later, [&heard] { heard.SayLater(); });
}
