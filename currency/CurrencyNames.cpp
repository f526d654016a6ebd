// SPDX-License-Identifier: GPL-3.0-or-later

#include "currency/CurrencyNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Sorted by code. Every currency the bank has published a euro reference
// rate for, and the other widely traded ones, named as the built-in table
// names its currencies.
constexpr std::array<std::pair<std::string_view, std::string_view>, 52> kNames = {{
    {"AED", "United Arab Emirates dirham"},
    {"ARS", "Argentine peso"},
    {"AUD", "Australian dollar"},
    {"BGN", "Bulgarian lev"},
    {"BRL", "Brazilian real"},
    {"CAD", "Canadian dollar"},
    {"CHF", "Swiss franc"},
    {"CLP", "Chilean peso"},
    {"CNY", "Chinese yuan"},
    {"COP", "Colombian peso"},
    {"CYP", "Cypriot pound"},
    {"CZK", "Czech Republic koruna"},
    {"DKK", "Danish krone"},
    {"EEK", "Estonian kroon"},
    {"EGP", "Egyptian pound"},
    {"EUR", "European euro"},
    {"GBP", "British pound sterling"},
    {"HKD", "Hong Kong dollar"},
    {"HRK", "Croatian kuna"},
    {"HUF", "Hungarian forint"},
    {"IDR", "Indonesian rupiah"},
    {"ILS", "Israeli new sheqel"},
    {"INR", "Indian rupee"},
    {"ISK", "Icelandic krona"},
    {"JPY", "Japanese yen"},
    {"KRW", "South Korean won"},
    {"KZT", "Kazakhstani tenge"},
    {"LTL", "Lithuanian litas"},
    {"LVL", "Latvian lats"},
    {"MAD", "Moroccan dirham"},
    {"MTL", "Maltese lira"},
    {"MXN", "Mexican peso"},
    {"MYR", "Malaysian ringgit"},
    {"NOK", "Norwegian krone"},
    {"NZD", "New Zealand dollar"},
    {"PHP", "Philippine peso"},
    {"PKR", "Pakistani rupee"},
    {"PLN", "Polish zloty"},
    {"ROL", "Romanian leu (old)"},
    {"RON", "Romanian lei"},
    {"RSD", "Serbian dinar"},
    {"RUB", "Russian ruble"},
    {"SAR", "Saudi riyal"},
    {"SEK", "Swedish krona"},
    {"SGD", "Singapore dollar"},
    {"SIT", "Slovenian tolar"},
    {"SKK", "Slovak koruna"},
    {"THB", "Thai baht"},
    {"TRY", "Turkish lira"},
    {"TWD", "New Taiwan dollar"},
    {"USD", "United States dollar"},
    {"ZAR", "South African rand"},
}};

// CurrencyNameOf searches by halving, so a row out of order could hide codes that are in the
// table; here it stops the build instead. Pairs compare by code first and then by name, so two
// neighbouring rows with the same code can still pass, and the lookup would then find only the
// first of them.
static_assert(std::is_sorted(kNames.begin(), kNames.end()));

}  // namespace

// Matches the code exactly, case included: "usd" sorts after every capital-letter code and gives
// none.
std::optional<std::string_view> CurrencyNameOf(std::string_view code) {
    const auto at =
        std::lower_bound(kNames.begin(), kNames.end(), code,
                         [](const auto& row, std::string_view c) { return row.first < c; });
    // lower_bound gives the first row whose code is not below the one asked for, which need not be
    // a match: "CZZ" lands on DKK. "ZZZ" runs off the end, so the end is tested before the row is
    // read.
    if (at == kNames.end() || at->first != code)
        return std::nullopt;
    // The view refers to a string literal and stays valid for the whole run.
    return at->second;
}
