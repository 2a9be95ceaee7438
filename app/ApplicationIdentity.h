#pragma once

// Names the application to the desktop, once the application object
// exists: the program's name (X11's window class), the desktop file that ties the window to its
// menu entry and icon, and the title that the reports carry; and tells it that the game's
// texts are Korean.
void NameTheApplication();
