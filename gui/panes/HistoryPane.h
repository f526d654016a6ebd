// SPDX-License-Identifier: GPL-3.0-or-later

// The History pane: the 25 history rows, newest first; a double-click or
// Enter brings the pair back into the form.
#pragma once

#include <QDockWidget>

class WindowSession;
class QListWidget;

class HistoryPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit HistoryPane(WindowSession& doc, QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    // Shows the history's rows; while the pane cannot be seen (closed, or
    // behind another pane's tab) only notes that they are due when it is.
    void Refill();
    void PickRow(int row);

  signals:
    // "Add to Favourites" from a row's context menu, with the row's text.
    void favouriteRequested(const QString& entry);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillRows();

    WindowSession& session_;
    QListWidget* list_;
    bool rowsDue_ = true;
};
