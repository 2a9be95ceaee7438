#pragma once

// What holds for the whole process, made in two steps around the
// application object's construction, which the entry function takes in
// turn: this object first, then the application object, given Qt's command
// line from it, then MakeOnceTheApplicationExists.
//
// Constructed, before the application object exists, it sets what Qt reads
// from the environment (the accessibility bridge kept on, the painting kept
// to one helper thread), while the process has one thread: setenv races
// with a getenv on another, and Qt's platforms start threads of their own
// (xcb's event reader among them). It holds Qt's command line, the
// program's name alone, so that no option the player passes (-platform,
// -style, -reverse...) changes anything; Qt keeps both parts of it, so the
// settings are to outlive the application object.
class ProcessSettings {
public:
    ProcessSettings();
    ProcessSettings(const ProcessSettings &) = delete;
    ProcessSettings &operator=(const ProcessSettings &) = delete;

    int &QtArgumentCount() { return argumentCount_; }
    char **QtArguments() { return arguments_; }

    // What needs the application object and must come before any window:
    // the game's name to the desktop, the installed fonts that stand for
    // those the design names, the toolkit's accessibility for a screen
    // reader (each application object removes the one before it had), and
    // the warning when no font can show Korean.
    void MakeOnceTheApplicationExists() const;

private:
    int argumentCount_ = 1;
    char *arguments_[2];
};
