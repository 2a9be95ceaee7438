#pragma once

#include "app/DesignFont.h"
#include "runtime/Exception.h"
#include "toolkit/FailureMessages.h"
#include "toolkit/TApplication.h"

#include <QPointer>

#include <new>

// The entry function's guarded block: prepares the application object,
// creates the main form, while the design's font is the application's, and
// runs the loop. An error that leaves any of them
// gets one report; the program then ends with status 1, since start-up
// failed. A normal close ends with 0. What is not an Exception is named by
// its kind alone, memory that ran out or an error unknown, never by the
// text it may carry.
template <typename Form> int RunApplication(QPointer<Form> &mainForm)
{
    try {
        Application->Initialize();
        CreateFormInTheDesignFont(mainForm);
        Application->Run();
        return 0;
    } catch (const Exception &error) {
        Application->ShowException(error);
    } catch (const std::bad_alloc &) {
        Application->ShowException(Exception(OutOfMemoryMessage("게임을 끝냅니다")));
    } catch (...) {
        Application->ShowException(Exception(UnknownErrorMessage("게임을 끝냅니다")));
    }
    return 1;
}
