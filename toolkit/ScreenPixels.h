#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>

class QWidget;

// Where a box of a widget lies in the screen's own pixels, which is where a
// magnifier looks. Qt places widgets in device-independent units: on X11
// at 150 % or 200 % (Xft.dpi, QT_SCALE_FACTOR) a screen pixel is a
// fraction of one, and Qt's accessibility bridge hands the units on as
// they are. A screen keeps its top-left corner in both, so a point's
// pixels are its distance from that corner times the screen's ratio.
//
// On Wayland a window's coordinates are the compositor's own, in which
// the compositor scales the window itself, so a box there is left as Qt
// has it.

// The box, in global device-independent units of the widget's screen, in
// that screen's pixels: each edge lands on the pixel in which it falls.
QRect ToScreenPixels(const QRectF &box, const QWidget *on);
// A point given in the screen's pixels, in Qt's global units.
QPoint FromScreenPixels(const QPoint &pixel, const QWidget *on);

// The scaling itself, about the screen's top-left corner.
QRect ScaledAbout(const QRectF &box, const QPoint &origin, qreal ratio);
QPoint UnscaledAbout(const QPoint &pixel, const QPoint &origin, qreal ratio);
