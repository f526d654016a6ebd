// SPDX-License-Identifier: GPL-3.0-or-later

// When the currency rates download, and what the user is told about them:
// the update options, the four triggers, the once-a-day rule, the rates' age
// and the texts around an update. Every window and the command line ask
// here; none decides on its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Translate.h"
#include "catalogue/UnitCatalog.h"

struct Preferences;

// "CurrencyUpdateOption": the positions of the Currency page's radio buttons,
// which are also the numbers the store keeps.
enum class CurrencyUpdateOption : int { OnSelecting = 0, AtStartUp = 1, Manual = 2 };
CurrencyUpdateOption UpdateOptionOf(const Preferences& prefs);

// The four things that may start a download.
enum class RatesTrigger { None, StartUp, SelectingCurrency, StatusBar, UpdateNow };

// Whether trigger starts a download at all under option, with shownCategory
// the category the form shows: start-up under AtStartUp, selecting Currency
// under OnSelecting, the status bar while Currency is shown, Update Now
// always.
bool TriggerFires(CurrencyUpdateOption option, RatesTrigger trigger,
                  std::string_view shownCategory);

// The texts the Currency page and the status bar show around an update, in
// English; RatesConnectingText() and RatesFailedText() in the user's language.
inline constexpr std::string_view kRatesConnectingText = TrNoop("Connecting to site...");
inline constexpr std::string_view kRatesFailedText = TrNoop(
    "Could not download currency rates. This may be due to server being down. Please check your "
    "internet connection and try again later.");
inline std::string RatesConnectingText() {
    return Tr(kRatesConnectingText.data());
}
inline std::string RatesFailedText() {
    return Tr(kRatesFailedText.data());
}
std::string RatesSuccessText(std::string_view lastUpdateDate);
// The failure text for Failed, else the success text with lastUpdateDate.
std::string RatesOutcomeText(CatalogResult result, std::string_view lastUpdateDate);

// The local date as year-month-day ("2012-08-06"), the form the bank's
// document gives its date in.
std::string TodayDate();
std::string DateText(int year, int month, int day);
// What tells the policy the date of today: TodayDate, or a fixed day in tests.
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

// The once-a-day rule: a document dated today has been received.
bool RatesAreCurrent(std::string_view todayDate, std::string_view lastUpdateDate);

// What a trigger comes to.
enum class RatesDecision {
    Stay,      // it does not fire: nothing starts, nothing is shown
    Busy,      // a download runs already; its outcome is the answer
    Current,   // today's document is in: Done without a download
    Download,  // start one
};

// The decisions over the preferences and a clock, with the one thing they
// keep: the day the automatic trigger last fired, so that selecting
// Currency on a weekend does not fetch the same old document at every
// selection.
class RatesPolicy {
  public:
    explicit RatesPolicy(const Preferences& prefs, DateClock clock = TodayDate);

    // downloading: a download is running already.
    RatesDecision Decide(RatesTrigger trigger, std::string_view shownCategory, bool downloading);
    // The trigger of the program's start: StartUp when the options say so.
    RatesTrigger AtStartUp() const;

    // Asked at every trigger, so that a window left open overnight sees the
    // new day.
    std::string Today() const { return clock_(); }
    void SetClock(DateClock clock) { clock_ = std::move(clock); }
    bool RatesAreCurrentToday() const;
    RatesAge Age() const;

  private:
    const Preferences& prefs_;
    DateClock clock_;
    std::string lastAutomaticDay_;
};
