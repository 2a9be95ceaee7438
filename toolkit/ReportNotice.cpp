#include "toolkit/ReportNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A notice is what a message box is to a screen reader: an alert, named
// with its title, whose description is the message.
QAccessibleInterface *NoticeAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String(ReportNotice::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

void InstallNoticeAccessibility()
{
    static const bool installed = (QAccessible::installFactory(NoticeAccessibility), true);
    (void)installed;
}

} // namespace

ReportNotice::ReportNotice(const QString &message, QWidget *parent)
    : QFrame(parent), text_(new QLabel(this))
{
    InstallNoticeAccessibility();
    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);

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
    setAccessibleDescription(message);
    // A wrapped message needs the height of all its lines at the width the
    // layout asks for, in a window of its own as inside another.
    QSize size = sizeHint();
    if (layout()->hasHeightForWidth())
        size.setHeight(layout()->totalHeightForWidth(size.width()));
    resize(size);
    if (centred_)
        Centre();
}

void ReportNotice::KeepCentredInParent()
{
    centred_ = true;
    parentWidget()->installEventFilter(this);
    Centre();
}

void ReportNotice::Centre()
{
    move(parentWidget()->rect().center() - rect().center());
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

void ReportNotice::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
