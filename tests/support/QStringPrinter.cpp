#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace {

// Shows as itself in a terminal, and as nothing else: not a control, a
// format mark or a surrogate on its own (QChar::isPrint), nor a space that
// looks like the plain one.
bool ShowsAsItself(char32_t character)
{
    if (character == U' ')
        return true;
    return QChar::isPrint(character) && QChar::category(character) != QChar::Separator_Space;
}

void PrintCharacter(char32_t character, std::ostream &out)
{
    switch (character) {
    case U'"':
        out << "\\\"";
        return;
    case U'\\':
        out << "\\\\";
        return;
    case U'\n':
        out << "\\n";
        return;
    case U'\t':
        out << "\\t";
        return;
    default:
        break;
    }
    if (ShowsAsItself(character)) {
        out << QString::fromUcs4(&character, 1).toStdString();
        return;
    }
    char code[16];
    std::snprintf(code, sizeof code, "\\u{%04X}", static_cast<unsigned>(character));
    out << code;
}

} // namespace

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"';
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t character = text[at].unicode();
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        PrintCharacter(character, *out);
    }
    *out << '"';
}
