#include "app/ProcessSettings.h"

#include "app/ApplicationIdentity.h"
#include "toolkit/NotificationRole.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace {

// The font that the design names, and the installed fonts that show it with
// every Korean character it has to show.
void SubstituteDesignFonts()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")});
}

} // namespace

void MakeProcessSettings()
{
    NameTheApplication();
    SubstituteDesignFonts();
    InstallToolkitAccessibility();
}
