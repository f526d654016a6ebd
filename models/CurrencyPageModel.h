// SPDX-License-Identifier: GPL-3.0-or-later

// The Currency page of the options sheet, without widgets: the update option,
// the connection time-out, the texts the page shows around an update, and
// what its OK stores.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/UnitCatalog.h"

class SettingsStore;
struct Preferences;

class CurrencyPageModel {
  public:
    // Control ids of dialog 318.
    static constexpr int kAutomaticOnSelectRadio = 1023;
    static constexpr int kAutomaticOnStartRadio = 1024;
    static constexpr int kManualRadio = 1025;
    static constexpr int kUpdateNowButton = 1026;
    static constexpr int kStatusText = 1027;
    static constexpr int kTimeoutText = 1028;
    static constexpr int kTimeoutSlider = 1030;

    // The slider's stops: 1 to kMaxTimeout seconds, then no limit.
    static constexpr int kMaxTimeout = 100;
    static constexpr int kNoLimitStop = kMaxTimeout + 1;

    explicit CurrencyPageModel(const Preferences& prefs);

    int option = 0;   // index of the radio button that is on
    int timeout = 0;  // seconds; 0 is no limit

    int SliderPosition() const;
    void MoveSlider(int position);

    const std::string& StatusText() const { return status_; }
    std::string TimeoutText() const;

    // Around an Update Now: the text while connecting, then the outcome.
    void BeginUpdate();
    void FinishUpdate(CatalogResult result, std::string_view lastUpdateDate);

    // Writes CurrencyUpdateOption, CurrencyTimeout and whether a 0 was
    // chosen to the variables and the store.
    void Ok(Preferences& prefs, SettingsStore& store) const;

  private:
    std::string status_;
};
