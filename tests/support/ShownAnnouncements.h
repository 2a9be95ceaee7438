#pragma once

#include "toolkit/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QString>

#include <vector>

// What the announcers of the application said to a screen reader: each
// notice's name as it started to show, the moment at which Qt tells a
// screen reader that it shows. It listens while it lives.
class ShownAnnouncements : public QObject {
public:
    ShownAnnouncements() { qApp->installEventFilter(this); }
    ~ShownAnnouncements() override { qApp->removeEventFilter(this); }

    std::vector<QString> names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<AnnouncementNotice *>(watched))
            names.push_back(
                QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name));
        return QObject::eventFilter(watched, event);
    }
};
