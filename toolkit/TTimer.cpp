/*
 * Calls a handler on the ticks of a QBasicTimer, which the constructor starts and timerEvent
 * receives.
 */
#include "toolkit/TTimer.h"

#include "toolkit/TApplication.h"

#include <QTimerEvent>

#include <algorithm>
#include <utility>

TTimer::TTimer(int interval, std::function<void()> onTimer, QObject *owner, Repeat repeat)
    : QObject(owner), interval_(interval), deliveredInterval_(std::max(interval, Resolution)),
      repeat_(repeat), onTimer_(std::move(onTimer))
{
    SetEnabled(true);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled)
        timer_.start(deliveredInterval_, this);
    else
        timer_.stop();
}

void TTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Stopped before the handler runs, so a handler that calls SetEnabled(true) gets its next tick
    // instead of losing it.
    if (repeat_ == Repeat::Once)
        timer_.stop();
    DispatchHandler(this, ErrorReports::Delay::UntilPersisting, onTimer_);
}
