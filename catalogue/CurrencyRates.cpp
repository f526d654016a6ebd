#include "catalogue/CurrencyRates.h"

#include <climits>
#include <cmath>
#include <ctime>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"

namespace {

constexpr std::string_view kDateMarker = "<Cube time='";
constexpr std::string_view kDateEnd = "'>";
// Between a code and its rate: "' rate='" (8 characters after the 3-letter
// code); after the rate: "'/" before the ">".
constexpr std::size_t kRateOffset = 11;
constexpr std::size_t kRateTail = 2;

bool IsDecimalText(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        bool ok =
            (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!ok)
            return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string CurrencyValueKeyPrefix(std::string_view unitName) {
    return std::string(unitName) + "@" + std::string(kCurrencyCategory) + "?val=";
}

}  // namespace

std::string RatesSuccessText(std::string_view lastUpdateDate) {
    return "Download success. Currency last updated " + std::string(lastUpdateDate);
}

std::string RatesOutcomeText(CatalogResult result, std::string_view lastUpdateDate) {
    return result == CatalogResult::Failed ? std::string(kRatesFailedText)
                                           : RatesSuccessText(lastUpdateDate);
}

std::string DateText(int year, int month, int day) {
    auto two = [](int v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); };
    return std::to_string(year) + "-" + two(month) + "-" + two(day);
}

std::string TodayDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool UpdatesAtStartup(const Preferences& prefs) {
    return prefs.currencyUpdateOption == kCurrencyUpdateAtStart;
}

bool RatesAreCurrent(std::string_view todayDate, std::string_view lastUpdateDate) {
    // Two empty texts are not a date: the first trigger always downloads.
    return !lastUpdateDate.empty() && todayDate == lastUpdateDate;
}

std::string_view RatesTextOf(std::string_view body) {
    return body.substr(0, body.find('\0'));
}

std::optional<std::string> ParseRatesDate(std::string_view ratesText) {
    std::size_t a = ratesText.find(kDateMarker);
    std::size_t b = ratesText.find(kDateEnd);
    if (a == std::string_view::npos || b == std::string_view::npos || b <= a + kDateMarker.size()) {
        return std::nullopt;
    }
    std::size_t start = a + kDateMarker.size();
    return std::string(ratesText.substr(start, b - start));
}

std::optional<double> ReadRate(std::string_view ratesText, std::string_view code) {
    if (code.empty())
        return std::nullopt;
    std::size_t p = ratesText.find(code);
    // A code at the very start is not a rate line.
    if (p == std::string_view::npos || p == 0)
        return std::nullopt;
    std::size_t q = ratesText.find('>', p);
    std::size_t start = p + kRateOffset;
    if (q == std::string_view::npos || q < start + kRateTail)
        return std::nullopt;
    std::string_view text = TrimBlanks(ratesText.substr(start, q - kRateTail - start));
    if (!IsDecimalText(text))
        return std::nullopt;
    std::size_t used = 0;
    double rate = ParseDouble(text, &used);
    // A zero, negative or unreadable rate would give the currency an
    // infinite or negative factor that the next start would load again.
    if (used != text.size() || !std::isfinite(rate) || rate <= 0 || !std::isfinite(1.0 / rate))
        return std::nullopt;
    return rate;
}

int ApplyRates(UnitCatalog& catalog, std::string_view ratesText) {
    UnitCategory* currency = catalog.FindCategory(kCurrencyCategory);
    if (!currency)
        return 0;
    SettingsStore& store = catalog.Store();
    int applied = 0;
    store.BeginBatch();
    // The units' own list, not the shared walk, so that the form's current
    // category and any walk in progress stay as they are.
    for (const auto& unit : currency->Units()) {
        if (TrimBlanks(unit->abbreviation).empty())
            continue;
        std::optional<double> rate = ReadRate(ratesText, unit->abbreviation);
        if (!rate)
            continue;
        double factor = 1.0 / *rate;
        std::string prefix = CurrencyValueKeyPrefix(unit->name);
        std::string key = prefix + FormatDouble('g', 8, factor);
        // Start-up applies every entry in the store's order; with one entry a
        // currency, that order no longer decides which rate wins.
        for (const std::string& old : store.EntryNames(settings::kCurrencyValuesSection)) {
            if (old != key && old.starts_with(prefix))
                store.WriteString(settings::kCurrencyValuesSection, old, std::nullopt);
        }
        store.WriteString(settings::kCurrencyValuesSection, key, " ");
        currency->SetUnitFactor(unit->name, factor);
        ++applied;
    }
    store.CommitBatch();
    return applied;
}

// ---------------------------------------------------------------------------

CurrencyUpdater::CurrencyUpdater(UnitCatalog& catalog, Preferences& prefs)
    : catalog_(catalog),
      prefs_(prefs),
      todayDate_(TodayDate()),
      url_(ReadTextSetting(catalog.Store(), settings::kRatesDocumentUrl)) {}

CatalogResult CurrencyUpdater::UpdateCurrencyRates() {
    if (RatesAreCurrent(todayDate_, prefs_.lastUpdateDate))
        return CatalogResult::Done;
    return DownloadCurrencyRates();
}

CatalogResult CurrencyUpdater::DownloadCurrencyRates() {
    ratesText_.clear();
    // The stored value may have been edited into anything.
    int seconds = prefs_.currencyTimeout < 0 ? 0 : prefs_.currencyTimeout;
    if (seconds > INT_MAX / 1000)
        seconds = INT_MAX / 1000;
    webGrab_.SetTimeout(seconds * 1000);

    std::string body;
    if (!webGrab_.GetFile(url_, body))
        return CatalogResult::Failed;
    ratesText_ = std::string(RatesTextOf(body));

    std::optional<std::string> date = ParseRatesDate(ratesText_);
    SettingsStore& store = catalog_.Store();
    store.BeginBatch();
    if (date) {
        prefs_.lastUpdateDate = *date;
        WriteTextSetting(store, settings::kLastUpdateDate, *date);
    }
    int applied = ApplyRates(catalog_, ratesText_);
    store.CommitBatch();
    // An error page or an empty body is not "Download success".
    return date || applied > 0 ? CatalogResult::Done : CatalogResult::Failed;
}

CatalogResult CurrencyUpdater::UpdateShowingProgress(
    const std::function<void(const std::string&)>& show) {
    show(std::string(kRatesConnectingText));
    CatalogResult result = UpdateCurrencyRates();
    show(RatesOutcomeText(result, prefs_.lastUpdateDate));
    return result;
}
