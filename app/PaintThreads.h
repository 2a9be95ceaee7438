#pragma once

// Keeps Qt's painting to one helper thread, for the whole process; the
// entry function calls it once, after the application object exists. Qt's
// raster engine cuts a fill of a hundred rows or more into strips and hands
// each to the global thread pool, waking a thread for it. The game's tall
// fills are the log repainted when a customer's lines arrive and its scroll
// bar, a few times a minute: waking a dozen threads for them costs more
// than drawing them does. One thread takes the strips in turn.
void KeepPaintingToOneThread();
