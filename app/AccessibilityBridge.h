#pragma once

// Keeps Qt's bridge to the accessibility bus (AT-SPI) willing to join it
// whenever the bus runs, for the whole process (ProcessSettings sets it
// before the application object exists). Qt 6.4 reads the setting once,
// when it first finds the bus: where the bus runs already, as it makes the
// bridge, at the first question asked of its accessibility (a widget shown,
// for one), which may come before the first window; or else when the bus
// appears.
//
// Qt 6.4 asks the bus whether a screen reader is on once: as it starts, when
// the bus runs already, or else when the bus appears, and it joins only if
// the answer is yes. A screen reader started while the game runs is too
// late either way: GNOME's own programs start the bus before the game, and
// the setting that turns the screen reader on comes after it; Orca started
// by hand starts the bus itself, and says that it is on only a moment after
// Qt has asked. The game then never joins, and the screen reader hears none
// of it. Qt 6.8 asks again each time the answer changes.
//
// Joined, the bridge sends a screen reader only the kinds of event that one
// has asked the bus for; with none listening, the game at rest does the
// same work as without it. Where no accessibility bus runs, it waits for one
// and does nothing.
void KeepAccessibilityBridgeOn();
