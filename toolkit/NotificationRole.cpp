#include "toolkit/NotificationRole.h"

#include "toolkit/Announcer.h"
#include "toolkit/LineEditAccessible.h"
#include "toolkit/ReportNotice.h"
#include "toolkit/TEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QString>
#include <QWidget>

namespace {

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
    if (IsNotification(className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String(TEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<TEdit *>(object));
    // A plain frame is how a form draws a group box around the controls it
    // groups, which a screen reader names as the focus enters it; Qt's own
    // factory would make it a border.
    if (className == QLatin1String(QFrame::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void InstallToolkitAccessibility()
{
    QAccessible::installFactory(ToolkitAccessibility);
}
