// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM as an orderly close: the signal handler only writes a byte to a
// pipe; the event loop reads it and asks the main window to close, which
// stores the history as a close from the window would.
#pragma once

#include <QObject>

class QSocketNotifier;

class TermSignalNotifier : public QObject {
    Q_OBJECT
  public:
    explicit TermSignalNotifier(QObject* parent = nullptr);
    ~TermSignalNotifier() override;

  signals:
    void terminateRequested();

  private:
    void Drain();
    QSocketNotifier* notifier_ = nullptr;
};
