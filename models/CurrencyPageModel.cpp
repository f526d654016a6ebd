// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/CurrencyPageModel.h"

#include <algorithm>

#include "base/Preferences.h"
#include "base/Translate.h"
#include "currency/RatesPolicy.h"

CurrencyPageModel::CurrencyPageModel(const Preferences& prefs)
    : option(prefs.currencyUpdateOption),
      timeout(prefs.currencyTimeout <= 0 ? 0 : std::min(prefs.currencyTimeout, kMaxTimeout)) {
    if (!prefs.lastUpdateDate.empty())
        status_ = Tr("Currency Last Updated: %1", prefs.lastUpdateDate);
}

int CurrencyPageModel::SliderPosition() const {
    return timeout == 0 ? kNoLimitStop : timeout;
}

void CurrencyPageModel::MoveSlider(int position) {
    timeout = position >= kNoLimitStop ? 0 : std::clamp(position, 1, kMaxTimeout);
}

std::string CurrencyPageModel::TimeoutText() const {
    if (timeout == 0)
        return Tr("Connection timeout (No limit)");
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
    // Only a 0 needs the mark: it tells a chosen "no limit" from the 0 that
    // earlier versions wrote unasked.
    WriteSetting(store, settings::kCurrencyTimeoutChosen, timeout == 0 ? 1 : 0);
}
