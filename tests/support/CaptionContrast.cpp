/*
 * Counts the colours in the part of the area inside the image, takes the commonest as ground and
 * returns the highest contrast any counted colour has against it.
 */
#include "CaptionContrast.h"

#include "toolkit/ReadableText.h"

#include <QColor>

#include <algorithm>
#include <map>

double CaptionContrast(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    // With no pixels there is no ground to find; 1 is the lowest ratio.
    if (counts.empty())
        return 1;
    const QRgb ground =
        std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->first;
    double most = 1;
    for (const auto &[colour, count] : counts)
        most = std::max(most, ContrastRatio(QColor(colour), QColor(ground)));
    return most;
}
