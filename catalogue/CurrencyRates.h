// Currency factors refreshed from the bank's daily euro reference-rate
// document: at most one download a day, every rate received kept in the store
// ("CurrencyValues") so that the last known rates survive without a network.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/HttpClient.h"
#include "catalogue/UnitCatalog.h"

class SettingsStore;
struct Preferences;

// "CurrencyUpdateOption": the positions of the Currency page's radio buttons.
inline constexpr int kCurrencyUpdateOnSelect = 0;
inline constexpr int kCurrencyUpdateAtStart = 1;
inline constexpr int kCurrencyUpdateManual = 2;

// The texts the Currency page and the status bar show around an update.
inline constexpr std::string_view kRatesConnectingText = "Connecting to site...";
inline constexpr std::string_view kRatesFailedText =
    "Could not download curency rates. This may be due to server being down. Please check your "
    "internet connection and try again later.";
std::string RatesSuccessText(std::string_view lastUpdateDate);
// The failure text for Failed, else the success text with lastUpdateDate.
std::string RatesOutcomeText(CatalogResult result, std::string_view lastUpdateDate);

// The local date as year-month-day ("2012-08-06"), the form the bank's
// document gives its date in.
std::string TodayDate();
std::string DateText(int year, int month, int day);
// What tells the update the date of today: TodayDate, or a fixed day in tests.
using DateClock = std::function<std::string()>;

// Days from the date text from to the date text to (both year-month-day);
// none when either is not such a date.
std::optional<int> DaysBetween(std::string_view from, std::string_view to);

// How old the rates are, in words, and whether that is older than staleDays:
// "Rates of 2018-09-12 (3 days old)", or "Built-in rates, never updated"
// while no document has been received.
struct RatesAge {
    std::string text;
    bool stale = false;
};
RatesAge DescribeRatesAge(std::string_view lastUpdateDate, std::string_view todayDate,
                          int staleDays);

// Whether the start-up runs an update.
bool UpdatesAtStartup(const Preferences& prefs);
// Whether showing category starts an update (option 0, the Currency category).
bool UpdatesOnSelecting(const Preferences& prefs, std::string_view category);

// The once-a-day rule: a document dated today has been received.
bool RatesAreCurrent(std::string_view todayDate, std::string_view lastUpdateDate);

// The body as the update reads it: its bytes up to the first zero byte.
std::string_view RatesTextOf(std::string_view body);

// The date between "<Cube time='" and the first "'>" after it; none when
// either marker is missing or the date is empty.
std::optional<std::string> ParseRatesDate(std::string_view ratesText);

// The rate (units per euro) given for code: the first occurrence of code,
// after the text's first character, is followed by eight characters
// ("' rate='"), the rate, and two more ("'/") before the next ">". None when
// that text is not a positive decimal number whose reciprocal is finite.
std::optional<double> ReadRate(std::string_view ratesText, std::string_view code);

// A currency (full name) and its new factor, 1 / rate.
using CurrencyFactor = std::pair<std::string, double>;
// The name and code of each unit of the Currency category that has a code
// (custom units, " ", have none).
std::vector<std::pair<std::string, std::string>> CurrencyCodes(const UnitCatalog& catalog);
// The factors the text gives the currencies of codes; unreadable rates are
// left out.
std::vector<CurrencyFactor> ReadFactors(
    std::string_view ratesText, const std::vector<std::pair<std::string, std::string>>& codes);

// Gives each currency of factors its factor and stores it in
// "CurrencyValues" (CustomStore::WriteCurrencyFactor), deleting that
// currency's earlier entries. No selection changes (the session's is by
// name).
// Returns how many units took a factor.
int ApplyFactors(UnitCatalog& catalog, const std::vector<CurrencyFactor>& factors);
// ApplyFactors with the factors the text gives the Currency category's codes.
int ApplyRates(UnitCatalog& catalog, std::string_view ratesText);

// One download, as the interface thread prepares it: nothing in it refers to
// the catalogue or the store, so the download can run on any thread.
struct RatesRequest {
    std::string url;
    std::int32_t timeoutMs = 0;
    std::vector<std::pair<std::string, std::string>> codes;
};

// What one download brought, read but not yet applied.
struct FetchedRates {
    bool received = false;  // a complete body arrived
    std::string ratesText;
    std::optional<std::string> date;
    std::vector<CurrencyFactor> factors;
    std::string failure;  // the client's reason when nothing arrived
};

// Downloads and reads the document on the calling thread. progress receives
// the client's progress texts on that thread.
FetchedRates FetchRates(HttpClient& client, const RatesRequest& request,
                        const HttpClient::StatusWindow& progress = nullptr);

// One download on a thread of its own. The owner's thread starts it with a
// copied request and collects the result with Take; the thread touches
// nothing but its own client and the result slot, so that the catalogue and
// the store stay with the owner.
class BackgroundRatesFetch {
  public:
    BackgroundRatesFetch();
    // Cancels a download in progress and waits for its thread.
    ~BackgroundRatesFetch();
    BackgroundRatesFetch(const BackgroundRatesFetch&) = delete;
    BackgroundRatesFetch& operator=(const BackgroundRatesFetch&) = delete;

    // False while one runs (until its result is taken).
    bool Start(RatesRequest request);
    bool Running() const { return worker_.joinable(); }
    // Once the thread has ended: its result (received false when it was
    // cancelled); none while it still runs or when none was started.
    std::optional<FetchedRates> Take();
    // The client ends the download at its next poll (every 50 ms at most).
    void Cancel() { cancel_ = true; }
    bool Cancelled() const { return cancel_; }
    // Cancel, wait for the thread and drop its result.
    void CancelAndWait();
    // The client's last progress text.
    std::string Progress() const;

  private:
    HttpClient client_;
    std::thread worker_;
    std::atomic<bool> cancel_ = false;
    mutable std::mutex mutex_;
    std::optional<FetchedRates> result_;  // under mutex_
    std::string progress_;                // under mutex_
};

// The update and what it keeps between runs: the download client, the last
// document and the clock. The application holds one beside the catalogue;
// the windows download on a thread of their own (Request, FetchRates, Apply)
// and the command line in one call.
class CurrencyUpdater {
  public:
    // The address comes from "RatesDocumentUrl"; the clock is TodayDate.
    // store: where the date of the rates and the address are kept.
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

    // The once-a-day rule: true while the last document is dated today.
    bool RatesAreCurrentToday() const;
    // The download the next update makes, with the stored time-out.
    RatesRequest Request() const;
    // Moves LastUpdateDate to the document's date and applies its factors.
    // Failed when nothing arrived or the body holds neither a date nor a
    // rate; then nothing changes.
    CatalogResult Apply(const FetchedRates& fetched);

    // Asked at every trigger, so that a window left open overnight sees the
    // new day.
    std::string TodayDateText() const { return clock_(); }
    void SetClock(DateClock clock) { clock_ = std::move(clock); }

    const std::string& RatesDocumentUrl() const { return url_; }
    void SetRatesDocumentUrl(std::string url) { url_ = std::move(url); }

    // The last document received (empty after a failed download).
    const std::string& RatesText() const { return ratesText_; }

    // The client of the one-call updates (its status text says why one failed).
    HttpClient& Http() { return http_; }

  private:
    UnitCatalog& catalog_;
    Preferences& prefs_;
    SettingsStore& store_;
    DateClock clock_;
    std::string url_;
    std::string ratesText_;
    HttpClient http_;
};
