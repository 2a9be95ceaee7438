#include "toolkit/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// Leaves out the error of a product such as 1154 × 1.1, so that a length
// that is whole in decimals is taken as whole.
constexpr double Tolerance = 1e-9;

// What a window manager that keeps to Qt's steps makes of a logical length.
int DeviceLength(int length, qreal devicePixelRatio)
{
    const int step = std::max(1, qRound(devicePixelRatio));
    return qRound(length * devicePixelRatio) / step * step;
}

int LengthHolding(int designed, qreal devicePixelRatio)
{
    const int needed = static_cast<int>(std::ceil(designed * devicePixelRatio - Tolerance));
    int length = designed;
    while (DeviceLength(length, devicePixelRatio) < needed)
        ++length;
    return length;
}

int PlacedStart(int start, int length, int areaStart, int areaLength)
{
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QRect FitOnArea(const QRect &outer, const QRect &available)
{
    const QSize size = outer.size().boundedTo(available.size());
    return {PlacedStart(outer.x(), size.width(), available.x(), available.width()),
            PlacedStart(outer.y(), size.height(), available.y(), available.height()), size.width(),
            size.height()};
}

QSize SizeHolding(const QSize &designed, qreal devicePixelRatio)
{
    return {LengthHolding(designed.width(), devicePixelRatio),
            LengthHolding(designed.height(), devicePixelRatio)};
}
