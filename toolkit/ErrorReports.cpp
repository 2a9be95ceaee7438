/*
 * Keeps one episode per source in episodes_ and decides from it when the presenter opens, updates
 * or closes a report. Failed starts or continues an episode, and the report opens from there or
 * from the episode's timer through Lasted. Dismissals come back from the presenter and only mark
 * the episode, so later failures stay quiet until EndEpisode or FailedOnce erases it.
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
    // An episode already there is left as it is, so start remains the time of the first failure.
    const auto [found, started] = episodes_.try_emplace(source, Episode{now, message});
    Episode &episode = found->second;
    if (started && delay == Delay::UntilPersisting) {
        episode.lasting = std::make_unique<QTimer>();
        episode.lasting->setSingleShot(true);
        episode.lasting->setTimerType(Qt::PreciseTimer);
        QObject::connect(episode.lasting.get(), &QTimer::timeout,
                         [this, source] { Lasted(source); });
        episode.lasting->start(PersistenceDelay);
    }
    // Tested before open, which stays true after a dismissal.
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
    // With failures at 0 and 400 ms, the second only stores its message; one at 1000 ms opens the
    // report, unless the timer already has.
    if (delay == Delay::None || now - episode.start >= PersistenceDelay)
        Open(source, episode);
}

void ErrorReports::Open(Source source, Episode &episode)
{
    episode.open = true;
    // Stopped, not deleted: this may be running inside the timer's own timeout.
    if (episode.lasting)
        episode.lasting->stop();
    presenter_->Open(source, QString::fromStdString(episode.message));
}

// Each failing run of the handler keeps the episode's message true, so the
// report shows the failure as it stands.
void ErrorReports::Lasted(Source source)
{
    const auto found = episodes_.find(source);
    if (found != episodes_.end() && !found->second.open && !found->second.dismissed)
        Open(source, found->second);
}

void ErrorReports::FailedOnce(Source source, const std::string &message)
{
    const auto found = episodes_.find(source);
    if (found != episodes_.end() && found->second.dismissed)
        episodes_.erase(found);
    Failed(source, Delay::None, message);
}

void ErrorReports::EndEpisode(Source source)
{
    const auto found = episodes_.find(source);
    if (found == episodes_.end())
        return;
    // Read before the erase, which invalidates found.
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
