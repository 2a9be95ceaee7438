#pragma once

#include <QDir>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

// A JPEG picture that the game ships.
struct ShippedPicture {
    QString path;
};

// Every JPEG picture of the game's resources (ui/Unit1.qrc, which the
// picture tests compile in too), so that a picture added to the form is
// checked as the others are.
inline std::vector<ShippedPicture> ShippedPictures()
{
    const QDir folder(QStringLiteral(":/pictures"));
    std::vector<ShippedPicture> pictures;
    for (const QString &name : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        pictures.push_back({folder.filePath(name)});
    return pictures;
}

// The picture's width and height as Qt's own JPEG reader finds them, beside
// which the toolkit's reading of the file is checked.
inline QSize StoredSize(const ShippedPicture &picture)
{
    return QImageReader(picture.path, "jpeg").size();
}

inline void PrintTo(const ShippedPicture &picture, std::ostream *out)
{
    *out << picture.path.toStdString();
}

// A test name after the picture's file name: "usberaser" for usb-eraser.jpg.
template <typename ParamInfo> std::string PictureTestName(const ParamInfo &test)
{
    QString name = test.param.path.section('/', -1);
    return name.remove(".jpg").remove('-').toStdString();
}
