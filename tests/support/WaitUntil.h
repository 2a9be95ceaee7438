#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Lets the message loop run, timers included, until the condition holds or
// the time is up; returns whether it holds.
template <typename Condition> bool WaitUntil(Condition condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
