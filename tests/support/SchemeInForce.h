#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// A colour scheme of the desktop, in force for as long as this lives, as a
// platform theme brings it: the application's palette. Qt tells the
// windows of it through their event queues, which are let run.
class SchemeInForce {
public:
    explicit SchemeInForce(const QPalette &scheme) { Apply(scheme); }
    ~SchemeInForce() { Apply(before_); }
    SchemeInForce(const SchemeInForce &) = delete;
    SchemeInForce &operator=(const SchemeInForce &) = delete;

    // A scheme of text in one colour on a ground of another, in the
    // windows' own parts and in fields, memos and buttons alike.
    static QPalette TextOn(const QColor &text, const QColor &ground)
    {
        QPalette scheme = QApplication::palette();
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            scheme.setColor(role, text);
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            scheme.setColor(role, ground);
        return scheme;
    }

private:
    static void Apply(const QPalette &scheme)
    {
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
    }

    const QPalette before_ = QApplication::palette();
};
