// Page "Visible Categories" (dialog 316) of the options sheet.
#pragma once

#include "gui/PreferencesDialog.h"
#include "models/VisibleCategoriesModel.h"

class QCheckBox;
class QListWidget;

class CVisible : public COptionsPage {
    Q_OBJECT
  public:
    explicit CVisible(CUnitCatalog& catalog, QWidget* parent = nullptr);
    void OnOK() override;
    bool Changed() const { return model_.Changed(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnDisplayAll(bool on);

    CUnitCatalog& catalog_;
    VisibleModel model_;
    QListWidget* list_;
    QCheckBox* displayAll_;
};
