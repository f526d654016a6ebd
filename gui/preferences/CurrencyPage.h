// SPDX-License-Identifier: GPL-3.0-or-later

// Page "Currency" (dialog 318) of the options sheet.
#pragma once

#include "gui/preferences/PreferencesPage.h"
#include "models/CurrencyPageModel.h"

#include <QPointer>

class QButtonGroup;
class QLabel;
class QPushButton;
class QSlider;
class RatesDownloader;

class CurrencyPage : public PreferencesPage {
    Q_OBJECT
  public:
    // Update Now downloads through rates, the windows' one download path;
    // without it, Update Now is disabled.
    CurrencyPage(Preferences& prefs, SettingsStore& store, RatesDownloader* rates,
                 QWidget* parent = nullptr);
    void Apply() override;
    void CancelWork() override;

    static constexpr const char* kCancelButtonName = "CancelUpdate";

  private:
    void OnUpdateNow();
    void OnUpdateEnded(CatalogResult result);

    Preferences& prefs_;
    SettingsStore& store_;
    RatesDownloader* rates_;
    CurrencyPageModel model_;
    QButtonGroup* options_;
    QPushButton* updateNow_;
    QPushButton* cancel_;
    QLabel* status_;
    QLabel* timeoutText_;
    QSlider* timeout_;
    bool waiting_ = false;           // Update Now awaits the download's end
    QPointer<QWidget> focusBefore_;  // gets the focus back when the download ends
};
