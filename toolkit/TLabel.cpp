/*
 * Keeps a plain-text label the size of its text. The caption setters resize it directly, while
 * other size changes are noticed through a filter on the parent, which therefore has to move along
 * whenever the label changes parents.
 */
#include "toolkit/TLabel.h"

#include "toolkit/ReadableText.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent) : WithDesignProperties(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeepTextReadable(*this);
    WatchParent(true);
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}

void TLabel::SetCaptionUtf8(std::string_view caption)
{
    setCaption(QString::fromUtf8(caption));
}

// The layout system's word that a child's size may change goes to the
// parent: posted while the parent is shown, once for any number of changes.
void TLabel::WatchParent(bool watch)
{
    if (parentWidget() == nullptr)
        return;
    if (watch)
        parentWidget()->installEventFilter(this);
    else
        parentWidget()->removeEventFilter(this);
}

bool TLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::LayoutRequest)
        adjustSize();
    return WithDesignProperties::eventFilter(watched, event);
}

bool TLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentAboutToChange:
        // parentWidget() is still the old parent here, so the filter comes off that one;
        // ParentChange arrives with the new one in place.
        WatchParent(false);
        break;
    case QEvent::ParentChange:
        WatchParent(true);
        break;
    case QEvent::Show:
        adjustSize();
        break;
    default:
        break;
    }
    return WithDesignProperties::event(event);
}

void TLabel::changeEvent(QEvent *event)
{
    // The base goes first, so that QLabel has taken up the new font before its size is measured.
    WithDesignProperties::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
