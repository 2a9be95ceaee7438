#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class SessionBus;

// One object of a program as a screen reader finds it over AT-SPI.
struct Accessible {
    int depth = 0;
    // AT-SPI's role name: "alert", "text", "push button"...
    std::string role;
    std::string name;
    std::string description;
    // What its text interface holds, for fields and labels that have one.
    std::string text;
    bool focused = false;
};

// The accessible objects of the program with the process id, as they are
// now, in tree order; empty while the program has not registered.
std::vector<Accessible> ReadAccessibleTree(const SessionBus &bus, pid_t pid);

// Gives the focus to the program's object with the name, as a screen reader
// can, and returns the tree as it was read just after.
std::vector<Accessible> FocusAccessible(const SessionBus &bus, pid_t pid, const std::string &name);

// One answer of a text to a screen reader's question.
struct TextAnswer {
    // The text's name, the question, its offset and boundary.
    std::string question;
    // Whether the piece it gave is the slice of the text its range says, or
    // Qt's answer that nothing is there (-1, -1, no piece) where nothing is.
    bool slice = false;
    // What AT-SPI said instead of an answer, as when none came in time.
    std::optional<std::string> error;
};

// Asks each text of the program for the pieces at, before and after its
// start, middle and end, by every boundary, and returns the answers up to
// the first that did not come.
std::vector<TextAnswer> AskEveryText(const SessionBus &bus, pid_t pid);

// The locale the program tells the accessibility bus.
std::string LocaleOf(const SessionBus &bus, pid_t pid);

// Whether two role names are one role: a role counts by what it is,
// whichever of its names the at-spi version gives ("push button" or
// "button").
bool SameRole(const std::string &found, const std::string &wanted);

// The first object with the role, and with the name when one is given.
std::optional<Accessible> FindAccessible(const std::vector<Accessible> &tree,
                                         const std::string &role,
                                         const std::optional<std::string> &name = std::nullopt);
