#pragma once

class QFont;
class QString;

// The installed family that shows the font, spelt as the font database
// spells it: its own family where the database holds a family of that name,
// else the first of its substitutes (QFont::substitutes) that it holds; Qt's
// own matching tries them in the same order. Only where none of them is
// installed does it ask Qt's matching, which then loads a font for the
// family it falls back on.
QString InstalledFamily(const QFont &font);
