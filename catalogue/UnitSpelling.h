// SPDX-License-Identifier: GPL-3.0-or-later

// How users spell unit names they did not copy from a list: plurals, and how
// far a typo is from a known name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The plural a user would write: the noun before any "/", qualifier or power
// takes the ending ("miles/hour", "feet (US Survey)", "inches"); "degree
// Celsius" becomes "degrees Celsius". Empty when there is no sensible one.
std::string Plural(std::string_view name);

// The British spelling of a name written with meter or liter ("kilometre",
// "litre"); empty when the name has neither.
std::string BritishSpelling(std::string_view name);

// Levenshtein distance in bytes.
std::size_t EditDistance(std::string_view a, std::string_view b);
