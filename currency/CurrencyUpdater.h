// SPDX-License-Identifier: GPL-3.0-or-later

// The update: what a download brought laid over the Currency category and
// kept in the store ("CurrencyValues", through the catalogue's CustomStore),
// so that the last known rates survive without a network. The session holds
// one beside the catalogue; the windows download on a thread of their own
// (Request, a BackgroundRatesFetch, Apply) and the command line in one call.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/HttpClient.h"
#include "catalogue/UnitCatalog.h"
#include "currency/RatesFetch.h"
#include "currency/RatesPolicy.h"

class SettingsStore;
struct Preferences;

// Gives each currency of factors its factor, adds each of added to the
// Currency category (not as a custom unit), and stores each with every
// digit, the date of its document and its code, deleting that currency's
// earlier entries. No selection changes (the session's is by name). Returns
// how many units took a factor.
int ApplyFactors(UnitCatalog& catalog, const std::vector<CurrencyFactor>& factors,
                 const std::vector<AddedCurrency>& added = {}, std::string_view date = {});
// ApplyFactors with what the text gives: its date, the rates of the Currency
// category's codes and the currencies it adds.
int ApplyRates(UnitCatalog& catalog, std::string_view ratesText);

// Where the rate each currency shows came from, as the stored entries say:
// the date of its document, or nothing known (an earlier version's entry).
class RatesOrigins {
  public:
    // Reads the catalogue's stored currency entries.
    void Load(const UnitCatalog& catalog);
    // What to say beside a currency whose rate is not from the document of
    // lastUpdateDate: "not in the rates of 2025-05-29: built-in rate" (or
    // "rate of 2013-01-28", or "earlier rate"); empty when it is, when the
    // unit has no code or is the euro, and while no entry carries
    // lastUpdateDate (rates stored by earlier versions are taken as they
    // always were).
    std::string NoteFor(const UnitEntry& unit, std::string_view lastUpdateDate) const;

  private:
    std::map<std::string, std::string, std::less<>> dates_;  // "" for no date
    std::vector<std::string> seenDates_;
};

class CurrencyUpdater {
  public:
    // The address comes from "RatesDocumentUrl"; the policy's clock is
    // TodayDate. store: where the date of the rates and the address are kept.
    CurrencyUpdater(UnitCatalog& catalog, Preferences& prefs, SettingsStore& store);

    // Done without a download while the last document is dated today. Else
    // downloads the document (time-out "CurrencyTimeout" seconds), moves
    // LastUpdateDate to its date and applies its rates. Failed when the
    // download fails or the body holds neither a date nor a rate; then
    // nothing changes.
    CatalogResult UpdateCurrencyRates();
    // The same without the once-a-day rule.
    CatalogResult DownloadCurrencyRates();

    // An update in one call on this thread, with its texts: show "Connecting
    // to site...", update, show the outcome text. Returns the update's result.
    CatalogResult UpdateShowingProgress(const std::function<void(const std::string&)>& show);

    // When to download; its clock is the updater's.
    RatesPolicy& Policy() { return policy_; }
    const RatesPolicy& Policy() const { return policy_; }
    bool RatesAreCurrentToday() const { return policy_.RatesAreCurrentToday(); }
    std::string TodayDateText() const { return policy_.Today(); }
    void SetClock(DateClock clock) { policy_.SetClock(std::move(clock)); }

    // The download the next update makes, with the stored time-out unless
    // timeoutSeconds is given (0: no limit).
    RatesRequest Request(std::optional<int> timeoutSeconds = std::nullopt) const;
    // Moves LastUpdateDate to the document's date and applies its factors.
    // Failed when nothing arrived or the body holds neither a date nor a
    // rate; then nothing changes.
    CatalogResult Apply(const FetchedRates& fetched);

    const std::string& RatesDocumentUrl() const { return url_; }
    void SetRatesDocumentUrl(std::string url) { url_ = std::move(url); }

    // Beside a currency whose rate the last document did not give (see
    // RatesOrigins::NoteFor); empty for every other unit.
    std::string RateNote(const UnitEntry& unit) const;

    // The last document received (empty after a failed download).
    const std::string& RatesText() const { return ratesText_; }

    // The client of the one-call updates (its status text says why one failed).
    HttpClient& Http() { return http_; }

  private:
    UnitCatalog& catalog_;
    Preferences& prefs_;
    SettingsStore& store_;
    RatesPolicy policy_;
    RatesOrigins origins_;
    std::string url_;
    std::string ratesText_;
    HttpClient http_;
};
