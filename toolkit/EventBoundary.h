#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// Qt's application object, at whose delivery of each event our code and
// Qt's meet. An error that leaves the handling of an event, Qt's own code
// included (memory running out in the middle of a paste, say), stops here:
// it is handed to Failed, with what the event would have done, and the
// loop goes on with the next event.
// What the player asked for with the event, as far as the event tells, in
// Korean with its object particle, to finish the sentence "… 하지
// 못했습니다." ("… was not done.").
const char *UndoneBy(const QEvent &event);

class EventBoundary : public QApplication {
public:
    using QApplication::QApplication;

    // The error, and what the event would have done (UndoneBy).
    using Failure = std::function<void(std::exception_ptr error, const char *undone)>;

    bool notify(QObject *receiver, QEvent *event) override;

    Failure Failed;
};
