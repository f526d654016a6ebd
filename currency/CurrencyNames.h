// SPDX-License-Identifier: GPL-3.0-or-later

// The English names of ISO 4217 currencies, for a currency the bank's
// document lists that the built-in table lacks: it joins the Currency
// category under this name, with its code as the abbreviation.
#pragma once

#include <optional>
#include <string_view>

// The name of the currency with that code; none for a code not in the table.
std::optional<std::string_view> CurrencyNameOf(std::string_view code);
