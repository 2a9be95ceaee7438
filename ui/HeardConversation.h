#pragma once

#include "ui/ExchangeWords.h"

#include <QString>
#include <QStringList>

class QWidget;

// The conversation as a player who cannot see the log hears it. Each
// exchange is announced as it ends, in brief (at a customer's pace, one a
// few seconds, a listener keeps up with a few words, not with the five
// lines) or, once the player switches, in full; and each is kept in full,
// as it was announced, to be heard again: the last one, or any of them,
// stepping back and forth from a place in the history that the exchanges
// coming meanwhile leave where it is. Nothing here reads the log, which
// the player may have changed, nor moves the focus or the caret.
class HeardConversation {
public:
    explicit HeardConversation(QWidget &window) : window_(window) {}

    // Announces the exchange that has just ended in the wording chosen, and
    // keeps it; an exchange without words is neither.
    void Heard(const ExchangeWords &exchange);

    // The wording chosen, as the player hears it named.
    QString WordingName() const;
    // Turns to the other wording, and says which it is.
    void SwitchWording();

    // Says the last exchange in full, which becomes the place in the
    // history.
    void SayLast();
    // Step from the place to the exchange before it, or after it, and say
    // it in full. The first step, before there is a place, comes to the
    // last exchange; a step past either end says the end one again.
    void SayEarlier();
    void SayLater();

    // The exchanges kept, in full, the oldest first.
    const QStringList &Exchanges() const { return exchanges_; }

private:
    void StepBy(qsizetype step);

    enum class Wording { Brief, Full };

    QWidget &window_;
    Wording wording_ = Wording::Brief;
    QStringList exchanges_;
    // The place in the history: an index into exchanges_, or -1 before the
    // first step.
    qsizetype place_ = -1;
};
