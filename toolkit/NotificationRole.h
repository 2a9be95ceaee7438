#pragma once

// Installs the toolkit's accessibility factory, which makes the notices of
// the announcer and of the error reports notifications to a screen reader,
// gives TEdit a text interface of its own (LineEditAccessible), and makes
// a plain frame around controls a group.
// Orca speaks a notification each time it is shown, wherever the focus is,
// while it presents an alert only when its window takes the focus, which a
// message that must leave the keys where they are never does. Call it once
// the QApplication exists, and again for each one made later: its
// constructor installs Qt's own accessibility factory, the last one
// installed is asked first, and its destructor removes them all.
void InstallToolkitAccessibility();
