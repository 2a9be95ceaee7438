/*
 * Reads one place from each line: tab-separated depth, role and name, then four numbers.
 */
#include "AccessiblePlaces.h"

#include <sstream>

std::vector<AccessiblePlace> ParsePlaces(const std::string &output)
{
    std::vector<AccessiblePlace> places;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        AccessiblePlace place{};
        // Without ignore(), the tab left after the depth would end the role at once, as an empty
        // string.
        if (!(fields >> place.depth) || !fields.ignore() ||
            !std::getline(fields, place.role, '\t') || !std::getline(fields, place.name, '\t') ||
            !(fields >> place.x >> place.y >> place.width >> place.height))
            continue;
        places.push_back(place);
    }
    return places;
}
