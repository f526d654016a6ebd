// Page "Currency" (dialog 318) of the options sheet.
#pragma once

#include "gui/PreferencesDialog.h"
#include "models/CurrencyPageModel.h"

class CurrencyUpdater;
class QButtonGroup;
class QLabel;
class QPushButton;
class QSlider;

class CurrencyPage : public PreferencesPage {
    Q_OBJECT
  public:
    // update runs the download; without one, Update Now is disabled.
    CurrencyPage(Preferences& prefs, SettingsStore& store, CurrencyUpdateFn update,
                 QWidget* parent = nullptr);
    void OnOK() override;

    static constexpr const char* kCancelButtonName = "CancelUpdate";

  private:
    void OnUpdateNow();

    Preferences& prefs_;
    SettingsStore& store_;
    CurrencyUpdateFn update_;
    CurrencyPageModel model_;
    QButtonGroup* options_;
    QPushButton* updateNow_;
    QPushButton* cancel_;
    QLabel* status_;
    QLabel* timeoutText_;
    QSlider* timeout_;
    bool cancelled_ = false;
};

// Update Now over the program's updater: the download asks the page's
// keep-going function, between its reads, whether to go on.
CurrencyUpdateFn CurrencyUpdateWith(CurrencyUpdater& updater);
