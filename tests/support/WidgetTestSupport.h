// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Fails the running test instead of hanging when a modal dialog that the test
// did not expect appears: checked every 200 ms, a modal widget still open at
// two checks in a row is reported and closed.
class ModalDialogGuard : public QObject {
    Q_OBJECT
  public:
    ModalDialogGuard();
    ~ModalDialogGuard() override;
    int Count() const { return count_; }

  private:
    void Check();
    QTimer timer_;
    int count_ = 0;
    // The modal dialog open at the last check: a test's own answerer gets
    // until the next check to take it, however late a loaded machine runs
    // the timers.
    QPointer<QWidget> seen_;
};

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

// Answers every modal message box that appears while it lives, with the given
// button where the box has it and OK otherwise, and keeps what each one said.
class MessageBoxRecorder : public QObject {
    Q_OBJECT
  public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    explicit MessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok);
    const std::vector<Seen>& Boxes() const { return seen_; }

  private:
    void Check();
    QTimer timer_;
    QMessageBox::StandardButton answer_;
    std::vector<Seen> seen_;
};

// Runs action on the modal dialog of class className once it is open, so a
// test can drive a dialog shown with exec(); warns if none opens in 5 s.
void WhenModalOpens(const char* className, std::function<void(QWidget*)> action);
