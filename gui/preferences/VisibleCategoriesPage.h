// SPDX-License-Identifier: GPL-3.0-or-later

// Page "Visible Categories" (dialog 316) of the options sheet.
#pragma once

#include "gui/preferences/PreferencesPage.h"
#include "models/VisibleCategoriesModel.h"

// A preferences page that edits category visibility in a model of its own until Apply() is called.
class QCheckBox;
class QListWidget;

class VisibleCategoriesPage : public PreferencesPage {
    Q_OBJECT
  public:
    explicit VisibleCategoriesPage(UnitCatalog& catalog, QWidget* parent = nullptr);
    void Apply() override;
    bool Changed() const { return model_.Changed(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whole columns the list's minimum width has room for.
    static constexpr int kShownColumns = 3;
    void FitColumns();
    void OnDisplayAll(bool on);

    // Kept for Apply(), so it must outlive the page.
    UnitCatalog& catalog_;
    VisibleCategoriesModel model_;
    QListWidget* list_;
    QCheckBox* displayAll_;
};
