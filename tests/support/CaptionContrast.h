#pragma once

#include <QImage>
#include <QRect>

// The contrast of a caption as its pixels show it, by WCAG 2's ratio: its
// ground is the area's most frequent colour, its text the colour in the
// area that stands out most from that ground (a glyph's pixels that its
// outline covers whole, where smoothing leaves the text's own colour).
double CaptionContrast(const QImage &image, const QRect &area);
