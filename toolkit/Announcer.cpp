#include "toolkit/Announcer.h"

#include "toolkit/NotificationRole.h"

#include <QTimer>

Announcer &Announcer::Of(QWidget &window)
{
    QWidget *top = window.window();
    if (auto *announcer = top->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    return *new Announcer(top);
}

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    PresentAsNotification(staticMetaObject);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::Say(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::Announce);
    pending_.append(text);
}

void Announcer::Announce()
{
    // A screen reader speaks a notification as it starts to show.
    hide();
    setAccessibleName(pending_.join(QLatin1Char('\n')));
    pending_.clear();
    show();
}
