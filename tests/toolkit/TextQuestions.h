#pragma once

#include <QAccessible>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A screen reader's questions to a text interface, as the field's and the
// memo's tests ask them.

struct Answer {
    QString text;
    int start = -2;
    int end = -2;
};

enum class Question { Before, At, After };

inline const char *NameOf(Question question)
{
    switch (question) {
    case Question::Before:
        return "textBeforeOffset";
    case Question::At:
        return "textAtOffset";
    case Question::After:
        break;
    }
    return "textAfterOffset";
}

inline Answer Ask(QAccessibleTextInterface *text, Question question, int offset,
                  QAccessible::TextBoundaryType boundary)
{
    Answer answer;
    switch (question) {
    case Question::Before:
        answer.text = text->textBeforeOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Question::At:
        answer.text = text->textAtOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Question::After:
        answer.text = text->textAfterOffset(offset, boundary, &answer.start, &answer.end);
        break;
    }
    return answer;
}

// The answer, or nothing if it did not come within a deadline that only a
// question that never returns misses. The question is asked on a thread
// of its own while this one waits, so the widget is never read from two
// threads at once; one that never returns is left spinning until the
// program ends.
inline std::optional<Answer> AskWithDeadline(QAccessibleTextInterface *text, Question question,
                                             int offset, QAccessible::TextBoundaryType boundary)
{
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answer = promise->get_future();
    std::thread([=] { promise->set_value(Ask(text, question, offset, boundary)); }).detach();
    if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        return std::nullopt;
    return answer.get();
}

inline const std::vector<std::pair<QAccessible::TextBoundaryType, const char *>> Boundaries = {
    {QAccessible::CharBoundary, "char"},         {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},         {QAccessible::NoBoundary, "none"}};

// Every question at every offset of the interface, which holds the value:
// each returns, with a slice of the text, and the pieces before, at and
// after an offset lie on its sides and at it.
inline void ExpectEveryQuestionAnsweredBeside(QAccessibleTextInterface *text, const QString &value)
{
    const int length = static_cast<int>(value.size());
    ASSERT_EQ(text->characterCount(), length);
    for (int offset = 0; offset <= length; ++offset) {
        for (const auto &[boundary, boundaryName] : Boundaries) {
            for (Question question : {Question::Before, Question::At, Question::After}) {
                const std::string where = QStringLiteral("\"%1\" %2(%3, %4)")
                                              .arg(value, QLatin1String(NameOf(question)))
                                              .arg(offset)
                                              .arg(QLatin1String(boundaryName))
                                              .toStdString();
                const std::optional<Answer> answer =
                    AskWithDeadline(text, question, offset, boundary);
                ASSERT_TRUE(answer) << where << " never returned";
                ASSERT_GE(answer->start, 0) << where;
                ASSERT_LE(answer->start, answer->end) << where;
                ASSERT_LE(answer->end, length) << where;
                EXPECT_EQ(answer->text, value.mid(answer->start, answer->end - answer->start))
                    << where;
                if (question == Question::Before) {
                    EXPECT_LE(answer->end, offset) << where;
                }
                if (question == Question::After) {
                    EXPECT_GT(answer->start == length ? length + 1 : answer->start, offset)
                        << where << " starts at " << answer->start;
                }
                if (question == Question::At && offset < length) {
                    EXPECT_TRUE(answer->start <= offset && offset < answer->end)
                        << where << " is " << answer->start << "-" << answer->end;
                }
            }
        }
    }
}
