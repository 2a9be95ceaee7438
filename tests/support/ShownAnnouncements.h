#pragma once

#include "toolkit/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QString>

#include <vector>

// The words that a screen reader finds in a notice: those of the labels
// inside it, apart by blanks, which is where Orca's braille reads them.
inline QString NoticeWords(QObject *notice)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(notice);
    QStringList labels;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        if (child->role() == QAccessible::StaticText)
            labels.append(child->text(QAccessible::Name));
    }
    return labels.join(QLatin1Char(' '));
}

// What the announcers of the application said to a screen reader: each
// notice's words as it started to show, the moment at which Qt tells a
// screen reader that it shows. It listens while it lives.
class ShownAnnouncements : public QObject {
public:
    ShownAnnouncements() { qApp->installEventFilter(this); }
    ~ShownAnnouncements() override { qApp->removeEventFilter(this); }

    std::vector<QString> words;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<AnnouncementNotice *>(watched))
            words.push_back(NoticeWords(watched));
        return QObject::eventFilter(watched, event);
    }
};
