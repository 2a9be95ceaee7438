#include "toolkit/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The places are tried a few pixels apart, which is finer than any caption
// is tall.
QRect ClearOf(const QSize &size, const QRect &area, std::span<const QRect> obstacles)
{
    constexpr int Step = 4;
    QRect middle(QPoint(0, 0), size);
    middle.moveCenter(area.center());
    const auto covers = [&](const QRect &place) {
        return std::any_of(obstacles.begin(), obstacles.end(),
                           [&](const QRect &obstacle) { return place.intersects(obstacle); });
    };
    if (!covers(middle) || size.width() > area.width() || size.height() > area.height())
        return middle;
    std::optional<QRect> nearest;
    for (int top = area.top(); top + size.height() <= area.top() + area.height(); top += Step) {
        for (int left = area.left(); left + size.width() <= area.left() + area.width();
             left += Step) {
            const QRect place(QPoint(left, top), size);
            if (!covers(place) &&
                (!nearest || (place.center() - middle.center()).manhattanLength() <
                                 (nearest->center() - middle.center()).manhattanLength()))
                nearest = place;
        }
    }
    return nearest.value_or(middle);
}
