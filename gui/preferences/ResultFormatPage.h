// SPDX-License-Identifier: GPL-3.0-or-later

// Page "Result Format" (dialog 317) of the options sheet.
#pragma once

#include "gui/preferences/PreferencesPage.h"
#include "models/ResultFormatModel.h"

// A preferences page that holds its own format model, built beside references to the shared
// preferences and settings store, and overrides Apply().
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

class ResultFormatPage : public PreferencesPage {
    Q_OBJECT
  public:
    ResultFormatPage(Preferences& prefs, SettingsStore& store, QWidget* parent = nullptr);
    void Apply() override;

  private:
    void UpdatePreview();

    // Held by reference: both objects must outlive the page.
    Preferences& prefs_;
    SettingsStore& store_;
    ResultFormatModel model_;
    QButtonGroup* formats_;
    QComboBox* precision_;
    QLabel* preview_;
    QCheckBox* decimalComma_;
};
