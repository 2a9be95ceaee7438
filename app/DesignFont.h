#pragma once

#include "toolkit/TApplication.h"

#include <QFont>
#include <QPointer>

// The installed fonts that show the family the design names for every
// text, with every Korean character it has to show: a setting of the whole
// process, made once by ProcessSettings.
void SubstituteDesignFonts();

// The font that the design gives the main form, and through it every
// control that names no height of its own (ui/Unit1.ui): its family, named
// by the installed family that shows it, at 16 pixels.
QFont DesignFont();

// While it lives, the application's font is the design's; the font it
// replaced is the application's again once it goes, before any report can
// open. A text box lays out a first, empty document in the application's
// font while it is constructed, before its form gives it a font (Qt's text
// control does so in its own constructor); in the design's font, which the
// controls load anyway, that costs no font that nothing shows. With a
// desktop's thousands of fonts, finding the application's font took a seventh
// of the start-up. Qt takes the font put back for one the program set: a
// desktop that changes its font while the game runs no longer changes the
// reports' font.
class DesignFontAsApplicationFont {
public:
    DesignFontAsApplicationFont();
    ~DesignFontAsApplicationFont();
    DesignFontAsApplicationFont(const DesignFontAsApplicationFont &) = delete;
    DesignFontAsApplicationFont &operator=(const DesignFontAsApplicationFont &) = delete;

private:
    QFont replaced_;
};

// Has the application object create the form in the design's font.
template <typename Form> void CreateFormInTheDesignFont(QPointer<Form> &form)
{
    const DesignFontAsApplicationFont whileItIsBuilt;
    Application->CreateForm(form);
}
