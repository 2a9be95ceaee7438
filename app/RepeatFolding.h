#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// Folds a message that Qt repeats in a burst into one line and a count, so
// that the journal keeps what else was said: a font without the tables a
// script needs is named once for every glyph asked of it, and a screen
// reader that misses an answer makes Qt say so at every key.
//
// A message is passed on when it first comes. The same message again (of
// the same kind and category, with the same text but for what it quotes in
// double quotes: Qt names each font it tries in turn for a script that none
// can show) within FoldWithin of its last coming is held back and counted.
// The count is passed on, as "MESSAGE … repeated 1,939 times" (with "…" for
// each quoted part that varied), before the next message that differs,
// before the same message once it has paused for longer than FoldWithin,
// at the first repeat that comes CountEvery after the last line of the
// run, so that a steady flood still shows once a minute, and at Flush.
//
// Not thread-safe: the handler that owns it serialises the calls.
class RepeatFolding {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sink = std::function<void(QtMsgType type, const QMessageLogContext &context,
                                    const QString &message)>;

    static constexpr std::chrono::seconds FoldWithin{5};
    static constexpr std::chrono::seconds CountEvery{60};

    RepeatFolding(Sink sink, Clock clock);

    void Pass(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // Passes on the count held back, if any.
    void Flush();

private:
    struct Run {
        QtMsgType type;
        // The context's texts, kept: a category's name need not outlive
        // the message.
        std::string file;
        std::string function;
        std::string category;
        int line;
        QString message;
        // The message with its quoted parts left out, which its repeats share.
        QString shape;
        bool varied;
        std::chrono::steady_clock::time_point lastCame;
        std::chrono::steady_clock::time_point lastWritten;
        long long held;
    };

    bool SameAsRun(QtMsgType type, const QMessageLogContext &context, const QString &message) const;

    Sink sink_;
    Clock clock_;
    std::optional<Run> run_;
};

// "1,939 times" for a count of 1,939.
QString RepeatedTimes(long long count);
