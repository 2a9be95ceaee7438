#pragma once

#include <QBasicTimer>
#include <QObject>

#include <functional>

// A timer that calls its handler through the application object's dispatch,
// so an error in the handler is reported and the timer goes on. Like the
// desktop platform the game comes from, it has a resolution of 10 ms: a
// shorter interval is delivered every 10 ms. Ticks that fall due while the
// thread is busy are merged, not queued. A single-shot timer ticks once
// each time it is enabled.
class TTimer : public QObject {
    Q_OBJECT

public:
    static constexpr int Resolution = 10;

    enum class Repeat { EveryInterval, Once };

    // Armed at once; the first tick comes from the message loop.
    TTimer(int interval, std::function<void()> onTimer, QObject *owner,
           Repeat repeat = Repeat::EveryInterval);

    int Interval() const { return interval_; }
    int DeliveredInterval() const { return deliveredInterval_; }
    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);

protected:
    // The tick arrives as the timer's own event rather than through a
    // signal: a tick a hundred times a second should cost no more than the
    // call of its handler.
    void timerEvent(QTimerEvent *event) override;

private:
    int interval_;
    int deliveredInterval_;
    Repeat repeat_;
    std::function<void()> onTimer_;
    QBasicTimer timer_;
};
