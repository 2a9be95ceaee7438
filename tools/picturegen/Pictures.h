#pragma once

#include <QImage>

// The game's pictures, drawn with vector shapes only (no text, so nothing
// depends on the fonts of the machine), at their stored sizes.
QImage DrawCharacter();      // 185 x 164
QImage DrawBook();           // 346 x 200
QImage DrawStationerySet();  // 200 x 200
QImage DrawUsbEraser();      // 334 x 200
QImage DrawCapsuleMachine(); // 200 x 200

// The little shop of the window icon, drawn on a 32-unit grid and scaled to
// size x size, smoothed, on a transparent ground.
QImage DrawShopIcon(int size);

// The 32 x 32 icon without smoothing, in its palette of 16 colours.
QImage DrawShopIcon16Colours();
