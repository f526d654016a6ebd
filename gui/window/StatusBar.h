// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar: one text pane showing the status-bar text; a left-button
// release on it is reported, for the currency update. While the rates
// download, a busy bar, the download's progress and a Cancel button show at
// its right.
#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;
class QPushButton;

class StatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit StatusBar(QWidget* parent = nullptr);
    QLabel* Pane() const { return pane_; }
    QWidget* PaneArea() const { return holder_; }
    void SetPaneText(const QString& text);
    // Shows the pane's text as a warning (in the looks' warning colour).
    void SetWarning(bool warning);
    bool Warning() const { return warning_; }

    void ShowDownload(bool running);
    void SetDownloadProgress(const QString& text);
    QPushButton* CancelButton() const { return cancel_; }

    static constexpr const char* kCancelButtonName = "CancelDownload";

  signals:
    void leftButtonReleased();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* pane_;
    // The part of the bar reserved for the pane; the pane is as wide as its text.
    QWidget* holder_ = nullptr;
    QLabel* progressText_;
    QProgressBar* busy_;
    QPushButton* cancel_;
    bool warning_ = false;
    bool downloadShown_ = false;
};
