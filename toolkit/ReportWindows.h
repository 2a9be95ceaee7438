#pragma once

#include "toolkit/ReportNotice.h"
#include "toolkit/ReportPresenter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <unordered_map>

// Error reports as the player sees them: a message box at start-up, and
// while the game runs notices that never take the keyboard focus, so typing
// in a field goes on while one is open.
class ReportWindows : public ReportPresenter {
public:
    enum class Presentation {
        // A small window over the owner, shown without being activated.
        OwnWindow,
        // A notice drawn inside the owner's window, for platforms whose
        // compositor decides by itself which new window gets the keys.
        InsideOwner,
    };

    // The presentation that keeps the keys in the field on the platform
    // that Qt runs on.
    static Presentation ForPlatform(const QString &platformName);

    // The owner is asked, at each opening, for the window to stand over.
    ReportWindows(std::function<QWidget *()> owner, Presentation presentation);
    ~ReportWindows() override;

    void ShowModal(const QString &message) override;
    void Open(ReportId id, const QString &message) override;
    void Update(ReportId id, const QString &message) override;
    void Close(ReportId id) override;

private:
    void PlayerDismissed(ReportId id);

    std::function<QWidget *()> owner_;
    Presentation presentation_;
    std::unordered_map<ReportId, QPointer<ReportNotice>> notices_;
    // The context of the notices' connections, which end with this object.
    QObject connections_;
};
