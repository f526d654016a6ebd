// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog 100, "About Zentrik Converter".
#pragma once

#include <QDialog>

#include "gui/looks/Picture.h"

// A fixed-size dialog whose eventFilter opens a web page on a left-button release over the link or
// the picture area, while paintEvent draws the logo on the dialog itself.
class QLabel;
class QPlainTextEdit;
class SettingsStore;

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(const SettingsStore& store, QWidget* parent = nullptr);

    const Picture& Logo() const { return logo_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Held by reference and read again at each such click, so the store must outlive the dialog.
    const SettingsStore& store_;
    Picture logo_;
    QWidget* pictureArea_;
    QLabel* link_;
    QPlainTextEdit* notice_;
};
