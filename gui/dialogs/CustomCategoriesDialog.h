// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog 321, "Add / Remove Categories".
#pragma once

#include <optional>

#include <QDialog>

#include "models/CustomCategoriesModel.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CustomCategoriesDialog : public QDialog {
    Q_OBJECT
  public:
    CustomCategoriesDialog(UnitCatalog& catalog, QWidget* parent = nullptr);

    // CatalogResult of the last add or remove, 0 before any; the opener
    // reads it after the dialog closes.
    std::optional<CatalogResult> LastResult() const { return model_.LastResult(); }

  private:
    void OnAdd();
    void OnRemove();
    void Finish(const DialogMessage& message);

    CustomCategoriesModel model_;
    QLineEdit* name_;
    QComboBox* categories_;
    QLabel* statusLine_;
};
