#pragma once

#include <string>
#include <vector>

// The environment with each NAME=VALUE of the variables in place of any
// variable of that name it held.
inline std::vector<std::string> WithVariables(const std::vector<std::string> &environment,
                                              const std::vector<std::string> &variables)
{
    const auto nameOf = [](const std::string &variable) {
        return variable.substr(0, variable.find('='));
    };
    std::vector<std::string> result;
    for (const std::string &variable : environment) {
        bool replaced = false;
        for (const std::string &replacement : variables)
            replaced = replaced || nameOf(replacement) == nameOf(variable);
        if (!replaced)
            result.push_back(variable);
    }
    result.insert(result.end(), variables.begin(), variables.end());
    return result;
}
