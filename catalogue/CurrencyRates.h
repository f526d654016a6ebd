// Currency factors refreshed from the bank's daily euro reference-rate
// document: at most one download a day, every rate received kept in the store
// ("CurrencyValues") so that the last known rates survive without a network.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/HttpClient.h"
#include "catalogue/UnitCatalog.h"

class SettingsStore;
struct Preferences;

inline constexpr std::string_view kCurrencyCategory = "Currency";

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

// Whether the start-up runs an update.
bool UpdatesAtStartup(const Preferences& prefs);

// The once-a-day rule: a document dated today has been received.
bool RatesAreCurrent(std::string_view todayDate, std::string_view lastUpdateDate);

// The body as the update reads it: its bytes up to the first zero byte.
std::string_view RatesTextOf(std::string_view body);

// The date between "<Cube time='" and the first "'>" of the text (searched
// from the start, as the document has always been read); none when either
// marker is missing, they are out of order or the date is empty.
std::optional<std::string> ParseRatesDate(std::string_view ratesText);

// The rate (units per euro) given for code: the first occurrence of code,
// after the text's first character, is followed by eight characters
// ("' rate='"), the rate, and two more ("'/") before the next ">". None when
// that text is not a positive decimal number whose reciprocal is finite.
std::optional<double> ReadRate(std::string_view ratesText, std::string_view code);

// Gives each unit of the Currency category whose code has a rate in the text
// the factor 1 / rate, stores it as "name@Currency?val=%1.8g" in
// "CurrencyValues" and deletes that currency's earlier entries. Units without
// a code (custom units, " ") and unreadable rates are left alone. Neither the
// current category nor any walk changes. Returns how many units took a rate.
int ApplyRates(UnitCatalog& catalog, std::string_view ratesText);

// The update and what it keeps between runs: the download client, the last
// document and the date of today. The application holds one beside the
// catalogue, and the start-up, the Currency page and the status bar use it.
class CurrencyUpdater {
  public:
    // The address comes from "RatesDocumentUrl"; today is the local date.
    CurrencyUpdater(UnitCatalog& catalog, Preferences& prefs);

    // Done without a download while the last document is dated today. Else
    // downloads the document (time-out "CurrencyTimeout" seconds), moves
    // LastUpdateDate to its date and applies its rates. Failed when the
    // download fails or the body holds neither a date nor a rate; then
    // nothing changes.
    CatalogResult UpdateCurrencyRates();
    // The same without the once-a-day rule.
    CatalogResult DownloadCurrencyRates();

    // What a trigger does: show "Connecting to site...", update, show the
    // outcome text. Returns the update's result.
    CatalogResult UpdateShowingProgress(const std::function<void(const std::string&)>& show);

    // Fixed once when the form first shows; the once-a-day rule compares with it.
    const std::string& TodayDateText() const { return todayDate_; }
    void SetTodayDate(std::string date) { todayDate_ = std::move(date); }

    const std::string& RatesDocumentUrl() const { return url_; }
    void SetRatesDocumentUrl(std::string url) { url_ = std::move(url); }

    // The last document received (empty after a failed download).
    const std::string& RatesText() const { return ratesText_; }

    // For Cancel and progress texts in the windows.
    HttpClient& WebGrab() { return webGrab_; }

  private:
    UnitCatalog& catalog_;
    Preferences& prefs_;
    std::string todayDate_;
    std::string url_;
    std::string ratesText_;
    HttpClient webGrab_;
};
