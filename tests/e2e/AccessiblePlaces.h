#pragma once

#include <string>
#include <vector>

// Where an object of a program lies, as accessible-extents prints it.
struct AccessiblePlace {
    int depth;
    std::string role;
    std::string name;
    int x, y, width, height;
};

// The places in the tool's output, one a line; lines it cannot read are
// left out.
std::vector<AccessiblePlace> ParsePlaces(const std::string &output);
