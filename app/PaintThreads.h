#pragma once

// Keeps Qt's painting to one helper thread, for the whole process; called
// once, before the first paint (ProcessSettings calls it before the
// application object exists). Qt's raster engine cuts a fill of a hundred rows
// or more into strips and hands each to a thread pool, waking a thread for
// it: Qt 6.4 to the global pool, capped here at one thread, and Qt 6.8 to a
// pool of QtGui's own, turned off here, so that the painting thread draws
// the strips itself. The game's tall fills are the log repainted when a
// customer's lines arrive and its scroll bar, a few times a minute: waking
// a dozen threads for them costs more than drawing them does.
void KeepPaintingToOneThread();
