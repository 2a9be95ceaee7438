#include "app/DesignFont.h"

#include "toolkit/InstalledFamily.h"

#include <QApplication>
#include <QString>
#include <QStringList>

namespace {

// Named as fontconfig names the families, so that the design's font names
// each of them as the font database does.
const QString DesignFamily = QStringLiteral("MS Sans Serif");
const QStringList DesignFamilySubstitutes = {QStringLiteral("NanumGothic"),
                                             QStringLiteral("Noto Sans CJK KR")};
constexpr int DesignFontPixels = 16;

} // namespace

void SubstituteDesignFonts()
{
    QFont::insertSubstitutions(DesignFamily, DesignFamilySubstitutes);
}

QFont DesignFont()
{
    QFont font = QApplication::font();
    font.setFamilies({DesignFamily});
    font.setPixelSize(DesignFontPixels);
    font.setFamilies({InstalledFamily(font)});
    return font;
}

DesignFontAsApplicationFont::DesignFontAsApplicationFont() : replaced_(QApplication::font())
{
    QApplication::setFont(DesignFont());
}

DesignFontAsApplicationFont::~DesignFontAsApplicationFont()
{
    QApplication::setFont(replaced_);
}
