#pragma once

#include <QString>

#include <string>

// Whether the message is Qt's of a display connection that broke.
bool IsDisplayLoss(const QString &message);

// The game's words for the display of that Qt platform lost: two lines,
// Korean then English; nothing for a platform that has no display server.
std::string DisplayLossMessage(const QString &platformName);
