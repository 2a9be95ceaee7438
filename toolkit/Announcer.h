#pragma once

#include <QStringList>
#include <QWidget>

// Words for a screen reader to speak as they happen, wherever the focus is
// in the window, without a thing shown or a key taken: a notification that
// takes no room, shown anew for each announcement. All that is said during
// one pass of the event loop goes into one announcement, line by line, so
// that the screen reader does not cut one short with the next; a text of
// blanks alone has nothing to say and is left out.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // The window's announcer, made when first asked for.
    static Announcer &Of(QWidget &window);

    void Say(const QString &text);

private:
    explicit Announcer(QWidget *window);
    void Announce();

    QStringList pending_;
};
