#pragma once

#include "WindowImage.h"

#include <QImage>

// The window's pixels as a Qt image, to save or to measure with Qt.
QImage ToQImage(const WindowImage &shown);
