#include "app/KoreanFontCheck.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

void WarnWithoutKoreanFont()
{
    // Qt's font database is fontconfig's, read at the first use of a font.
    if (!QFontDatabase::families(QFontDatabase::Korean).isEmpty())
        return;
    std::fputs("모로빈: 한글을 보여 줄 글꼴이 없어 글자가 네모로 보입니다. "
               "fonts-nanum 꾸러미를 설치하세요 (sudo apt install fonts-nanum).\n"
               "Morobin: no installed font can show Korean, so the texts show as boxes. "
               "Install the package fonts-nanum (sudo apt install fonts-nanum).\n",
               stderr);
}
