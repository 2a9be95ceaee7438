#pragma once

#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <vector>

// One announcement as a screen reader finds it: a notification that takes
// no room, no focus and no click, shown once, with words that do not change
// while a screen reader may still be on its way to them.
//
// The words are a label's inside the notification, which has no name of
// its own: Orca speaks a notification's name and then its labels, but its
// braille line (Orca 43's, and the message history it keeps) holds the
// labels alone, leaving out any whose words the notification's name holds
// already. Without a name, the notification sends no change of name as it
// is made, and Orca passes over the label's own events: the showing is the
// one event of an announcement that waits in Orca's queue.
class AnnouncementNotice : public QWidget {
    Q_OBJECT

public:
    AnnouncementNotice(QWidget *window, const QString &words);
};

// Words for a screen reader to speak as they happen, wherever the focus is
// in the window, without a thing shown or a key taken. All that is said
// during one pass of the event loop goes into one announcement, line by
// line, so that the screen reader does not cut one short with the next; a
// text of blanks alone has nothing to say and is left out.
//
// Each announcement is a notice of its own. A screen reader handles the
// showing of a notification some time after it was told of it, and Orca,
// when it is behind, passes over a showing of an object that has been
// shown again since: one notice shown anew for each announcement would be
// heard only for the last of those it had not yet reached. For the same
// reason a notice is never hidden, only deleted when it gives way: Orca 48
// passes over the showing of a notice that was hidden since. Qt 6.8's
// announcement event would come from the window each time, and Orca 48,
// behind, drops one that is followed by the same words from the same
// object: two customers who ask, hear and answer alike would be heard once.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The notices of this many announcements are kept, the oldest giving way
    // to the newest. A customer comes at most once a second, so a screen
    // reader may fall a minute behind, as Orca has been seen to on a loaded
    // machine, and still find each of them.
    static constexpr std::size_t Kept = 64;

    // The window's announcer, made when first asked for.
    static Announcer &Of(QWidget &window);

    void Say(const QString &text);

    // The notices kept, the newest last.
    const std::vector<AnnouncementNotice *> &Notices() const { return notices_; }

private:
    explicit Announcer(QWidget *window);
    void Announce();

    QWidget &window_;
    QStringList pending_;
    std::vector<AnnouncementNotice *> notices_;
};
