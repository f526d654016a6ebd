// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the bank's daily euro reference-rate document: its date and the
// rate of each currency code, as text found between fixed markers (the
// document is small and its form has not changed in years; no XML parser).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class UnitCatalog;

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
// A currency's full name and its code.
using CurrencyCode = std::pair<std::string, std::string>;
// The name and code of each unit of the Currency category that has a code
// (custom units, " ", have none).
std::vector<CurrencyCode> CurrencyCodes(const UnitCatalog& catalog);
// The factors the text gives the currencies of codes; unreadable rates are
// left out.
std::vector<CurrencyFactor> ReadFactors(std::string_view ratesText,
                                        const std::vector<CurrencyCode>& codes);

// A currency the document rates that none of the known codes names: its
// ISO 4217 name (CurrencyNameOf), its code and 1 / rate.
struct AddedCurrency {
    std::string name;
    std::string code;
    double factor = 0.0;
    bool operator==(const AddedCurrency&) const = default;
};
// The document's currencies ("currency='XYZ'") that known lacks and the
// table of names holds, with a rate ReadRate accepts, in the document's
// order. A name that known already gives another code is left out.
std::vector<AddedCurrency> ReadAddedCurrencies(std::string_view ratesText,
                                               const std::vector<CurrencyCode>& known);
