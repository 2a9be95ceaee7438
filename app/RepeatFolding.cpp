/*
 * Keeps one run at a time: the last message passed on, when it last came, when a line was last
 * written for it, and the repeats held since. Pass either adds to that run or has Flush write its
 * count and then starts a new one. Flush leaves the run open, so that later repeats go on being
 * held.
 */
#include "app/RepeatFolding.h"

#include <QLocale>
#include <QRegularExpression>

#include <utility>

namespace {

std::string Kept(const char *text)
{
    // A std::string cannot be built from null; Given turns the empty text back into null.
    return text != nullptr ? text : "";
}

const char *Given(const std::string &text)
{
    return text.empty() ? nullptr : text.c_str();
}

QString Shape(const QString &message)
{
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    QString shape = message;
    return shape.replace(quoted, QStringLiteral("\"…\""));
}

} // namespace

QString RepeatedTimes(long long count)
{
    // A fixed locale, so that the commas do not depend on the process's default.
    const QString number = QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
    return count == 1 ? number + QStringLiteral(" time") : number + QStringLiteral(" times");
}

RepeatFolding::RepeatFolding(Sink sink, Clock clock)
    : sink_(std::move(sink)), clock_(std::move(clock))
{}

bool RepeatFolding::SameAsRun(QtMsgType type, const QMessageLogContext &context,
                              const QString &message) const
{
    return run_ && run_->type == type && run_->category == Kept(context.category) &&
           run_->file == Kept(context.file) && run_->line == context.line &&
           run_->function == Kept(context.function) &&
           (run_->message == message || run_->shape == Shape(message));
}

void RepeatFolding::Pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const auto now = clock_();
    // Measured from the last coming, not the first: repeats 4 seconds apart go on folding however
    // long the run lasts.
    if (SameAsRun(type, context, message) && now - run_->lastCame <= FoldWithin) {
        run_->lastCame = now;
        run_->varied = run_->varied || run_->message != message;
        ++run_->held;
        // With a repeat each second, the 60th comes 60 seconds after the first line and writes
        // "repeated 60 times".
        if (now - run_->lastWritten >= CountEvery)
            Flush();
        return;
    }
    // Must come before run_ is replaced, since the count is written from it.
    Flush();
    run_ = Run{type,
               Kept(context.file),
               Kept(context.function),
               Kept(context.category),
               context.line,
               message,
               Shape(message),
               false,
               now,
               now,
               0};
    sink_(type, context, message);
}

void RepeatFolding::Flush()
{
    if (!run_ || run_->held == 0)
        return;
    const QMessageLogContext context(Given(run_->file), run_->line, Given(run_->function),
                                     Given(run_->category));
    sink_(run_->type, context,
          (run_->varied ? run_->shape : run_->message) + QStringLiteral(" … repeated ") +
              RepeatedTimes(run_->held));
    run_->held = 0;
    run_->varied = false;
    run_->lastWritten = clock_();
}
