#pragma once

#include <chrono>
#include <string>

// Reads the one line that a starting server writes to the descriptor once
// it is ready (a display number, a bus address), without its newline;
// empty when the writer ended or the time ran out first.
std::string ReadReadyLine(int fd, std::chrono::milliseconds timeout);
