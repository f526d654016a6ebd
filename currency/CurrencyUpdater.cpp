// SPDX-License-Identifier: GPL-3.0-or-later

#include "currency/CurrencyUpdater.h"

#include <algorithm>
#include <climits>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"

// Lays downloaded euro rates over the Currency category and stores them with the date of their
// document. An update runs from UpdateCurrencyRates, which stops early when the policy finds the
// rates current, through Request and FetchRates to Apply, which moves lastUpdateDate and calls
// ApplyFactors; a caller that fetched on another thread enters at Apply. RatesOrigins caches the
// dates of the stored entries, so its Load has to follow a change to them before RateNote is
// asked.
int ApplyFactors(UnitCatalog& catalog, const std::vector<CurrencyFactor>& factors,
                 const std::vector<AddedCurrency>& added, std::string_view date) {
    UnitCategory* currency = catalog.FindCategory(kCurrencyCategory);
    if (!currency)
        return 0;
    CustomStore& stored = catalog.Stored();
    int applied = 0;
    stored.BeginBatch();
    for (const auto& [name, factor] : factors) {
        const UnitEntry* unit = currency->FindUnit(name);
        if (!unit)
            continue;  // removed while the download ran
        currency->SetUnitFactor(name, factor);
        stored.WriteCurrencyFactor(name, factor, date, unit->abbreviation);
        ++applied;
    }
    for (const AddedCurrency& a : added) {
        // A user's unit of that name stays the user's.
        if (const UnitEntry* mine = currency->FindUnit(a.name); mine && mine->custom)
            continue;
        // Added by an earlier download of this run, or by another window's.
        if (currency->SetUnitFactor(a.name, a.factor) == CatalogResult::NotFound &&
            currency->AddUnit(a.name, a.code, a.factor, 0.0, false, Origin::BuiltIn,
                              Persistence::MemoryOnly) != CatalogResult::Done)
            continue;
        stored.WriteCurrencyFactor(a.name, a.factor, date, a.code);
        ++applied;
    }
    stored.CommitBatch();
    return applied;
}

int ApplyRates(UnitCatalog& catalog, std::string_view ratesText) {
    const std::vector<CurrencyCode> codes = CurrencyCodes(catalog);
    return ApplyFactors(catalog, ReadFactors(ratesText, codes),
                        ReadAddedCurrencies(ratesText, codes),
                        ParseRatesDate(ratesText).value_or(""));
}

void RatesOrigins::Load(const UnitCatalog& catalog) {
    dates_.clear();
    seenDates_.clear();
    catalog.Stored().ForEachFactorKey([this](std::string_view key) {
        const auto parts = ParseStoredFactorKey(key);
        if (!parts || parts->categoryName != kCurrencyCategory)
            return;
        // An undated entry is recorded with an empty string, which lets NoteFor tell "earlier
        // rate" from a currency with no stored entry, "built-in rate".
        dates_[std::string(parts->unitName)] = std::string(parts->date);
        if (!parts->date.empty() &&
            std::find(seenDates_.begin(), seenDates_.end(), parts->date) == seenDates_.end())
            seenDates_.emplace_back(parts->date);
    });
}

std::string RatesOrigins::NoteFor(const UnitEntry& unit, std::string_view lastUpdateDate) const {
    const std::string_view code = unit.abbreviation;
    if (lastUpdateDate.empty() || code == "EUR" || code.find_first_not_of(" \t") == code.npos ||
        std::find(seenDates_.begin(), seenDates_.end(), lastUpdateDate) == seenDates_.end())
        return {};
    const auto at = dates_.find(unit.name);
    if (at != dates_.end() && at->second == lastUpdateDate)
        return {};
    const std::string source = at == dates_.end()   ? std::string(Tr("built-in rate"))
                               : at->second.empty() ? std::string(Tr("earlier rate"))
                                                    : Tr("rate of %1", at->second);
    return Tr("not in the rates of %1: %2", lastUpdateDate, source);
}

CurrencyUpdater::CurrencyUpdater(UnitCatalog& catalog, Preferences& prefs, SettingsStore& store)
    : catalog_(catalog),
      prefs_(prefs),
      store_(store),
      policy_(prefs),
      url_(ReadTextSetting(store, settings::kRatesDocumentUrl)) {
    // Entries stored by earlier runs are read here, so RateNote can answer before any download.
    origins_.Load(catalog_);
}

std::string CurrencyUpdater::RateNote(const UnitEntry& unit) const {
    return origins_.NoteFor(unit, prefs_.lastUpdateDate);
}

CatalogResult CurrencyUpdater::UpdateCurrencyRates() {
    if (RatesAreCurrentToday())
        return CatalogResult::Done;
    return DownloadCurrencyRates();
}

RatesRequest CurrencyUpdater::Request() const {
    // The stored value may have been edited into anything; a bound beyond
    // the client's range is a long bound, never "none".
    int seconds = prefs_.currencyTimeout < 0 ? 0 : prefs_.currencyTimeout;
    // With a 32-bit int the limit is 2147483 seconds, which gives 2147483000 ms; one second more
    // would overflow in the multiplication below.
    if (seconds > INT_MAX / 1000)
        seconds = INT_MAX / 1000;
    return {url_, seconds * 1000, CurrencyCodes(catalog_)};
}

CatalogResult CurrencyUpdater::DownloadCurrencyRates() {
    ratesText_.clear();
    return Apply(FetchRates(http_, Request()));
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
    // Without a date in the document, lastUpdateDate keeps its old value and the factors are
    // stored undated.
    ApplyFactors(catalog_, fetched.factors, fetched.added, fetched.date.value_or(""));
    store_.CommitBatch();
    // Needed after the new entries are written: with the old cache, a new lastUpdateDate would not
    // be among the seen dates and NoteFor would return an empty note for every unit.
    origins_.Load(catalog_);
    return CatalogResult::Done;
}

CatalogResult CurrencyUpdater::UpdateShowingProgress(
    const std::function<void(const std::string&)>& show) {
    show(RatesConnectingText());
    CatalogResult result = UpdateCurrencyRates();
    // The date is read after the update, since Apply may have moved it.
    show(RatesOutcomeText(result, prefs_.lastUpdateDate));
    return result;
}
