#pragma once

#include "toolkit/ReportPresenter.h"

#include <QString>

#include <chrono>
#include <memory>
#include <vector>

// Stands in for the report windows: it records what would be shown, and its
// clock moves only when a test moves it.
class ReportRecorder : public ReportPresenter {
public:
    struct Event {
        enum Kind { Modal, Open, Update, Close } kind;
        ReportId id;
        QString message;
        bool operator==(const Event &) const = default;
    };

    void ShowModal(const QString &message) override;
    void Open(ReportId id, const QString &message) override;
    void Update(ReportId id, const QString &message) override;
    void Close(ReportId id) override;

    // The player dismisses the open report.
    void Dismiss(ReportId id) { Dismissed(id); }

    std::vector<Event> events;
    std::chrono::milliseconds now{0};
};

// Puts a fresh recorder in place of the application's report windows and
// returns it; it lives until the next call.
ReportRecorder &RecordReports();
