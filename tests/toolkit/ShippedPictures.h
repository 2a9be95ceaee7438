#pragma once

#include <QSize>
#include <QString>

#include <ostream>
#include <string>

// The five pictures the game ships, with their stored sizes and the frames
// of the slots that the form shows them in.
struct ShippedPicture {
    const char *path;
    QSize stored;
    QSize frame;
};

inline const ShippedPicture ShippedPictures[] = {
    {":/pictures/character.jpg", {185, 164}, {105, 97}},
    {":/pictures/book.jpg", {346, 200}, {105, 105}},
    {":/pictures/stationery-set.jpg", {200, 200}, {105, 105}},
    {":/pictures/usb-eraser.jpg", {334, 200}, {105, 105}},
    {":/pictures/capsule-machine.jpg", {200, 200}, {97, 97}},
};

inline void PrintTo(const ShippedPicture &picture, std::ostream *out)
{
    *out << picture.path;
}

// A test name after the picture's file name: "usberaser" for usb-eraser.jpg.
template <typename ParamInfo> std::string PictureTestName(const ParamInfo &test)
{
    QString name = QString(test.param.path).section('/', -1);
    return name.remove(".jpg").remove('-').toStdString();
}
