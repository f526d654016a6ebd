// The update: what a download brought laid over the Currency category and
// kept in the store ("CurrencyValues", through the catalogue's CustomStore),
// so that the last known rates survive without a network. The session holds
// one beside the catalogue; the windows download on a thread of their own
// (Request, a BackgroundRatesFetch, Apply) and the command line in one call.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/HttpClient.h"
#include "catalogue/UnitCatalog.h"
#include "currency/RatesFetch.h"
#include "currency/RatesPolicy.h"

class SettingsStore;
struct Preferences;

// Gives each currency of factors its factor and stores it, deleting that
// currency's earlier entries. No selection changes (the session's is by
// name). Returns how many units took a factor.
int ApplyFactors(UnitCatalog& catalog, const std::vector<CurrencyFactor>& factors);
// ApplyFactors with the factors the text gives the Currency category's codes.
int ApplyRates(UnitCatalog& catalog, std::string_view ratesText);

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

    // The download the next update makes, with the stored time-out.
    RatesRequest Request() const;
    // Moves LastUpdateDate to the document's date and applies its factors.
    // Failed when nothing arrived or the body holds neither a date nor a
    // rate; then nothing changes.
    CatalogResult Apply(const FetchedRates& fetched);

    const std::string& RatesDocumentUrl() const { return url_; }
    void SetRatesDocumentUrl(std::string url) { url_ = std::move(url); }

    // The last document received (empty after a failed download).
    const std::string& RatesText() const { return ratesText_; }

    // The client of the one-call updates (its status text says why one failed).
    HttpClient& WebGrab() { return webGrab_; }

  private:
    UnitCatalog& catalog_;
    Preferences& prefs_;
    SettingsStore& store_;
    RatesPolicy policy_;
    std::string url_;
    std::string ratesText_;
    HttpClient webGrab_;
};
