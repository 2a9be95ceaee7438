#pragma once

// Opens on /dev/null each of the standard streams (descriptors 0, 1 and 2)
// that the game was started without, as with `morobin 1>&- 2>&-`. Called
// first in the entry function, before anything opens a file: a closed
// number is the lowest free one, and the next file, socket or connection
// would take it, so that a warning written to stderr would go into the X
// connection. Where /dev/null cannot be opened nothing better can be done,
// and the stream stays closed.
void OpenClosedStandardStreams() noexcept;
