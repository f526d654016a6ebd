#include "catalogue/CurrencyRates.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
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

}  // namespace

std::string RatesSuccessText(std::string_view lastUpdateDate) {
    return "Download success. Currency last updated " + std::string(lastUpdateDate);
}

std::string RatesOutcomeText(CatalogResult result, std::string_view lastUpdateDate) {
    return result == CatalogResult::Failed ? std::string(kRatesFailedText)
                                           : RatesSuccessText(lastUpdateDate);
}

std::string DateText(int year, int month, int day) {
    // snprintf rather than joined strings: GCC 12 reports a false -Wrestrict
    // for a literal added to a temporary string in a Release build.
    char text[40];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, day);
    return text;
}

std::string TodayDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<int> DaysBetween(std::string_view from, std::string_view to) {
    auto parse = [](std::string_view text) -> std::optional<std::chrono::sys_days> {
        // Exactly "yyyy-mm-dd": anything else in the store is not a date.
        if (text.size() != 10 || text[4] != '-' || text[7] != '-')
            return std::nullopt;
        auto field = [&](std::size_t at, std::size_t length) {
            int value = 0;
            for (char c : text.substr(at, length)) {
                if (c < '0' || c > '9')
                    return -1;
                value = value * 10 + (c - '0');
            }
            return value;
        };
        const int year = field(0, 4);
        const int month = field(5, 2);
        const int day = field(8, 2);
        if (year < 0 || month < 0 || day < 0)
            return std::nullopt;
        const std::chrono::year_month_day date{std::chrono::year{year},
                                               std::chrono::month{static_cast<unsigned>(month)},
                                               std::chrono::day{static_cast<unsigned>(day)}};
        if (!date.ok())
            return std::nullopt;
        return std::chrono::sys_days{date};
    };
    const auto a = parse(from);
    const auto b = parse(to);
    if (!a || !b)
        return std::nullopt;
    return static_cast<int>((*b - *a).count());
}

RatesAge DescribeRatesAge(std::string_view lastUpdateDate, std::string_view todayDate,
                          int staleDays) {
    if (lastUpdateDate.empty())
        return {"Built-in rates, never updated", false};
    std::string text = "Rates of " + std::string(lastUpdateDate);
    const std::optional<int> days = DaysBetween(lastUpdateDate, todayDate);
    // A date the clock has not reached yet, or one that is not a date at
    // all, has no age to show.
    if (!days || *days < 0)
        return {text, false};
    const bool stale = *days > staleDays;
    text += *days == 0   ? " (today"
            : *days == 1 ? " (1 day old"
                         : " (" + std::to_string(*days) + " days old";
    text += stale ? ", out of date)" : ")";
    return {text, stale};
}

bool UpdatesAtStartup(const Preferences& prefs) {
    return prefs.currencyUpdateOption == kCurrencyUpdateAtStart;
}

bool UpdatesOnSelecting(const Preferences& prefs, std::string_view category) {
    return prefs.currencyUpdateOption == kCurrencyUpdateOnSelect && category == kCurrencyCategory;
}

bool RatesAreCurrent(std::string_view todayDate, std::string_view lastUpdateDate) {
    // Two empty texts are not a date: the first trigger always downloads.
    return !lastUpdateDate.empty() && todayDate == lastUpdateDate;
}

std::string_view RatesTextOf(std::string_view body) {
    return body.substr(0, body.find('\0'));
}

std::optional<std::string> ParseRatesDate(std::string_view ratesText) {
    const std::size_t a = ratesText.find(kDateMarker);
    if (a == std::string_view::npos)
        return std::nullopt;
    // After the opening marker: an earlier "'>" (an attribute of the
    // envelope) must not hide the date.
    const std::size_t start = a + kDateMarker.size();
    const std::size_t b = ratesText.find(kDateEnd, start);
    if (b == std::string_view::npos || b == start)
        return std::nullopt;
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

std::vector<std::pair<std::string, std::string>> CurrencyCodes(const UnitCatalog& catalog) {
    std::vector<std::pair<std::string, std::string>> codes;
    const UnitCategory* currency = catalog.FindCategory(kCurrencyCategory);
    if (!currency)
        return codes;
    // The units' own list, not the shared walk, so that the form's current
    // category and any walk in progress stay as they are.
    for (const auto& unit : currency->Units()) {
        if (!TrimBlanks(unit->abbreviation).empty())
            codes.emplace_back(unit->name, unit->abbreviation);
    }
    return codes;
}

std::vector<CurrencyFactor> ReadFactors(
    std::string_view ratesText, const std::vector<std::pair<std::string, std::string>>& codes) {
    std::vector<CurrencyFactor> factors;
    for (const auto& [name, code] : codes) {
        if (std::optional<double> rate = ReadRate(ratesText, code))
            factors.emplace_back(name, 1.0 / *rate);
    }
    return factors;
}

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

FetchedRates FetchRates(HttpClient& client, const RatesRequest& request,
                        const HttpClient::StatusWindow& progress) {
    FetchedRates fetched;
    client.SetTimeout(request.timeoutMs);
    std::string body;
    if (!client.GetFile(request.url, body, {}, progress)) {
        fetched.failure = client.StatusText();
        return fetched;
    }
    fetched.received = true;
    fetched.ratesText = std::string(RatesTextOf(body));
    fetched.date = ParseRatesDate(fetched.ratesText);
    fetched.factors = ReadFactors(fetched.ratesText, request.codes);
    return fetched;
}

// ---------------------------------------------------------------------------

BackgroundRatesFetch::BackgroundRatesFetch() {
    // Set before any thread reads it.
    client_.SetCancelCheck([this] { return cancel_.load(); });
}

BackgroundRatesFetch::~BackgroundRatesFetch() {
    CancelAndWait();
}

bool BackgroundRatesFetch::Start(RatesRequest request) {
    if (Running())
        return false;
    cancel_ = false;
    {
        std::lock_guard lock(mutex_);
        result_.reset();
        progress_.clear();
    }
    worker_ = std::thread([this, request = std::move(request)] {
        FetchedRates fetched = FetchRates(client_, request, [this](const std::string& text) {
            std::lock_guard lock(mutex_);
            progress_ = text;
        });
        std::lock_guard lock(mutex_);
        result_ = std::move(fetched);
    });
    return true;
}

std::optional<FetchedRates> BackgroundRatesFetch::Take() {
    {
        std::lock_guard lock(mutex_);
        if (!result_)
            return std::nullopt;
    }
    // The result is the thread's last act: it has ended or is ending.
    worker_.join();
    std::lock_guard lock(mutex_);
    std::optional<FetchedRates> taken = std::move(result_);
    result_.reset();
    return taken;
}

void BackgroundRatesFetch::CancelAndWait() {
    if (!Running())
        return;
    cancel_ = true;
    worker_.join();
    std::lock_guard lock(mutex_);
    result_.reset();
}

std::string BackgroundRatesFetch::Progress() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

// ---------------------------------------------------------------------------

CurrencyUpdater::CurrencyUpdater(UnitCatalog& catalog, Preferences& prefs, SettingsStore& store)
    : catalog_(catalog),
      prefs_(prefs),
      store_(store),
      clock_(TodayDate),
      url_(ReadTextSetting(store, settings::kRatesDocumentUrl)) {}

bool CurrencyUpdater::RatesAreCurrentToday() const {
    return RatesAreCurrent(TodayDateText(), prefs_.lastUpdateDate);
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
