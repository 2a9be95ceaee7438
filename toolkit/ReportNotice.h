#pragma once

#include <QFrame>
#include <QPointer>

#include <vector>

class QLabel;

// One error report: the message and a 확인 button. A screen reader is given
// it as a notification named with the application's title, which it speaks,
// message and all, as the report appears. It stands as a window of its own
// over its owner, or inside its owner's window, as the window flags it is
// made with say. Its own keys are Return, Enter and Escape, which dismiss
// it once the player has moved the focus to it; it never takes the focus.
// It remembers where the focus was when it opened (the field the player was
// typing in), to give it back when it goes.
class ReportNotice : public QFrame {
    Q_OBJECT

public:
    ReportNotice(const QString &message, QWidget *owner, Qt::WindowFlags flags);

    QString Message() const;
    // Changes the message; the notice takes the size the new text needs.
    void SetMessage(const QString &message);

    // Keeps the notice in the middle of its owner (of the owner's window
    // frame, for a notice that is a window), there and then and whenever
    // either changes size; or as near it as the notice can stand without
    // covering a caption of the owner's window or the field the player was
    // typing in.
    void KeepCentredOnOwner();

    // Puts the keyboard focus back where it was when the notice opened, if
    // the player has moved it into the notice since; called before the
    // notice goes. Hiding a focused child would otherwise hand the focus to
    // the next control of the window, and on Wayland, where the notice
    // stands inside the window, that is the log.
    void GiveBackFocus();

signals:
    // The player dismissed the notice: with 확인, from the keyboard, or by
    // closing its window.
    void Dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void Centre();
    std::vector<QRect> WhatToLeaveInSight() const;

    QLabel *text_;
    QPointer<QWidget> focusBefore_;
    bool centred_ = false;
    // The size of the frame around the window when it was last centred.
    QSize centredFrame_;
};
