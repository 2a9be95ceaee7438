#include "toolkit/NotificationRole.h"

#include "toolkit/Announcer.h"
#include "toolkit/ReportNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

QAccessibleInterface *NotificationAccessibility(const QString &className, QObject *object)
{
    if (object->isWidgetType() && IsNotification(className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallToolkitAccessibility()
{
    QAccessible::installFactory(NotificationAccessibility);
}
