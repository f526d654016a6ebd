#include "currency/CurrencyUpdater.h"

#include <climits>

#include "base/Preferences.h"
#include "base/SettingsStore.h"

int ApplyFactors(UnitCatalog& catalog, const std::vector<CurrencyFactor>& factors) {
    UnitCategory* currency = catalog.FindCategory(kCurrencyCategory);
    if (!currency)
        return 0;
    CustomStore& stored = catalog.Stored();
    int applied = 0;
    stored.BeginBatch();
    for (const auto& [name, factor] : factors) {
        if (currency->SetUnitFactor(name, factor) != CatalogResult::Done)
            continue;  // removed while the download ran
        stored.WriteCurrencyFactor(name, factor);
        ++applied;
    }
    stored.CommitBatch();
    return applied;
}

int ApplyRates(UnitCatalog& catalog, std::string_view ratesText) {
    return ApplyFactors(catalog, ReadFactors(ratesText, CurrencyCodes(catalog)));
}

CurrencyUpdater::CurrencyUpdater(UnitCatalog& catalog, Preferences& prefs, SettingsStore& store)
    : catalog_(catalog),
      prefs_(prefs),
      store_(store),
      policy_(prefs),
      url_(ReadTextSetting(store, settings::kRatesDocumentUrl)) {}

CatalogResult CurrencyUpdater::UpdateCurrencyRates() {
    if (RatesAreCurrentToday())
        return CatalogResult::Done;
    return DownloadCurrencyRates();
}

RatesRequest CurrencyUpdater::Request() const {
    // The stored value may have been edited into anything; a bound beyond
    // the client's range is a long bound, never "none".
    int seconds = prefs_.currencyTimeout < 0 ? 0 : prefs_.currencyTimeout;
    if (seconds > INT_MAX / 1000)
        seconds = INT_MAX / 1000;
    return {url_, seconds * 1000, CurrencyCodes(catalog_)};
}

CatalogResult CurrencyUpdater::DownloadCurrencyRates() {
    ratesText_.clear();
    return Apply(FetchRates(webGrab_, Request()));
}

CatalogResult CurrencyUpdater::Apply(const FetchedRates& fetched) {
    if (!fetched.received)
        return CatalogResult::Failed;
    ratesText_ = fetched.ratesText;
    // An error page or an empty body is not "Download success".
    if (!fetched.date && fetched.factors.empty())
        return CatalogResult::Failed;
    store_.BeginBatch();
    if (fetched.date) {
        prefs_.lastUpdateDate = *fetched.date;
        WriteTextSetting(store_, settings::kLastUpdateDate, *fetched.date);
    }
    ApplyFactors(catalog_, fetched.factors);
    store_.CommitBatch();
    return CatalogResult::Done;
}

CatalogResult CurrencyUpdater::UpdateShowingProgress(
    const std::function<void(const std::string&)>& show) {
    show(std::string(kRatesConnectingText));
    CatalogResult result = UpdateCurrencyRates();
    show(RatesOutcomeText(result, prefs_.lastUpdateDate));
    return result;
}
