#include "ui/ExchangeWords.h"

#include "ui/SpokenTakings.h"

#include "shop/Catalogue.h"
#include "shop/RefreshStatus.h"

#include <string_view>

namespace {

// A visit's lines: the request, the quote, the answer, the closing remark.
constexpr qsizetype AnswerLine = 2;

// A caption's words as they are said: its colon, which a screen reader may
// read out, as a blank, and none at its end.
QString SaidWithoutColon(std::string_view caption)
{
    return QString::fromUtf8(caption).replace(QLatin1Char(':'), QLatin1Char(' ')).trimmed();
}

// A remark without its speaker's prefix, which ends at the first colon.
QString WithoutSpeaker(const QString &remark)
{
    return remark.mid(remark.indexOf(QLatin1Char(':')) + 1);
}

} // namespace

ExchangeWords LinesHeard(const QStringList &lines)
{
    QStringList said;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            said.append(line);
    const QString words = said.join(QLatin1Char('\n'));
    return {words, words};
}

ExchangeWords VisitHeard(const QStringList &lines, const TShopState &shop, bool sold)
{
    ExchangeWords words = LinesHeard(lines);
    if (lines.size() <= AnswerLine)
        return words;
    const auto item = static_cast<std::size_t>(shop.CurrentItem);
    words.brief = SaidWithoutColon(Catalogue[item].CaptionPrefix) + QLatin1Char(' ') +
                  QString::number(shop.Price[item]) + QStringLiteral("원, ") +
                  WithoutSpeaker(lines[AnswerLine]);
    if (sold) {
        words.full += QLatin1Char('\n') + TakingsWords(shop);
        words.brief +=
            QLatin1Char(' ') + SaidWithoutColon(std::string_view(CaptionsOf(shop).IncomeText));
    }
    return words;
}
