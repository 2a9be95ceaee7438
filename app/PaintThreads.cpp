/*
 * Caps Qt's shared global pool, so other work queued there also takes turns.
 */
#include "app/PaintThreads.h"

#include <QThreadPool>

void KeepPaintingToOneThread()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}
