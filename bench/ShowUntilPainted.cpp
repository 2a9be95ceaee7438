#include "ShowUntilPainted.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace {

constexpr int PaintTimeoutMs = 20000;

// Qt paints a window and its children in one pass, and leaves out whatever
// opaque children cover (the game's window itself is all covered), so the
// first paint event of any widget of the window marks that pass.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QWidget &window) : window_(window) {}

    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == &window_)
            painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget &window_;
};

} // namespace

void ShowUntilPainted(QWidget &window)
{
    PaintWatch watch(window);
    QCoreApplication::instance()->installEventFilter(&watch);
    window.show();
    // The loop spins rather than sleeps, so that the measured time ends with
    // the paint; a window that never paints ends the run instead of holding it.
    const QDeadlineTimer deadline(PaintTimeoutMs);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&watch);
    if (!watch.painted)
        throw std::runtime_error("the window did not paint within " +
                                 std::to_string(PaintTimeoutMs / 1000) + " s");
}
