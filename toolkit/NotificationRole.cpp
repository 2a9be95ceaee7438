#include "toolkit/NotificationRole.h"

#include "toolkit/Announcer.h"
#include "toolkit/LineEditAccessible.h"
#include "toolkit/MemoAccessible.h"
#include "toolkit/ReportNotice.h"
#include "toolkit/ScreenPixels.h"
#include "toolkit/TEdit.h"
#include "toolkit/TForm.h"
#include "toolkit/TMemo.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFrame>
#include <QString>
#include <QWidget>

namespace {

// A form as a screen reader finds it: a frame, whose box is in the screen's
// pixels as the boxes of the text controls within it are, so that a place
// asked for within the window (as Orca 48 and later ask) is the same
// distance from the window's corner as on the screen.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}

    QRect rect() const override { return ToScreenPixels(QAccessibleWidget::rect(), widget()); }
};

bool IsNotification(const QString &className)
{
    for (const QMetaObject *notice :
         {&AnnouncementNotice::staticMetaObject, &ReportNotice::staticMetaObject})
        if (className == QLatin1String(notice->className()))
            return true;
    return false;
}

QAccessibleInterface *ToolkitAccessibility(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (IsNotification(className))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(TEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<TEdit *>(object));
    if (className == QLatin1String(TMemo::staticMetaObject.className()))
        return new MemoAccessible(static_cast<TMemo *>(object));
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new FrameAccessible(widget);
    // A plain frame is how a form draws a group box around the controls it
    // groups, which a screen reader names as the focus enters it; Qt's own
    // factory would make it a border.
    if (className == QLatin1String(QFrame::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void InstallToolkitAccessibility()
{
    QAccessible::installFactory(ToolkitAccessibility);
}
