// SPDX-License-Identifier: GPL-3.0-or-later

// The Search Units pane: a text field over the list of every unit of every
// category, narrowed with each keystroke; a double-click or Enter shows the
// unit, and Up/Down in the field walk the results.
#pragma once

#include <QAbstractListModel>
#include <QDockWidget>
#include <QWidget>

#include "models/UnitSearch.h"

class WindowSession;
class QLineEdit;
class QListView;

// The rows of a UnitSearch for a list view: no item per row, and the view is
// handed the rows found kBatch at a time, more as it scrolls to the end of
// them (fetchMore). A list view lays out every row it is given, with a call
// to the model for each, at every change: with 100,000 custom units that was
// most of a keystroke's time in the search field.
class SearchRowsModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // More than the built-in catalogue's rows, so only large custom
    // catalogues are handed over in parts.
    static constexpr int kBatch = 4096;

    explicit SearchRowsModel(const UnitSearch& search, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The search's rows changed (filtered or built again).
    void Reset();
    // Hands the view at least rows rows (as many as there are, if fewer).
    void HandOver(int rows);

  private:
    int Found() const;

    const UnitSearch& search_;
    int handedOver_ = 0;
};

// An always-open combo box: the edit field and its list.
class SearchUnitsWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SearchUnitsWidget(WindowSession& doc, QWidget* parent = nullptr);

    // The catalogue changed: the rows are built again now if the pane is
    // shown, else when it is first shown or first typed in (with 100,000
    // custom units the rows cost the start time and memory it need not pay
    // while the pane sits behind another tab).
    void Build();
    // A start shows the pane: its rows wait for the window's first paint
    // (ReleaseBuild), or for the first key in the field if that comes
    // sooner. Until then the list is empty.
    void HoldBuild() { held_ = true; }
    void ReleaseBuild();
    void Filter(const QString& typed);
    void Pick(int row);

    QLineEdit* Edit() const { return edit_; }
    QListView* List() const { return list_; }
    const UnitSearch& Model() const { return search_; }
    // The rows found (the view may have been handed fewer so far).
    int RowCount() const;
    QString RowText(int row) const;
    const SearchRowsModel& Rows() const { return rows_; }
    int CurrentRow() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ShowRow(int row);
    void BuildIfStale();

    WindowSession& session_;
    UnitSearch search_;
    SearchRowsModel rows_;
    QLineEdit* edit_;
    QListView* list_;
    bool stale_ = true;
    bool held_ = false;
};

class SearchUnitsPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit SearchUnitsPane(WindowSession& doc, QWidget* parent = nullptr);
    SearchUnitsWidget* Search() const { return search_; }

  private:
    SearchUnitsWidget* search_;
};
