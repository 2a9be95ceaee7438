#pragma once

#include "runtime/Exception.h"
#include "toolkit/ErrorReports.h"
#include "toolkit/EventBoundary.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

// Writes what an error says to stderr, allocating nothing: the last resort
// for an error that no report can show.
void NoteUnreportedError(std::exception_ptr error) noexcept;

// The application object: starts the toolkit, creates and owns the forms,
// runs the message loop, and reports the errors that leave the handlers it
// dispatches without ever letting one unwind through Qt, and those that
// leave Qt's own handling of an event (memory running out in a paste).
class TApplication {
public:
    // Qt is given the command line, and keeps both parts of it: they are to
    // outlive the application object.
    TApplication(int &argumentCount, char **arguments);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    void Initialize();

    // Creates a form and stores it in the reference; the first form created
    // is the main form, whose closing ends Run. The application owns it. The
    // reference tracks the form, so it empties itself when the form goes,
    // with the application object or before it.
    template <typename Form> void CreateForm(QPointer<Form> &reference)
    {
        auto form = std::make_unique<Form>();
        Form *created = form.get();
        AdoptForm(std::move(form));
        reference = created;
    }

    // Shows the main form and runs the message loop until it is closed.
    void Run();

    // Shows the error and returns once the player has dismissed it.
    void ShowException(const Exception &error);

    // Runs a handler for the source; an error that leaves it is reported by
    // the policy of ErrorReports and the game goes on. Nothing leaves this
    // call: it stands between Qt's event delivery and our code.
    template <typename Handler>
    void Dispatch(ErrorReports::Source source, ErrorReports::Delay delay,
                  Handler &&handler) noexcept
    {
        try {
            handler();
        } catch (...) {
            Failed(source, delay, std::current_exception());
            return;
        }
        Succeeded(source);
    }

    // Replaces how reports are shown and how time is told (tests).
    void UseReports(std::unique_ptr<ReportPresenter> presenter, ErrorReports::Clock clock);

    QWidget *MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // An event whose handling failed, or was refused, outside any handler
    // of ours, with what it would have done (UndoneBy).
    void EventFailed(std::exception_ptr error, const char *undone) noexcept;

private:
    void AdoptForm(std::unique_ptr<QWidget> form);

    // A report of an error can fail too, if only for want of memory: that
    // failure is noted on stderr and goes no further.
    void Failed(ErrorReports::Source source, ErrorReports::Delay delay,
                std::exception_ptr error) noexcept;
    void Succeeded(ErrorReports::Source source) noexcept
    {
        try {
            reports_->Succeeded(source);
        } catch (...) {
            NoteUnreportedError(std::current_exception());
        }
    }

    EventBoundary qt_;
    std::unique_ptr<ErrorReports> reports_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// The one application object, alive from the toolkit's start-up to its end.
extern TApplication *Application;

// Runs an event handler through the application object's dispatch. Without
// an application object (before it exists, or once it has gone) the handler
// still runs, and an error that leaves it is only noted; nothing leaves this
// call either way.
template <typename Handler>
void DispatchHandler(ErrorReports::Source source, ErrorReports::Delay delay,
                     Handler &&handler) noexcept
{
    if (Application != nullptr) {
        Application->Dispatch(source, delay, std::forward<Handler>(handler));
        return;
    }
    try {
        handler();
    } catch (...) {
        NoteUnreportedError(std::current_exception());
    }
}

// Reports an event that was not done, as the application object reports one
// whose handling failed; without an application object it is only noted.
inline void ReportUndoneEvent(std::exception_ptr error, const char *undone) noexcept
{
    if (Application != nullptr)
        Application->EventFailed(std::move(error), undone);
    else
        NoteUnreportedError(std::move(error));
}

// Connects a control's signal to an event handler that runs through the
// application object's dispatch, for as long as the control lives; the
// control is the source of the handler's reports.
template <typename Sender, typename Signal, typename Handler>
void OnEvent(Sender *sender, Signal signal, Handler handler,
             ErrorReports::Delay delay = ErrorReports::Delay::None)
{
    QObject::connect(sender, signal, sender, [sender, delay, handler = std::move(handler)] {
        DispatchHandler(sender, delay, handler);
    });
}

// Connects a timer's ticks to an event handler in the same way: an error
// that leaves it is reported, with the timer as the source, once the
// failure has lasted, and the timer goes on. Ticks that fall due while the
// thread is busy come as one.
template <typename Handler> void OnTimer(QTimer *timer, Handler handler)
{
    OnEvent(timer, &QTimer::timeout, std::move(handler), ErrorReports::Delay::UntilPersisting);
}
