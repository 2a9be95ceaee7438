/*
 * Shows error reports as notices, one tracked per report id, and blocks on a message box for the
 * modal kind. Open asks for the owner, builds the notice and files it under its id, where Update
 * and Close look it up. A notice leaves the map either through Close, which tells nobody, or
 * through the player's dismissal, which is passed on through Dismissed.
 */
#include "toolkit/ReportWindows.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

void ShowAsWindow(ReportNotice *notice)
{
    // It shows without being activated, but takes the focus when the player
    // switches to it, so that it can be dismissed from the keyboard.
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    // Centring needs a parent to measure against; without an owner the window stands where the
    // desktop puts it.
    if (notice->parentWidget() != nullptr)
        notice->KeepCentredOnOwner();
    notice->show();
}

void ShowInside(ReportNotice *notice)
{
    notice->KeepCentredOnOwner();
    notice->raise();
    notice->show();
}

} // namespace

ReportWindows::Presentation ReportWindows::ForPlatform(const QString &platformName)
{
    // Matched by prefix, so that "wayland-egl" counts as well as "wayland", while "xcb" gets a
    // window of its own.
    return platformName.startsWith(QLatin1String("wayland")) ? Presentation::InsideOwner
                                                             : Presentation::OwnWindow;
}

ReportWindows::ReportWindows(std::function<QWidget *()> owner, Presentation presentation)
    : owner_(std::move(owner)), presentation_(presentation)
{}

ReportWindows::~ReportWindows()
{
    // An owner destroyed earlier has taken its notices with it; their pointers are then null, and
    // deleting null does nothing.
    for (const auto &[id, notice] : notices_)
        delete notice.data();
}

void ReportWindows::ShowModal(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
    // Left to itself, the box would render a message that looks like HTML as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ReportWindows::Open(ReportId id, const QString &message)
{
    QWidget *owner = owner_();
    // With no owner to draw inside, the notice becomes a window on every platform.
    const bool inside = presentation_ == Presentation::InsideOwner && owner != nullptr;
    // A tool window of the owner stays above it and goes with it.
    auto *notice = new ReportNotice(message, owner, inside ? Qt::Widget : Qt::Tool);
    notices_[id] = notice;
    QObject::connect(notice, &ReportNotice::Dismissed, &connections_,
                     [this, id] { PlayerDismissed(id); });
    if (inside)
        ShowInside(notice);
    else
        ShowAsWindow(notice);
}

void ReportWindows::Update(ReportId id, const QString &message)
{
    const auto found = notices_.find(id);
    if (found != notices_.end() && !found->second.isNull())
        found->second->SetMessage(message);
}

void ReportWindows::Close(ReportId id)
{
    const auto found = notices_.find(id);
    if (found == notices_.end())
        return;
    const QPointer<ReportNotice> notice = found->second;
    notices_.erase(found);
    if (notice)
        notice->GiveBackFocus();
    delete notice.data();
}

void ReportWindows::PlayerDismissed(ReportId id)
{
    const auto found = notices_.find(id);
    if (found == notices_.end())
        return;
    // Told from inside the notice's own event; it goes once that is over.
    const QPointer<ReportNotice> notice = found->second;
    // Forgotten before Dismissed is called, so a handler may close or reopen the same id without
    // meeting the outgoing notice.
    notices_.erase(found);
    if (notice) {
        notice->GiveBackFocus();
        notice->hide();
        notice->deleteLater();
    }
    if (Dismissed)
        Dismissed(id);
}
