#pragma once

#include <QString>

#include <functional>

// How error reports reach the player. The application object decides when a
// report opens and closes; a presenter only shows it. Tests put a recorder in
// place of the real windows.
class ReportPresenter {
public:
    // The report of one source of failures: a timer, a button, a picture.
    using ReportId = const void *;

    virtual ~ReportPresenter() = default;

    // Shows a report and returns once the player has dismissed it.
    virtual void ShowModal(const QString &message) = 0;

    // Opens a report that does not block the game and does not take the
    // keyboard focus; its text can change while it is open.
    virtual void Open(ReportId id, const QString &message) = 0;
    virtual void Update(ReportId id, const QString &message) = 0;
    virtual void Close(ReportId id) = 0;

    // Told by the presenter when the player dismisses an open report.
    std::function<void(ReportId)> Dismissed;
};
