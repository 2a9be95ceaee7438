#pragma once

#include <QMetaObject>

// Makes every widget of the class a notification to a screen reader. Orca
// speaks a notification each time it is shown, wherever the focus is, while
// it presents an alert only when its window takes the focus, which a message
// that must leave the keys where they are never does. Call it once the
// QApplication exists: its constructor installs Qt's own accessibility
// factory, and the last one installed is asked first.
void PresentAsNotification(const QMetaObject &widgetClass);

// Installs, once, the factory of the toolkit's accessible interfaces: the
// notifications, and the text interface of TEdit (LineEditAccessible).
// Like the above, once the QApplication exists, and before a screen reader
// first asks for a field: Qt keeps the interface it made for a widget.
void InstallToolkitAccessibility();
