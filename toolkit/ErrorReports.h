#pragma once

#include "toolkit/ReportPresenter.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

// When to report the failures of a handler: one report per failure episode,
// from the handler's first failing run to its next successful one. Dismissed
// reports stay away until the episode ends; a success closes the report. A
// timer's failure is reported only once it has lasted PersistenceDelay, so a
// field emptied while it is retyped does not make a report flash: at the
// first failure after that time, or else when a single-shot timer started by
// the episode's first failure runs out, with the message of the episode's
// latest failure. Nothing else wakes up while the episode lasts.
class ErrorReports {
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    using Source = ReportPresenter::ReportId;

    enum class Delay { None, UntilPersisting };

    static constexpr std::chrono::milliseconds PersistenceDelay{1000};

    ErrorReports(std::unique_ptr<ReportPresenter> presenter, Clock clock);

    void Failed(Source source, Delay delay, const std::string &message);
    void Succeeded(Source source)
    {
        if (!episodes_.empty())
            EndEpisode(source);
    }

    // A failure that is over once it is reported, such as an event that
    // could not be handled: shown at once, or in place of the message of
    // its report that is still open. A report dismissed does not keep the
    // next one away.
    void FailedOnce(Source source, const std::string &message);

    // A report shown at start-up, outside any episode.
    void ShowModal(const std::string &message);

private:
    struct Episode {
        std::chrono::milliseconds start;
        std::string message;
        bool open = false;
        bool dismissed = false;
        // Runs out once the failure has lasted; gone with the episode.
        std::unique_ptr<QTimer> lasting = nullptr;
    };

    void Open(Source source, Episode &episode);
    void Lasted(Source source);
    void EndEpisode(Source source);
    void Dismiss(Source source);

    std::unique_ptr<ReportPresenter> presenter_;
    Clock clock_;
    std::unordered_map<Source, Episode> episodes_;
};
