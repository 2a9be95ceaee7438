#pragma once

#include <QString>

#include <string>

// When the display goes away while the game runs, Qt's platform says so in
// a warning of its own ("The X11 connection broke", "The Wayland connection
// broke") and ends the process at once; the Wayland platform does it with
// _exit, so that no exit handler runs. That warning is the program's last
// moment: a message handler, installed once by the entry function after the
// application object exists, passes every message on as before, adds after
// Qt's line the game's own words in Korean and English, naming the variable
// of the display that was lost and its value, and ends the process with
// status 1.
void SayWhenTheDisplayGoes();

// Whether the message is Qt's of a display connection that broke.
bool IsDisplayLoss(const QString &message);

// The game's words for the display of that Qt platform lost: two lines,
// Korean then English; nothing for a platform that has no display server.
std::string DisplayLossMessage(const QString &platformName);
