// SPDX-License-Identifier: GPL-3.0-or-later

#include "currency/RatesPolicy.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "base/Preferences.h"
#include "base/Translate.h"

// Decides whether a trigger may start a download of the currency rates, and words what the user
// reads about their age. RatesPolicy::Decide passes a trigger through the stored option, then
// through the day remembered for automatic fetches, a download already running and the date of the
// last update, in that order. Dates travel as "yyyy-mm-dd" text: equality is tested on the text
// itself, and they are parsed only to count days. The policy holds the preferences by reference,
// so they must outlive it, and a changed option or date counts at the next call.
CurrencyUpdateOption UpdateOptionOf(const Preferences& prefs) {
    switch (prefs.currencyUpdateOption) {
        case static_cast<int>(CurrencyUpdateOption::OnSelecting):
            return CurrencyUpdateOption::OnSelecting;
        case static_cast<int>(CurrencyUpdateOption::AtStartUp):
            return CurrencyUpdateOption::AtStartUp;
        default:
            // A number the page does not offer downloads only when asked.
            return CurrencyUpdateOption::Manual;
    }
}

bool TriggerFires(CurrencyUpdateOption option, RatesTrigger trigger,
                  std::string_view shownCategory) {
    switch (trigger) {
        case RatesTrigger::StartUp:
            return option == CurrencyUpdateOption::AtStartUp;
        case RatesTrigger::SelectingCurrency:
            return option == CurrencyUpdateOption::OnSelecting &&
                   shownCategory == kCurrencyCategory;
        // The option is not consulted here or for UpdateNow, so both still work under Manual.
        case RatesTrigger::StatusBar:
            return shownCategory == kCurrencyCategory;
        case RatesTrigger::UpdateNow:
            return true;
        case RatesTrigger::None:
            break;
    }
    return false;
}

std::string RatesSuccessText(std::string_view lastUpdateDate) {
    return Tr("Download success. Currency last updated %1", lastUpdateDate);
}

std::string RatesOutcomeText(CatalogResult result, std::string_view lastUpdateDate) {
    return result == CatalogResult::Failed ? RatesFailedText() : RatesSuccessText(lastUpdateDate);
}

std::string DateText(int year, int month, int day) {
    // snprintf rather than joined strings: GCC 12 reports a false -Wrestrict
    // for a literal added to a temporary string in a Release build.
    char text[40];
    // Three 32-bit numbers of at most 11 characters, two dashes and the NUL make 36, so the text
    // fits.
    std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, day);
    return text;
}

std::string TodayDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 112, 7 and 6 give "2012-08-06".
    return DateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

namespace {

// Exactly "yyyy-mm-dd": anything else in the store is not a date.
std::optional<std::chrono::sys_days> ParseDay(std::string_view text) {
    // The length is tested first, which keeps the two index reads inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Returns -1 at the first character that is not a digit, so signs and spaces are refused too.
    // Four digits at most cannot overflow.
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
    // Must come before the casts below, which would turn -1 into a huge unsigned number.
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses well-formed but impossible days such as 2018-02-30 or month 13.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days{date};
}

}  // namespace

// Counts calendar days, negative when to is the earlier: 2018-09-12 to 2018-09-15 is 3, the
// reverse -3.
std::optional<int> DaysBetween(std::string_view from, std::string_view to) {
    const auto a = ParseDay(from);
    const auto b = ParseDay(to);
    if (!a || !b)
        return std::nullopt;
    return static_cast<int>((*b - *a).count());
}

RatesAge DescribeRatesAge(std::string_view lastUpdateDate, std::string_view todayDate,
                          int staleDays) {
    if (lastUpdateDate.empty())
        return {Tr("Built-in rates, never updated"), false};
    std::string text = Tr("Rates of %1", lastUpdateDate);
    const std::optional<int> days = DaysBetween(lastUpdateDate, todayDate);
    // A date the clock has not reached yet, or one that is not a date at
    // all, has no age to show.
    if (!days || *days < 0)
        return {text, false};
    // The limit itself is not yet stale: with staleDays 3, rates 3 days old pass and 4 days old do
    // not.
    const bool stale = *days > staleDays;
    const std::string age = *days == 0
                                ? std::string(Tr("today"))
                                : TrN("%1 day old", "%1 days old",
                                      static_cast<unsigned long>(*days), {std::to_string(*days)});
    text += stale ? Tr(" (%1, out of date)", age) : Tr(" (%1)", age);
    return {text, stale};
}

bool RatesAreCurrent(std::string_view todayDate, std::string_view lastUpdateDate) {
    // Two empty texts are not a date: the first trigger always downloads.
    return !lastUpdateDate.empty() && todayDate == lastUpdateDate;
}

// ---------------------------------------------------------------------------

RatesPolicy::RatesPolicy(const Preferences& prefs, DateClock clock)
    : prefs_(prefs), clock_(std::move(clock)) {}

// Not a pure query: a selection that fires records the day, so asking twice can give Download,
// then Stay.
RatesDecision RatesPolicy::Decide(RatesTrigger trigger, std::string_view shownCategory,
                                  bool downloading) {
    if (!TriggerFires(UpdateOptionOf(prefs_), trigger, shownCategory))
        return RatesDecision::Stay;
    // Only this trigger is held to once a day. The day is recorded before the outcome is known, so
    // after a failed download another selection that day stays quiet, while the status bar and
    // Update Now can still start one.
    if (trigger == RatesTrigger::SelectingCurrency) {
        const std::string today = Today();
        if (today == lastAutomaticDay_)
            return RatesDecision::Stay;
        // A selection while another download runs may try again.
        if (!downloading)
            lastAutomaticDay_ = today;
    }
    if (downloading)
        return RatesDecision::Busy;
    return RatesAreCurrentToday() ? RatesDecision::Current : RatesDecision::Download;
}

// Only names the trigger and records nothing. None passed on to Decide comes out as Stay.
RatesTrigger RatesPolicy::AtStartUp() const {
    return TriggerFires(UpdateOptionOf(prefs_), RatesTrigger::StartUp, {}) ? RatesTrigger::StartUp
                                                                           : RatesTrigger::None;
}

bool RatesPolicy::RatesAreCurrentToday() const {
    return RatesAreCurrent(Today(), prefs_.lastUpdateDate);
}

RatesAge RatesPolicy::Age() const {
    return DescribeRatesAge(prefs_.lastUpdateDate, Today(), prefs_.currencyStaleDays);
}
