#pragma once

// What holds for the whole process, made once the application object exists
// and before any window: the game's name to the desktop, the installed fonts
// that stand for those the design names, and the toolkit's accessibility
// for a screen reader.
void MakeProcessSettings();
