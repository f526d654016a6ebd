// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/CurrencyPageModel.h"

#include <algorithm>

#include "base/Preferences.h"
#include "base/Translate.h"
#include "currency/RatesPolicy.h"

CurrencyPageModel::CurrencyPageModel(const Preferences& prefs)
    : option(prefs.currencyUpdateOption),
      timeout(std::clamp(prefs.currencyTimeout, 0, kMaxTimeout)) {
    if (!prefs.lastUpdateDate.empty())
        status_ = Tr("Currency Last Updated: %1", prefs.lastUpdateDate);
}

std::string CurrencyPageModel::TimeoutText() const {
    return Tr("Connection timeout (%1 sec)", std::to_string(timeout));
}

void CurrencyPageModel::BeginUpdate() {
    status_ = RatesConnectingText();
}

void CurrencyPageModel::FinishUpdate(CatalogResult result, std::string_view lastUpdateDate) {
    status_ = RatesOutcomeText(result, lastUpdateDate);
}

void CurrencyPageModel::Ok(Preferences& prefs, SettingsStore& store) const {
    prefs.currencyUpdateOption = option;
    prefs.currencyTimeout = timeout;
    WriteSetting(store, settings::kCurrencyUpdateOption, option);
    WriteSetting(store, settings::kCurrencyTimeout, timeout);
}
