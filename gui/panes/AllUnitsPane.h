// The All Units pane: the typed input in every unit of the current category,
// one row per unit in the unit lists' order. A row's value can be copied;
// a double-click makes its unit the output unit.
#pragma once

#include <QDockWidget>

#include "models/AllUnitsRows.h"

class WindowSession;
class ConversionForm;
class QListWidget;

class AllUnitsPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit AllUnitsPane(WindowSession& doc, QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    const AllUnitsRows& Model() const { return rows_; }
    // Follows the form after each of its changes.
    void Refill(const ConversionForm& form);
    // The value of the current row to the clipboard (nothing without one).
    void CopyRow();

  signals:
    // Row `row` of the pane, the same row of the output list, was double-clicked.
    void outputRowPicked(int row);

  private:
    WindowSession& session_;
    AllUnitsRows rows_;
    QListWidget* list_;
};
