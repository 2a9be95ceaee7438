#include "toolkit/TForm.h"

#include "toolkit/DesignProperties.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

TForm::TForm(QWidget *parent) : QWidget(parent) {}

int TForm::fontHeight() const
{
    return font().pixelSize();
}

void TForm::setFontHeight(int pixels)
{
    SetFontHeight(*this, pixels);
}

QColor TForm::color() const
{
    return palette().color(QPalette::Window);
}

void TForm::setColor(const QColor &color)
{
    SetBackgroundColor(*this, color);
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
