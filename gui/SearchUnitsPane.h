// The Search Units pane: a text field over the list of every unit of every
// category, narrowed with each keystroke; a double-click or Enter shows the
// unit, and Up/Down in the field walk the results.
#pragma once

#include <QDockWidget>
#include <QWidget>

#include "models/UnitSearch.h"

class AppContext;
class QLineEdit;
class QListWidget;

// An always-open combo box: the edit field and its list.
class SearchUnitsWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SearchUnitsWidget(AppContext& doc, QWidget* parent = nullptr);

    void Build();
    void Filter(const QString& typed);
    void Pick(int row);

    QLineEdit* Edit() const { return edit_; }
    QListWidget* List() const { return list_; }
    const UnitSearch& Model() const { return search_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowRows();

    AppContext& doc_;
    UnitSearch search_;
    QLineEdit* edit_;
    QListWidget* list_;
};

class SearchUnitsPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit SearchUnitsPane(AppContext& doc, QWidget* parent = nullptr);
    SearchUnitsWidget* Search() const { return search_; }

  signals:
    void closedByUser();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    SearchUnitsWidget* search_;
};
