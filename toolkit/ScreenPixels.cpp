#include "toolkit/ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

struct Scale {
    QPoint origin;
    qreal ratio = 1;
};

// X11's screens have no pixel ratio of their own, so the whole of the
// ratio Qt gives a screen there is its own scaling; the offscreen platform
// of the tests is alike. Elsewhere the platform's coordinates are the ones
// its screens are drawn in.
Scale ScaleOf(const QWidget *on)
{
    const QString platform = QGuiApplication::platformName();
    const QScreen *screen = on ? on->screen() : nullptr;
    if (!screen || (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen")))
        return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

int Scaled(qreal coordinate, int origin, qreal ratio)
{
    return origin + static_cast<int>(std::floor((coordinate - origin) * ratio + 0.5));
}

} // namespace

QRect ScaledAbout(const QRectF &box, const QPoint &origin, qreal ratio)
{
    const int left = Scaled(box.left(), origin.x(), ratio);
    const int top = Scaled(box.top(), origin.y(), ratio);
    const int right = Scaled(box.left() + box.width(), origin.x(), ratio);
    const int bottom = Scaled(box.top() + box.height(), origin.y(), ratio);
    return QRect(left, top, right - left, bottom - top);
}

QPoint UnscaledAbout(const QPoint &pixel, const QPoint &origin, qreal ratio)
{
    return origin + QPointF(QPointF(pixel - origin) / ratio).toPoint();
}

QRect ToScreenPixels(const QRectF &box, const QWidget *on)
{
    if (box.isNull())
        return QRect();
    const Scale scale = ScaleOf(on);
    return ScaledAbout(box, scale.origin, scale.ratio);
}

QPoint FromScreenPixels(const QPoint &pixel, const QWidget *on)
{
    const Scale scale = ScaleOf(on);
    return UnscaledAbout(pixel, scale.origin, scale.ratio);
}
