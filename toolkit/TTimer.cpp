#include "toolkit/TTimer.h"

#include "toolkit/TApplication.h"

#include <algorithm>
#include <utility>

TTimer::TTimer(int interval, std::function<void()> onTimer, QObject *owner)
    : QObject(owner), interval_(interval), onTimer_(std::move(onTimer))
{
    timer_.setInterval(std::max(interval, Resolution));
    connect(&timer_, &QTimer::timeout, this, [this] {
        Application->Dispatch(this, ErrorReports::Delay::UntilPersisting, onTimer_);
    });
    timer_.start();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}
