#include "toolkit/TForm.h"

#include "toolkit/InstalledFamily.h"
#include "toolkit/WindowPlacement.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMargins>
#include <QPixmap>
#include <QScreen>

namespace {

// The frame that the designs' own toolkit puts around a sizeable window at
// 96 dpi, title bar included. A desktop's frame is known only once the
// window is shown, so this one stands in for it when the window is fitted on
// its screen; openbox's, for one, is smaller.
constexpr QMargins DesignedFrame(8, 31, 8, 8);

} // namespace

TForm::TForm(QWidget *parent) : WithDesignProperties(parent) {}

void TForm::setFontHeight(int pixels)
{
    WithDesignProperties::setFontHeight(pixels);
    UseInstalledFamily();
}

// The design names its font's family, then its height. A family that is not
// installed ("MS Sans Serif", shown by a substitute) is looked for anew at
// every size and script that a control asks for, each time through the
// whole list of fallbacks that fontconfig sorts for it, before Qt takes the
// family that shows it. Once the font is complete, the installed family that
// shows it is named instead, and the controls, which take the form's font,
// ask for it directly.
void TForm::UseInstalledFamily()
{
    const QString installed = InstalledFamily(font());
    if (installed.isEmpty() || font().families() == QStringList{installed})
        return;
    QFont named = font();
    named.setFamilies({installed});
    setFont(named);
}

void TForm::setIcon(const QString &pngFile)
{
    iconFile_ = pngFile;
    // Named as a PNG, and with Qt told not to look further, the picture
    // goes straight to Qt's own PNG reader. Otherwise Qt loads every
    // installed image plugin into the process, to ask each whether it reads
    // the file (QIcon) or the format (QImage).
    QImageReader reader(pngFile, "png");
    reader.setAutoDetectImageFormat(false);
    setWindowIcon(QPixmap::fromImage(reader.read()));
}

void TForm::setVisible(bool visible)
{
    if (visible && !placed_) {
        placed_ = true;
        FitOnScreen();
    }
    QWidget::setVisible(visible);
}

void TForm::FitOnScreen()
{
    QScreen *screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the first show, pos() is where the frame's corner goes and
    // size() is the client area's.
    const QSize client = SizeHolding(size(), screen->devicePixelRatio());
    const QRect outer(pos(), client.grownBy(DesignedFrame));
    const QRect placed = FitOnArea(outer, screen->availableGeometry());
    move(placed.topLeft());
    resize(placed.size().shrunkBy(DesignedFrame));
    // A window manager that keeps to Qt's steps counts them from the base
    // size, and without one (Qt 6.8 sends none) from the minimum, whose odd
    // device width would leave the window a pixel short. The window's own
    // size as its base is kept as it is.
    setBaseSize(size());
}
