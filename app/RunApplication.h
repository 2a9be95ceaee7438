#pragma once

#include "runtime/Exception.h"
#include "toolkit/TApplication.h"

#include <QPointer>

#include <string>

// The entry function's guarded block: prepares the application object,
// creates the main form and runs the loop. An error that leaves any of them
// gets one report; the program then ends with status 1, since start-up
// failed. A normal close ends with 0.
template <typename Form> int RunApplication(QPointer<Form> &mainForm)
{
    try {
        Application->Initialize();
        Application->CreateForm(mainForm);
        Application->Run();
        return 0;
    } catch (const Exception &error) {
        Application->ShowException(error);
    } catch (...) {
        // What it was, and any text it carries, is not the player's concern.
        Application->ShowException(Exception(std::string()));
    }
    return 1;
}
