#pragma once

#include <QColor>

class QWidget;

// Text that stays readable whatever colours the desktop's scheme brings.
//
// A control whose ground is a colour of the design's own (the form's sky,
// the sign's yellow) but whose text takes the scheme's text colour can end
// up white on sky blue under a dark scheme. Such a text is drawn in the
// design's black instead, wherever the scheme's colour falls short of the
// contrast that normal-sized text needs (WCAG 2's 4.5:1).

// The contrast of two opaque colours as WCAG 2 defines it, from their
// relative luminances: 1 for two alike, 21 for black against white.
double ContrastRatio(const QColor &first, const QColor &second);

// The least contrast at which a text of normal size reads (WCAG 2, level AA).
inline constexpr double ReadableContrast = 4.5;

// The text's colour where it reads on the ground; the design's black where
// it does not.
QColor ReadableTextColour(const QColor &text, const QColor &ground);

// From now on, gives the widget, in the active and inactive colour groups of
// its palette, the text colour that reads on its ground: the scheme's own where that reads or
// where the ground is the scheme's too, black otherwise. The choice is made
// now and again whenever the widget's palette or style or the application's
// palette changes, so that a scheme switched while the game runs is
// followed; the palette changes only when the chosen colour is not the one
// the widget already draws with. The widget's children inherit the colour.
void KeepTextReadable(QWidget &widget);
