// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Linear categories scale through a base unit; the number-base category
// rewrites whole numbers from one base into another.
enum class CategoryKind { Linear, NumberBase };

// The one built-in category whose factors the program rewrites: the currency
// rates download sets them, and the store keeps them apart from custom units.
inline constexpr std::string_view kCurrencyCategory = "Currency";
