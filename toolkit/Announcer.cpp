#include "toolkit/Announcer.h"

#include <QLabel>
#include <QTimer>

AnnouncementNotice::AnnouncementNotice(QWidget *window, const QString &words) : QWidget(window)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    auto *label = new QLabel(this);
    // Plain text: a remark that looks like markup is said as it was typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(words);
}

Announcer &Announcer::Of(QWidget &window)
{
    // Any widget of a window leads to the same announcer, because the search starts at its
    // top-level window.
    QWidget *top = window.window();
    if (auto *announcer = top->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    // The window becomes the parent and deletes the announcer.
    return *new Announcer(top);
}

Announcer::Announcer(QWidget *window) : QObject(window), window_(*window) {}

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
    // A notice stays shown until it gives way. Orca 48, when it is behind,
    // drops an event of an object that a later one of the same kind from
    // that object follows, whatever its value: a notice hidden soon after it
    // showed would never be spoken.
    if (notices_.size() == Kept) {
        delete notices_.front();
        notices_.erase(notices_.begin());
    }
    // A screen reader speaks a notification as it starts to show.
    notices_.push_back(new AnnouncementNotice(&window_, pending_.join(QLatin1Char('\n'))));
    pending_.clear();
    notices_.back()->show();
}
