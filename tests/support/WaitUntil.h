#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Lets the message loop run, timers included, until the condition holds or
// the time is up; returns whether it holds. The deadline is generous: a
// loaded machine may hold the test back for seconds.
template <typename Condition> bool WaitUntil(Condition condition, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
