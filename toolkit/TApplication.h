#pragma once

#include "runtime/Exception.h"
#include "toolkit/ErrorReports.h"

#include <QApplication>
#include <QWidget>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

// The application object: starts the toolkit, creates and owns the forms,
// runs the message loop, and reports the errors that leave the handlers it
// dispatches without ever letting one unwind through Qt.
class TApplication {
public:
    // The command line is not read: neither the game nor Qt's own options
    // look at it.
    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    void Initialize();

    // Creates a form and stores it in the reference; the first form created
    // is the main form, whose closing ends Run. The application owns it.
    template <typename Form> void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form and runs the message loop until it is closed.
    void Run();

    // Shows the error and returns once the player has dismissed it.
    void ShowException(const Exception &error);

    // Runs a handler for the source; an error that leaves it is reported by
    // the policy of ErrorReports and the game goes on.
    template <typename Handler>
    void Dispatch(ErrorReports::Source source, ErrorReports::Delay delay, Handler &&handler)
    {
        try {
            handler();
        } catch (...) {
            HandleException(source, delay, std::current_exception());
            return;
        }
        reports_->Succeeded(source);
    }

    // Reports an error that escaped other work of the loop, such as a paint.
    void HandleException(ErrorReports::Source source, const Exception &error);

    // Replaces how reports are shown and how time is told (tests).
    void UseReports(std::unique_ptr<ReportPresenter> presenter, ErrorReports::Clock clock);

    QWidget *MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

private:
    void AdoptForm(std::unique_ptr<QWidget> form);
    void HandleException(ErrorReports::Source source, ErrorReports::Delay delay,
                         std::exception_ptr error);

    QApplication qt_;
    std::unique_ptr<ErrorReports> reports_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// The one application object, alive from the toolkit's start-up to its end.
extern TApplication *Application;

// Connects a control's signal to an event handler that runs through the
// application object's dispatch.
template <typename Sender, typename Signal, typename Handler>
void OnEvent(Sender *sender, Signal signal, Handler handler)
{
    QObject::connect(sender, signal, sender, [sender, handler = std::move(handler)] {
        Application->Dispatch(sender, ErrorReports::Delay::None, handler);
    });
}
