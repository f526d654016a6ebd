// SPDX-License-Identifier: GPL-3.0-or-later

// Page "General" (dialog 315) of the options sheet.
#pragma once

#include "gui/preferences/PreferencesPage.h"
#include "models/GeneralModel.h"
#include "models/LanguageModel.h"

// Declares a sheet page that fills its controls at construction and reads them back in Apply.
class QCheckBox;
class QComboBox;
class SettingsStore;

class GeneralPage : public PreferencesPage {
    Q_OBJECT
  public:
    GeneralPage(Preferences& prefs, SettingsStore& store, QWidget* mainWindow,
                QWidget* parent = nullptr);
    void Apply() override;

  private:
    QLayout* BuildLanguageRow(QWidget* group);

    // This and the store are kept by reference and used again in Apply, so both must outlive the
    // page.
    Preferences& prefs_;
    SettingsStore& store_;
    // May be null.
    QWidget* mainWindow_;
    QCheckBox* onTop_;
    QCheckBox* rememberLast_;
    QCheckBox* showAbbreviation_;
    LanguageModel language_;
    QComboBox* languages_;
};
