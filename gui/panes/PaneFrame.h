// SPDX-License-Identifier: GPL-3.0-or-later

// The inside of a dockable pane: one control filling the pane less the focus
// ring's width on each side, with a one-pixel frame in the button-shadow
// colour around it, and the focus ring instead while the focus is inside.
#pragma once

#include <QWidget>

class PaneFrame : public QWidget {
    Q_OBJECT
  public:
    PaneFrame(QWidget* inner, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool Holds(const QWidget* widget) const;

    QWidget* inner_;
};

class QEvent;
class QAbstractItemView;

// A row cut off by the pane's width shows its whole text as a tooltip.
void TipTruncatedRows(QAbstractItemView* list);

// Wide enough for the panes' tab titles to be read whole.
int PaneMinimumWidth(const QWidget& pane);

// Whether some of a pane can be seen. A docked pane behind another pane's tab
// stays "visible" to Qt, only moved out of the window.
bool PaneSeen(const QWidget& pane);

// Enter or Return without modifiers (the keypad's counts): picks a pane's row.
bool IsPickKey(const QEvent* event);
