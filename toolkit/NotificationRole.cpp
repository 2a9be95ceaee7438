/*
 * Registered class names sit in one shared set, which the accessibility factory looks up whenever
 * Qt asks it for a widget's interface.
 */
#include "toolkit/NotificationRole.h"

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

QAccessibleInterface *NotificationAccessibility(const QString &className, QObject *object)
{
    if (object->isWidgetType() && NotificationClasses().contains(className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    // Null hands the question on to the factories installed earlier, so other classes keep their
    // usual interface.
    return nullptr;
}

} // namespace

void PresentAsNotification(const QMetaObject &widgetClass)
{
    static const bool installed = (QAccessible::installFactory(NotificationAccessibility), true);
    (void)installed;
    NotificationClasses().insert(QString::fromLatin1(widgetClass.className()));
}
