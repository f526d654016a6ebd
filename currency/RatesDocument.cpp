// SPDX-License-Identifier: GPL-3.0-or-later

#include "currency/RatesDocument.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "catalogue/CustomStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyNames.h"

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

std::vector<CurrencyCode> CurrencyCodes(const UnitCatalog& catalog) {
    std::vector<CurrencyCode> codes;
    const UnitCategory* currency = catalog.FindCategory(kCurrencyCategory);
    if (!currency)
        return codes;
    // The units' own list, so that the session's selection stays as it is.
    for (const auto& unit : currency->Units()) {
        if (!TrimBlanks(unit->abbreviation).empty())
            codes.emplace_back(unit->name, unit->abbreviation);
    }
    return codes;
}

std::vector<CurrencyFactor> ReadFactors(std::string_view ratesText,
                                        const std::vector<CurrencyCode>& codes) {
    std::vector<CurrencyFactor> factors;
    for (const auto& [name, code] : codes) {
        if (std::optional<double> rate = ReadRate(ratesText, code))
            factors.emplace_back(name, 1.0 / *rate);
    }
    return factors;
}

std::vector<AddedCurrency> ReadAddedCurrencies(std::string_view ratesText,
                                               const std::vector<CurrencyCode>& known) {
    constexpr std::string_view kCodeMarker = "currency=";
    std::vector<AddedCurrency> added;
    for (std::size_t at = ratesText.find(kCodeMarker); at != std::string_view::npos;
         at = ratesText.find(kCodeMarker, at + 1)) {
        // The quote, then three capital letters.
        if (at + kCodeMarker.size() + 4 > ratesText.size())
            break;
        const std::string_view code = ratesText.substr(at + kCodeMarker.size() + 1, 3);
        if (!CurrencyCodeAccepted(code))
            continue;
        const std::optional<std::string_view> name = CurrencyNameOf(code);
        auto knows = [&](const CurrencyCode& c) { return c.second == code || c.first == *name; };
        auto listed = [&](const AddedCurrency& a) { return a.code == code; };
        if (!name || std::any_of(known.begin(), known.end(), knows) ||
            std::any_of(added.begin(), added.end(), listed))
            continue;
        if (std::optional<double> rate = ReadRate(ratesText, code))
            added.push_back({std::string(*name), std::string(code), 1.0 / *rate});
    }
    return added;
}
