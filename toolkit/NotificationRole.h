#pragma once

// Installs the toolkit's accessibility factory. It makes the notices of the
// announcer and of the error reports notifications to a screen reader,
// gives TEdit and TMemo text interfaces of their own (LineEditAccessible,
// MemoAccessible), and makes each TForm a frame and a plain frame around
// controls a group.
//
// Orca speaks a notification each time it is shown, wherever the focus is,
// while it presents an alert only when its window takes the focus, which a
// message that must leave the keys where they are never does. Its "speak
// window title" names the frame that holds the focus: Qt gives a top-level
// plain widget the role of a filler, which is no window to Orca, and Orca
// then starts every braille line with the application instead of the
// window. The application keeps Qt's name for it, the program's: Orca 51
// files its settings for an application under the name's Latin letters
// and digits, and stops altogether where the name has none.
//
// Call it once the QApplication exists, and again for each one made later:
// its constructor installs Qt's own accessibility factory, the last one
// installed is asked first, and its destructor removes them all.
void InstallToolkitAccessibility();
