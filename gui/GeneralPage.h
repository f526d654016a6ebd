// Page "General" (dialog 315) of the options sheet.
#pragma once

#include "gui/PreferencesDialog.h"
#include "models/GeneralModel.h"

class QCheckBox;
class SettingsStore;

class CGeneral : public COptionsPage {
    Q_OBJECT
  public:
    CGeneral(Preferences& prefs, SettingsStore& store, QWidget* mainWindow,
             QWidget* parent = nullptr);
    void OnOK() override;

  private:
    Preferences& prefs_;
    SettingsStore& store_;
    QWidget* mainWindow_;
    QCheckBox* onTop_;
    QCheckBox* rememberLast_;
    QCheckBox* showAbbreviation_;
};
