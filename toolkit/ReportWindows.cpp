#include "toolkit/ReportWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const char *const MessageLabelName = "message";

QWidget *CreateReportWindow(QWidget *owner, const QString &message)
{
    // A tool window of the owner stays above it and goes with it; it shows
    // without being activated and refuses the focus, so the field that the
    // player is typing in keeps it.
    auto *window = new QWidget(owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFocusPolicy(Qt::NoFocus);

    auto *text = new QLabel(message, window);
    text->setObjectName(MessageLabelName);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumWidth(240);

    auto *dismiss = new QPushButton(QStringLiteral("확인"), window);
    dismiss->setFocusPolicy(Qt::NoFocus);
    dismiss->setAutoDefault(false);
    QObject::connect(dismiss, &QPushButton::clicked, window, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dismiss);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addLayout(buttons);
    return window;
}

} // namespace

ReportWindows::ReportWindows(std::function<QWidget *()> owner) : owner_(std::move(owner)) {}

ReportWindows::~ReportWindows()
{
    // Emptied first, so the windows' destruction is not taken for dismissals.
    const auto windows = std::move(windows_);
    windows_.clear();
    for (const auto &[id, window] : windows)
        delete window.data();
}

void ReportWindows::ShowModal(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QString(), message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ReportWindows::Open(ReportId id, const QString &message)
{
    QWidget *owner = owner_();
    QWidget *window = CreateReportWindow(owner, message);
    windows_[id] = window;
    // Closed by the player's hand rather than by Close(): the episode is
    // told, so that the report stays away until the failure has ended.
    QObject::connect(window, &QObject::destroyed, [this, id] {
        if (windows_.erase(id) != 0 && Dismissed)
            Dismissed(id);
    });
    window->adjustSize();
    if (owner != nullptr) {
        const QRect area = owner->frameGeometry();
        window->move(area.center() - window->rect().center());
    }
    window->show();
}

void ReportWindows::Update(ReportId id, const QString &message)
{
    const auto found = windows_.find(id);
    if (found == windows_.end() || found->second.isNull())
        return;
    found->second->findChild<QLabel *>(MessageLabelName)->setText(message);
}

void ReportWindows::Close(ReportId id)
{
    const auto found = windows_.find(id);
    if (found == windows_.end())
        return;
    QPointer<QWidget> window = found->second;
    windows_.erase(found);
    delete window.data();
}
