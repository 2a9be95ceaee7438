#include "toolkit/NotificationRole.h"

#include "toolkit/Announcer.h"
#include "toolkit/LineEditAccessible.h"
#include "toolkit/MemoAccessible.h"
#include "toolkit/ReportNotice.h"
#include "toolkit/TEdit.h"
#include "toolkit/TMemo.h"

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

QAccessibleInterface *ToolkitAccessibility(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (IsNotification(className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String(TEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<TEdit *>(object));
    if (className == QLatin1String(TMemo::staticMetaObject.className()))
        return new MemoAccessible(static_cast<TMemo *>(object));
    return nullptr;
}

} // namespace

void InstallToolkitAccessibility()
{
    QAccessible::installFactory(ToolkitAccessibility);
}
