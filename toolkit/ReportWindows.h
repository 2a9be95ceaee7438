#pragma once

#include "toolkit/ReportPresenter.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <unordered_map>

// Error reports as the player sees them: a message box at start-up, and while
// the game runs small windows beside the main form that never take the
// keyboard focus, so typing in a field goes on while one is open.
class ReportWindows : public ReportPresenter {
public:
    // The owner is asked, at each opening, for the window to stand over.
    explicit ReportWindows(std::function<QWidget *()> owner);
    ~ReportWindows() override;

    void ShowModal(const QString &message) override;
    void Open(ReportId id, const QString &message) override;
    void Update(ReportId id, const QString &message) override;
    void Close(ReportId id) override;

private:
    std::function<QWidget *()> owner_;
    std::unordered_map<ReportId, QPointer<QWidget>> windows_;
};
