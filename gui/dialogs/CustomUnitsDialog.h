// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog 320, "Add / Remove Units".
#pragma once

#include <optional>

#include <QDialog>

#include "models/CustomUnitsModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CustomUnitsDialog : public QDialog {
    Q_OBJECT
  public:
    CustomUnitsDialog(Session& session, QWidget* parent = nullptr);

    // CatalogResult of the last add or remove (0 before any) and the category
    // it took effect in; the opener reads both after the dialog closes.
    std::optional<CatalogResult> LastResult() const { return model_.LastResult(); }
    QString ResultCategory() const { return QString::fromStdString(model_.ResultCategory()); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnCategoryChange();
    void OnSourceChange();
    void RefreshPreview();
    void OnAdd();
    void OnRemove();

    CustomUnitsModel model_;
    QComboBox* categories_;
    QLineEdit* name_;
    QComboBox* sources_;
    QLineEdit* coefficient_;
    QCheckBox* invert_;
    QPushButton* remove_;
    QPlainTextEdit* preview_;
    QLabel* statusLine_;
};
