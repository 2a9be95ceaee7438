#include "toolkit/InstalledFamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QString>
#include <QStringList>

namespace {

// Looked up by name among the families that the database has read: no font
// is loaded. QFontDatabase::hasFamily would first put the name through
// fontconfig's substitution rules, about half a million instructions a name
// with Debian's, for aliases that a family's own name does not need;
// QFontInfo loads a font, and for a family that is not installed it first
// goes through the whole list of fallbacks that fontconfig sorts for it.
bool Installed(const QString &family)
{
    return !family.isEmpty() && !QFontDatabase::styles(family).isEmpty();
}

// The database's own spelling of an installed family: the substitution list
// keeps its names in lower case. Only the families of one writing system of
// this family are spelt out for it, the last in Qt's order, which is most
// often a script's own (Korean for NanumGothic), rather than every family
// the database holds. A family of several foundries is listed once for each,
// as "Family [Foundry]".
QString AsTheDatabaseSpellsIt(const QString &family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    const QFontDatabase::WritingSystem system =
        systems.isEmpty() ? QFontDatabase::Any : systems.back();
    for (const QString &listed : QFontDatabase::families(system)) {
        const QString name = listed.section(QStringLiteral(" ["), 0, 0);
        if (name.compare(family, Qt::CaseInsensitive) == 0)
            return name;
    }
    return family;
}

} // namespace

QString InstalledFamily(const QFont &font)
{
    QStringList names{font.family()};
    names += QFont::substitutes(font.family());
    for (const QString &name : names) {
        if (Installed(name))
            return AsTheDatabaseSpellsIt(name);
    }
    return QFontInfo(font).family();
}
