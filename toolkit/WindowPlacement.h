#pragma once

#include <QRect>
#include <QSize>

#include <span>

// Where a window goes on a screen, in logical pixels.

// The window's outer rectangle, frame included, moved the least distance
// that puts it wholly on the screen's available area, and shrunk to that
// area first where it is larger; unchanged where it already lies on it.
QRect FitOnArea(const QRect &outer, const QRect &available);

// The smallest size, not below the designed one, whose device pixels cover
// the designed size times the ratio in full. Qt rounds a logical size times
// the ratio to the nearest device pixel, which can fall a fraction of a pixel
// short of the design, and a scroll area would then scroll for that
// fraction. Qt also asks the window manager to size the window in steps of
// one logical pixel, the ratio rounded in device pixels, and a window manager
// that keeps to the steps rounds the size down to them.
QSize SizeHolding(const QSize &designed, qreal devicePixelRatio);

// The rectangle of the size inside the area that covers none of the
// obstacles and whose centre lies nearest the area's; the area's middle
// where every place inside it covers one, or where the area is too small.
QRect ClearOf(const QSize &size, const QRect &area, std::span<const QRect> obstacles);
