/*
 * Keeps each call a presenter receives as an event, in order, for tests to compare afterwards.
 */
#include "ReportRecorder.h"

#include "toolkit/TApplication.h"

void ReportRecorder::ShowModal(const QString &message)
{
    events.push_back({Event::Modal, nullptr, message});
}

void ReportRecorder::Open(ReportId id, const QString &message)
{
    events.push_back({Event::Open, id, message});
}

void ReportRecorder::Update(ReportId id, const QString &message)
{
    events.push_back({Event::Update, id, message});
}

void ReportRecorder::Close(ReportId id)
{
    events.push_back({Event::Close, id, QString()});
}

ReportRecorder &RecordReports()
{
    auto recorder = std::make_unique<ReportRecorder>();
    // Taken before the move empties the pointer; the application then owns the recorder, and its
    // clock reads now through this reference.
    ReportRecorder &recorded = *recorder;
    Application->UseReports(std::move(recorder), [&recorded] { return recorded.now; });
    return recorded;
}
