#pragma once

#include "ui_Unit1.h"

#include "ui/HeardConversation.h"
#include "ui/StatusRefresh.h"

#include "toolkit/TForm.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <chrono>

// The form's controls of one item of the catalogue.
struct ItemControls {
    TEdit *PriceField = nullptr;
    TImage *Picture = nullptr;
    TLabel *SoldCaption = nullptr;
};

// The game's one window, built from its design. Its handlers gather their
// inputs from the controls, run one step of the shop or the speak action,
// and put the results into the controls.
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    // How often a customer may come: the interval of Timer2, the game's
    // clock.
    static constexpr std::chrono::milliseconds VisitInterval{1000};

    explicit TForm1(QWidget *owner = nullptr);

    void Button1Click(QObject *Sender);
    void Timer2Timer(QObject *Sender);
    void Timer1Timer(QObject *Sender);

    // A customer's visit, with the rand() sequence as it stands, and the
    // refresh right after it, which runs even when the visit fails part way:
    // Timer2Timer's step once it has re-seeded.
    void CustomerVisit();

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // Each item's controls, by item index.
    std::array<ItemControls, ItemCount> Items;

    // The conversation as a screen reader has heard it.
    const HeardConversation &Heard() const { return heard_; }

private:
    // Builds the controls from the design, lists those of each item, and
    // names those that the refresh reads and writes.
    StatusRefresh::Controls SetUpDesign();
    // Timer1Timer, as its own tick runs it: an error is reported and goes
    // no further.
    void RefreshStatusNow();

    StatusRefresh statusRefresh_;
    HeardConversation heard_{*this};
};

// The main window, once the application object has created it, and empty
// again once it is gone.
extern QPointer<TForm1> Form1;

// The unit's start-up step, before any window exists, and its finalisation
// at the end of the program: they set and release the catalogue's names.
void Unit1Initialization();
void Unit1Finalization();
