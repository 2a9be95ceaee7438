#pragma once

#include <QFrame>

class QLabel;

// One error report: the message and a 확인 button. It is an alert to a
// screen reader, named with the application's title, and whether it stands
// as a window of its own or inside its owner's window is left to whoever
// shows it. Its own keys are Return, Enter and Escape, which dismiss it
// once the player has moved the focus to it; it never takes the focus.
class ReportNotice : public QFrame {
    Q_OBJECT

public:
    explicit ReportNotice(const QString &message, QWidget *parent = nullptr);

    QString Message() const;
    // Changes the message; the notice takes the size the new text needs.
    void SetMessage(const QString &message);

    // For a notice inside another window: it stands in the middle of its
    // parent, there and then and whenever either changes size.
    void KeepCentredInParent();

signals:
    // The player dismissed the notice: with 확인, from the keyboard, or by
    // closing its window.
    void Dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Centre();

    QLabel *text_;
    bool centred_ = false;
};
