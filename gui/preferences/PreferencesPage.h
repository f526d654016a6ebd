// SPDX-License-Identifier: GPL-3.0-or-later

// A page of the options sheet. Pages and the sheet meet only here: the
// sheet holds pages, and a page knows nothing of the sheet.
#pragma once

#include <QWidget>

class PreferencesPage : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    virtual void Apply() = 0;
    // Esc while the page is busy: stops its long task (which then reports
    // its end through busyChanged).
    virtual void CancelWork() {}

  signals:
    // A page runs a long task while the sheet stays open; the sheet then
    // refuses to close, and Esc cancels the task instead.
    void busyChanged(bool busy);
};
