// The status bar: one text pane showing the status-bar text; a left-button
// release on it is reported, for the currency update.
#pragma once

#include <QStatusBar>

class QLabel;

class StatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit StatusBar(QWidget* parent = nullptr);
    QLabel* Pane() const { return pane_; }
    void SetPaneText(const QString& text);

  signals:
    void leftButtonReleased();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* pane_;
};
