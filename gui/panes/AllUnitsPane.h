// SPDX-License-Identifier: GPL-3.0-or-later

// The All Units pane: the typed input in every unit of the current category,
// one row per unit in the unit lists' order, as a table of the unit and its
// value, the values lined up on their decimal points. A row's value can be
// copied; a double-click makes its unit the output unit.
#pragma once

#include <QDockWidget>

#include "models/AllUnitsRows.h"

class WindowSession;
class ConversionForm;
class QTableWidget;
class ValueColumnDelegate;

class AllUnitsPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit AllUnitsPane(WindowSession& doc, QWidget* parent = nullptr);

    // Column 0 the unit ("name [abbreviation]"), column 1 its value.
    QTableWidget* List() const { return list_; }
    const AllUnitsRows& Model() const { return rows_; }
    // Follows the form after each of its changes.
    void Refill(const ConversionForm& form);
    // The value of the current row to the clipboard (nothing without one).
    void CopyRow();

    static constexpr int kUnitColumn = 0;
    static constexpr int kValueColumn = 1;

  signals:
    // Row `row` of the pane, the same row of the output list, was double-clicked.
    void outputRowPicked(int row);

  private:
    void FitValueColumn();

    WindowSession& session_;
    AllUnitsRows rows_;
    QTableWidget* list_;
    ValueColumnDelegate* values_;
};
