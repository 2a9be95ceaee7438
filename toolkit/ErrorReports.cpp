/*
 * Turns repeated failures into one report per source. An episode runs from a source's first
 * failure until EndEpisode; within it a report opens once, follows changes of the message, and
 * stays silent after the user dismisses it. The clock and the presenter are passed in.
 */
#include "toolkit/ErrorReports.h"

#include <utility>

ErrorReports::ErrorReports(std::unique_ptr<ReportPresenter> presenter, Clock clock)
    : presenter_(std::move(presenter)), clock_(std::move(clock))
{
    presenter_->Dismissed = [this](Source source) { Dismiss(source); };
}

void ErrorReports::Failed(Source source, Delay delay, const std::string &message)
{
    const auto now = clock_();
    // try_emplace leaves an existing episode alone, so start stays the time of the first failure.
    Episode &episode = episodes_.try_emplace(source, Episode{now, message}).first->second;
    if (episode.dismissed)
        return;

    if (episode.open) {
        if (episode.message != message) {
            episode.message = message;
            presenter_->Update(source, QString::fromStdString(message));
        }
        return;
    }
    episode.message = message;
    if (delay == Delay::None || now - episode.start >= PersistenceDelay) {
        episode.open = true;
        presenter_->Open(source, QString::fromStdString(message));
    }
}

void ErrorReports::FailedOnce(Source source, const std::string &message)
{
    const auto found = episodes_.find(source);
    // A single failure is news even after a dismissal, so the old episode is dropped and a new one
    // opens at once.
    if (found != episodes_.end() && found->second.dismissed)
        episodes_.erase(found);
    Failed(source, Delay::None, message);
}

void ErrorReports::EndEpisode(Source source)
{
    const auto found = episodes_.find(source);
    if (found == episodes_.end())
        return;
    // Read before the erase, which invalidates the iterator.
    const bool open = found->second.open && !found->second.dismissed;
    episodes_.erase(found);
    if (open)
        presenter_->Close(source);
}

void ErrorReports::Dismiss(Source source)
{
    const auto found = episodes_.find(source);
    if (found != episodes_.end())
        found->second.dismissed = true;
}

void ErrorReports::ShowModal(const std::string &message)
{
    presenter_->ShowModal(QString::fromStdString(message));
}
