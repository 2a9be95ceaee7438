#include "app/ProcessSettings.h"
#include "toolkit/TApplication.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// The threads of Qt's global pool that this process has now.
int PoolThreads()
{
    int threads = 0;
    for (const QString &task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            ++threads;
    }
    return threads;
}

// With the settings made as the game makes them.
TEST(ProcessSettings, ATallFillIsPaintedWithOneHelperThreadAtMost)
{
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    settings.MakeOnceTheApplicationExists();

    QScrollBar scrollBar(Qt::Vertical);
    scrollBar.setRange(0, 1000);
    scrollBar.resize(17, 900);
    const QImage painted = scrollBar.grab().toImage();

    ASSERT_FALSE(painted.isNull());
    EXPECT_LE(PoolThreads(), 1);
}

} // namespace
