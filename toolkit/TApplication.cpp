#include "toolkit/TApplication.h"

#include "toolkit/FailureMessages.h"
#include "toolkit/ReportWindows.h"

#include <QCloseEvent>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <new>
#include <string>

TApplication *Application = nullptr;

namespace {

std::chrono::milliseconds SteadyClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// Closing the main form ends the loop at once, whatever other windows (the
// error reports) are still open.
class MainFormCloseFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

// What a failure says to the player, never nothing: memory running out and
// a failure of no known kind are named, with what was not done.
std::string MessageOf(std::exception_ptr error, const char *undone)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const Exception &e) {
        return e.Message();
    } catch (const std::bad_alloc &) {
        return OutOfMemoryMessage(std::string(undone) + " 하지 못했습니다");
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return UnknownErrorMessage(std::string(undone) + " 하지 못했습니다");
    }
}

// What a handler of ours was doing when it failed.
constexpr const char *HandlerWork = "하던 일을";

// The one report of the events whose handling failed, whatever they were.
const char EventFailures = 0;

} // namespace

TApplication::TApplication(int &argumentCount, char **arguments)
    : qt_(argumentCount, arguments),
      reports_(std::make_unique<ErrorReports>(
          std::make_unique<ReportWindows>(
              [this] { return MainForm(); },
              ReportWindows::ForPlatform(QGuiApplication::platformName())),
          SteadyClock))
{
    qt_.Failed = [this](std::exception_ptr error, const char *undone) {
        if (Application == this)
            EventFailed(std::move(error), undone);
        else
            NoteUnreportedError(std::move(error));
    };
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    Application = nullptr;
}

// Nothing is left to prepare: what holds for the whole process is the entry
// function's to set, in plain sight.
void TApplication::Initialize() {}

void TApplication::AdoptForm(std::unique_ptr<QWidget> form)
{
    if (forms_.empty())
        form->installEventFilter(new MainFormCloseFilter(form.get()));
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (QWidget *mainForm = MainForm())
        mainForm->show();
    QApplication::exec();
}

void TApplication::ShowException(const Exception &error)
{
    reports_->ShowModal(error.Message());
}

void TApplication::Failed(ErrorReports::Source source, ErrorReports::Delay delay,
                          std::exception_ptr error) noexcept
{
    try {
        reports_->Failed(source, delay, MessageOf(error, HandlerWork));
    } catch (...) {
        NoteUnreportedError(error);
    }
}

// The event is over, done or not: its report stands until the player
// dismisses it, and the next failure shows again.
void TApplication::EventFailed(std::exception_ptr error, const char *undone) noexcept
{
    try {
        reports_->FailedOnce(&EventFailures, MessageOf(error, undone));
    } catch (...) {
        NoteUnreportedError(error);
    }
}

void NoteUnreportedError(std::exception_ptr error) noexcept
{
    const char *what = "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        // The exception lives on in error, and its text with it.
        what = e.what();
    } catch (...) {
    }
    std::fputs("Unreported error: ", stderr);
    std::fputs(what, stderr);
    std::fputs("\n", stderr);
}

void TApplication::UseReports(std::unique_ptr<ReportPresenter> presenter, ErrorReports::Clock clock)
{
    reports_ = std::make_unique<ErrorReports>(std::move(presenter), std::move(clock));
}
