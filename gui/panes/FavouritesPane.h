// SPDX-License-Identifier: GPL-3.0-or-later

// The Favourites pane: the starred unit pairs in the user's order. A
// double-click or Enter brings a pair into the form, a drag reorders, Delete
// removes; a pair that is no longer there is greyed and says so.
#pragma once

#include <QDockWidget>

#include "models/Favourites.h"

class WindowSession;
class QListWidget;

class FavouritesPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit FavouritesPane(WindowSession& doc, QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    const Favourites& Model() const { return favourites_; }

    // Stars the form's current pair, or unstars it when it is starred.
    void ToggleCurrent();
    // Stars the pair of a History row ("category: input >> output").
    void AddHistoryEntry(const std::string& entry);
    // Fills the list now when it can be seen, else when it is next shown.
    void Refill();
    void PickRow(int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillRows();

    WindowSession& session_;
    Favourites& favourites_;  // the session's
    QListWidget* list_;
    bool rowsDue_ = false;  // a refill was asked for while out of sight
};
