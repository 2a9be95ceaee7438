#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach an object from now on: paints of
// a widget, ticks of a timer. A test waits for the count to grow instead of
// waiting a fixed time for the event.
class EventCounter : public QObject {
public:
    EventCounter(QObject *watched, QEvent::Type type) : type_(type)
    {
        watched->installEventFilter(this);
    }

    int Count() const { return count_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == type_)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};
