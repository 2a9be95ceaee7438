// Any bytes as what reaches the conversation log: lines of the shop, the
// player's remarks through Speak, the player's own typing in the memo. Every
// append adds exactly one line at the end, a remark exactly two, and what
// the memo held before stays as it was.
//
// The input is a list of records: one byte that picks the action, one byte
// of length, then that many bytes of text (fewer at the end of the input).

#include "FuzzRequire.h"

#include "toolkit/TMemo.h"
#include "ui/MemoLog.h"
#include "ui/Speak.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Action { ShopLine, LongShopLine, Remark, PlayerTypes, PlayerEmpties, Count };

// Wraps over hundreds of rows of the memo, and keeps the fuzzer at a
// hundred inputs a second; a remark of 100,000 characters goes through the
// real window in the end-to-end suite.
constexpr std::size_t LongLineBytes = 10'000;

const QString StartingLog = QStringLiteral("               대화창\n나:가게 오픈합니다!\n \n");

void StartQt()
{
    static int argumentCount = 1;
    static char programName[] = "ConversationLogFuzzer";
    static char *arguments[] = {programName, nullptr};
    if (QApplication::instance() != nullptr)
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole process, as a program keeps its application object.
    new QApplication(argumentCount, arguments);
}

QString FromUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The log's lines are the memo's blocks; an empty last block only ends the
// line before it.
int Lines(const TMemo &memo)
{
    const QTextDocument *text = memo.document();
    return text->blockCount() - (text->lastBlock().length() == 1 ? 1 : 0);
}

bool BreaksTheLine(QChar character)
{
    switch (character.unicode()) {
    case u'\n':
    case u'\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xFDD0:
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

// A line as the memo shows it: each character that would break the line as
// a blank, every other character as it was.
QString Shown(QString line)
{
    for (QChar &character : line)
        if (BreaksTheLine(character))
            character = QLatin1Char(' ');
    return line;
}

// Runs the appends and checks the log's rules on them: the lines come after
// everything the memo held, which stays as it was; each one begins a line
// of its own and ends with a break unless the player had left the last
// line unfinished, so the memo gains one line for each.
template <typename Append>
void RequireAppends(TMemo &memo, const std::vector<QString> &lines, Append append)
{
    const QString before = memo.document()->toRawText();
    const int linesBefore = Lines(memo);
    const bool atLineStart = memo.document()->lastBlock().length() == 1;
    QString expected = before;
    for (const QString &line : lines)
        expected += atLineStart ? Shown(line) + QChar::ParagraphSeparator
                                : QChar::ParagraphSeparator + Shown(line);

    append();

    FuzzRequire(memo.document()->toRawText() == expected,
                "the lines follow what the memo held, one line each");
    // An empty text after the player's unfinished line only ends that line,
    // for a final break ends the last line and starts none. The game never
    // appends an empty text; the fuzzer does.
    const bool lastEndsThePlayersLine = !atLineStart && lines.back().isEmpty();
    FuzzRequire(Lines(memo) ==
                    linesBefore + static_cast<int>(lines.size()) - (lastEndsThePlayersLine ? 1 : 0),
                "the memo gains one line for each append");
    FuzzRequire(memo.textCursor().atEnd() && !memo.textCursor().hasSelection(),
                "the caret stands at the end");
}

void Run(Action action, std::string_view text, TMemo &memo, MemoLog &log, QLineEdit &field)
{
    switch (action) {
    case Action::ShopLine:
        RequireAppends(memo, {FromUtf8(text)}, [&] {
            log.Append(text);
            log.Flush();
        });
        break;
    case Action::LongShopLine: {
        std::string line;
        while (!text.empty() && line.size() < LongLineBytes)
            line += text;
        line.resize(std::min(line.size(), LongLineBytes));
        RequireAppends(memo, {FromUtf8(line)}, [&] {
            log.Append(line);
            log.Flush();
        });
        break;
    }
    case Action::Remark: {
        field.setText(FromUtf8(text));
        const QString remark = field.text();
        RequireAppends(memo, {QStringLiteral("나:") + remark, QStringLiteral(" ")}, [&] {
            Speak(log, field);
            log.Flush();
        });
        FuzzRequire(field.text().isEmpty(), "speaking empties the field");
        break;
    }
    case Action::PlayerTypes: {
        QTextCursor end(memo.document());
        end.movePosition(QTextCursor::End);
        end.insertText(FromUtf8(text));
        break;
    }
    case Action::PlayerEmpties:
        memo.clear();
        FuzzRequire(Lines(memo) == 0, "an emptied memo has no line");
        break;
    case Action::Count:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartQt();
    TMemo memo;
    memo.setPlainText(StartingLog);
    MemoLog log(memo);
    QLineEdit field;
    field.setMaxLength(std::numeric_limits<int>::max());

    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::size_t at = 0;
    while (at + 2 <= input.size()) {
        const auto action = static_cast<Action>(static_cast<unsigned char>(input[at]) %
                                                static_cast<int>(Action::Count));
        const std::size_t length = static_cast<unsigned char>(input[at + 1]);
        const std::string_view text = input.substr(at + 2, length);
        Run(action, text, memo, log, field);
        at += 2 + text.size();
    }
    return 0;
}
