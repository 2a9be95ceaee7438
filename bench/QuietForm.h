#pragma once

#include "ui/Unit1.h"

#include <memory>

// The game's window with both of its timers stopped, so that nothing but
// what a benchmark does runs in it.
std::unique_ptr<TForm1> QuietForm();
