#include "toolkit/ReportNotice.h"

#include "toolkit/ReadableText.h"
#include "toolkit/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The message as a screen reader speaks it: without the marks that keep
// each part of it in its own direction on the screen, which speech has no
// use for and a synthesiser may read out.
QString WithoutDirectionMarks(QString message)
{
    // Unicode's Bidi_Control characters.
    message.removeIf([](QChar c) {
        const char16_t code = c.unicode();
        return code == u'\u061C' || code == u'\u200E' || code == u'\u200F' ||
               (code >= u'\u202A' && code <= u'\u202E') || (code >= u'\u2066' && code <= u'\u2069');
    });
    return message;
}

} // namespace

ReportNotice::ReportNotice(const QString &message, QWidget *owner, Qt::WindowFlags flags)
    : QFrame(owner, flags), text_(new QLabel(this)), focusBefore_(QApplication::focusWidget())
{
    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
    // A window of its own gets the desktop's frame; inside another window
    // it draws a line of its own.
    setFrameStyle(isWindow() ? QFrame::NoFrame : QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    // Inside its owner's window it stands on the owner's ground, which may
    // be the design's rather than the scheme's.
    KeepTextReadable(*this);

    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setMinimumWidth(240);

    // Reached with Tab, never by a click or by being shown: the field the
    // player types in keeps the keyboard.
    auto *dismiss = new QPushButton(QStringLiteral("확인"), this);
    dismiss->setFocusPolicy(Qt::TabFocus);
    dismiss->setAutoDefault(false);
    connect(dismiss, &QPushButton::clicked, this, &ReportNotice::Dismissed);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dismiss);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    SetMessage(message);
}

QString ReportNotice::Message() const
{
    return text_->text();
}

void ReportNotice::SetMessage(const QString &message)
{
    text_->setText(message);
    text_->setAccessibleName(WithoutDirectionMarks(message));
    // A wrapped message needs the height of all its lines at the width the
    // layout asks for, in a window of its own as inside another. The notice
    // is made a window or a child from the start, so this is measured in
    // the font it is drawn in: a window does not take its owner's.
    QSize size = sizeHint();
    if (layout()->hasHeightForWidth())
        size.setHeight(layout()->totalHeightForWidth(size.width()));
    resize(size);
    if (centred_)
        Centre();
}

void ReportNotice::KeepCentredOnOwner()
{
    centred_ = true;
    parentWidget()->installEventFilter(this);
    Centre();
}

void ReportNotice::GiveBackFocus()
{
    if (focusBefore_.isNull() || !isAncestorOf(QApplication::focusWidget()))
        return;
    // A notice of its own window gives the keys back to its owner's.
    if (focusBefore_->window() != window())
        focusBefore_->activateWindow();
    focusBefore_->setFocus(Qt::OtherFocusReason);
}

// The captions of the owner's window that the player can see, and the
// control the player was typing in, as they stand on the screen.
std::vector<QRect> ReportNotice::WhatToLeaveInSight() const
{
    std::vector<QRect> inSight;
    const auto add = [&](const QWidget &widget) {
        const QRect visible = widget.visibleRegion().boundingRect();
        if (widget.isVisible() && !visible.isEmpty())
            inSight.emplace_back(widget.mapToGlobal(visible.topLeft()), visible.size());
    };
    for (const QLabel *caption : parentWidget()->window()->findChildren<QLabel *>())
        if (!isAncestorOf(caption))
            add(*caption);
    if (!focusBefore_.isNull())
        add(*focusBefore_);
    return inSight;
}

// In the middle of the owner, or, where that would cover a caption or the
// field the player types in (a window larger than a small screen's, say),
// the nearest place over the owner that covers none.
void ReportNotice::Centre()
{
    const QWidget *owner = parentWidget();
    const std::vector<QRect> inSight = WhatToLeaveInSight();
    if (!isWindow()) {
        const QRect ownerOnScreen(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        const QRect placed = ClearOf(size(), ownerOnScreen, inSight);
        move(owner->mapFromGlobal(placed.topLeft()));
        return;
    }
    // A window is placed by its frame, which the window manager adds.
    const QRect frame = frameGeometry();
    centredFrame_ = frame.size();
    move(ClearOf(frame.size(), owner->frameGeometry(), inSight).topLeft());
}

void ReportNotice::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    // The window manager frames the window once it is shown, after it was
    // centred as if it had no frame. A window the player moves keeps its
    // frame, and its place.
    if (centred_ && isWindow() && frameGeometry().size() != centredFrame_)
        Centre();
}

bool ReportNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Centre();
    return QFrame::eventFilter(watched, event);
}

void ReportNotice::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        emit Dismissed();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void ReportNotice::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit Dismissed();
}
