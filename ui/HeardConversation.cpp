/*
 * Speaks exchanges through the window's Announcer and keeps their full words in a list that only
 * grows, so place_, an index into it, stays valid as more arrive.
 */
#include "ui/HeardConversation.h"

#include "toolkit/Announcer.h"

#include <algorithm>

void HeardConversation::Heard(const ExchangeWords &exchange)
{
    if (exchange.full.isEmpty())
        return;
    exchanges_.append(exchange.full);
    Announcer::Of(window_).Say(wording_ == Wording::Brief ? exchange.brief : exchange.full);
}

QString HeardConversation::WordingName() const
{
    return wording_ == Wording::Brief ? QStringLiteral("간단히 알림")
                                      : QStringLiteral("자세히 알림");
}

void HeardConversation::SwitchWording()
{
    wording_ = wording_ == Wording::Brief ? Wording::Full : Wording::Brief;
    Announcer::Of(window_).Say(WordingName());
}

void HeardConversation::SayLast()
{
    if (exchanges_.isEmpty())
        return;
    place_ = exchanges_.size() - 1;
    Announcer::Of(window_).Say(exchanges_[place_]);
}

void HeardConversation::SayEarlier()
{
    StepBy(-1);
}

void HeardConversation::SayLater()
{
    StepBy(1);
}

void HeardConversation::StepBy(qsizetype step)
{
    if (exchanges_.isEmpty())
        return;
    const qsizetype last = exchanges_.size() - 1;
    // A negative place_ means no replay yet, so the first step ignores its direction. With three
    // exchanges, last is 2: from -1 either step gives 2, then -1 gives 1, while +1 from 2 is
    // clamped to 2.
    place_ = place_ < 0 ? last : std::clamp(place_ + step, qsizetype{0}, last);
    Announcer::Of(window_).Say(exchanges_[place_]);
}
