#include "toolkit/NotificationRole.h"

#include "toolkit/Announcer.h"
#include "toolkit/LineEditAccessible.h"
#include "toolkit/ReportNotice.h"
#include "toolkit/TEdit.h"
#include "toolkit/TForm.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

namespace {

// The application as a screen reader names it: by the title its windows
// carry (the program's name where it has none) rather than by the program's.
class DisplayNamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QGuiApplication::applicationDisplayName()
                                      : QAccessibleApplication::text(t);
    }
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
    if (object == QGuiApplication::instance())
        return new DisplayNamedApplication;
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (IsNotification(className))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(TEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<TEdit *>(object));
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallToolkitAccessibility()
{
    QAccessible::installFactory(ToolkitAccessibility);
}
