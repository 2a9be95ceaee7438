#include "toolkit/NotificationRole.h"

#include "toolkit/LineEditAccessible.h"
#include "toolkit/TEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
#include <QString>
#include <QWidget>

namespace {

QSet<QString> &NotificationClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface *ToolkitAccessibility(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (NotificationClasses().contains(className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String(TEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<TEdit *>(object));
    return nullptr;
}

} // namespace

void InstallToolkitAccessibility()
{
    static const bool installed = (QAccessible::installFactory(ToolkitAccessibility), true);
    (void)installed;
}

void PresentAsNotification(const QMetaObject &widgetClass)
{
    InstallToolkitAccessibility();
    NotificationClasses().insert(QString::fromLatin1(widgetClass.className()));
}
