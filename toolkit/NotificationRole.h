#pragma once

// Installs the toolkit's accessibility factory. It makes the notices of the
// announcer and of the error reports notifications to a screen reader,
// gives TEdit and TMemo text interfaces of their own (LineEditAccessible,
// MemoAccessible), makes each TForm a frame and a plain frame around
// controls a group, and names the application by its display name.
//
// Orca speaks a notification each time it is shown, wherever the focus is,
// while it presents an alert only when its window takes the focus, which a
// message that must leave the keys where they are never does. Its "speak
// window title" names the frame that holds the focus: Qt gives a top-level
// plain widget the role of a filler, which is no window to Orca. Qt names
// the application by its name, the program's (the desktop's and X11's
// class), which Orca shows at the start of every braille line.
//
// Call it once the QApplication exists, and again for each one made later:
// its constructor installs Qt's own accessibility factory, the last one
// installed is asked first, and its destructor removes them all.
void InstallToolkitAccessibility();
