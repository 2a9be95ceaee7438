// Draws the game's pictures and icons and writes them under the folder given
// on the command line, in the same places as in the source tree: the
// pictures and the window icon in ui/pictures/, the desktop icons in
// packaging/icons/. The same program always writes the same bytes.

#include "EncodeJpeg.h"
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

bool Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool WritePng(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "picturegen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturegen OUTPUT-FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString pictures = root + "/ui/pictures/";

    const struct {
        const char *name;
        std::function<QImage()> draw;
    } jpegs[] = {
        {"character.jpg", DrawCharacter},
        {"book.jpg", DrawBook},
        {"stationery-set.jpg", DrawStationerySet},
        {"usb-eraser.jpg", DrawUsbEraser},
        {"capsule-machine.jpg", DrawCapsuleMachine},
    };
    bool written = true;
    for (const auto &jpeg : jpegs)
        written = Write(pictures + jpeg.name, EncodeJpeg(jpeg.draw())) && written;

    written = WritePng(pictures + "morobin.png", DrawShopIcon16Colours()) && written;
    for (const int size : {32, 48, 64, 128, 256}) {
        const QString folder =
            QString("%1/packaging/icons/hicolor/%2x%2/apps/").arg(root).arg(size);
        written = WritePng(folder + "io.github.morobin.Morobin.png", DrawShopIcon(size)) && written;
    }
    return written ? 0 : 1;
}
