#include "catalogue/CurrencyPage.h"

#include <algorithm>

#include "shell/Preferences.h"

CurrencyPageModel::CurrencyPageModel(const Preferences& prefs)
    : option(prefs.currencyUpdateOption),
      timeout(std::clamp(prefs.currencyTimeout, 0, kMaxTimeout)) {
    if (!prefs.lastUpdateDate.empty())
        status_ = "Currency Last Updated: " + prefs.lastUpdateDate;
}

std::string CurrencyPageModel::TimeoutText() const {
    return "Connection timeout (" + std::to_string(timeout) + " sec)";
}

void CurrencyPageModel::BeginUpdate() {
    status_ = "Connecting to site...";
}

void CurrencyPageModel::FinishUpdate(CatalogResult result, std::string_view lastUpdateDate) {
    if (result == Failed) {
        status_ =
            "Could not download curency rates. This may be due to server being down. Please "
            "check your internet connection and try again later.";
    } else {
        status_ = "Download success. Currency last updated " + std::string(lastUpdateDate);
    }
}

void CurrencyPageModel::Ok(Preferences& prefs, SettingsStore& store) const {
    prefs.currencyUpdateOption = option;
    prefs.currencyTimeout = timeout;
    WriteSetting(store, settings::kCurrencyUpdateOption, option);
    WriteSetting(store, settings::kCurrencyTimeout, timeout);
}
