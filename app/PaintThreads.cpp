#include "app/PaintThreads.h"

#include <QThreadPool>

void KeepPaintingToOneThread()
{
    // Qt 6.4 paints on the global pool. Qt 6.8 has a pool of QtGui's own,
    // which no call reaches; it reads this once, when the first paint asks
    // for the pool, and without the pool paints in the calling thread.
    qputenv("QT_NO_GUI_THREADPOOL", "1");
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}
