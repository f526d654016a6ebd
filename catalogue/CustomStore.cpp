// SPDX-License-Identifier: GPL-3.0-or-later

// The custom store: custom categories and units, stored currency factors and
// visibility flags laid over the built-in catalogue at start-up, and the
// keys they are written under:
//   custom unit       unit + "@" + category + "?val=" + "%1.8g" of factor + "?i=" + 0 or 1
//   currency factor   unit + "@Currency" + "?val=" + "%.17g" of factor
//                     [+ "?of=" + the document's date] [+ "?code=" + its code]
// A currency factor keeps every digit, so that a new process reads the very
// double the download gave (1 / rate, which eight digits did not give back);
// an earlier version's entry, "%1.8g" and nothing after it, reads as it
// always did, and an earlier version reads a new entry's number and stops at
// the "?". The code lets the start-up add a currency the document brought
// that the built-in table lacks.
//   custom category   its name; visibility: the category's name, 0 or 1.
// A key is read from its ends: the unit name runs to the first "@" (unit
// names cannot hold one), the inverse flag follows the last "?i=", the
// factor lies between the last "?val=" before that and the "?i=", and the
// category name is everything between; category names are not filtered, so
// one holding "i=", "val=" or "@" still reads back whole.
#include "catalogue/CustomStore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/CategoryKind.h"

namespace {

constexpr std::string_view kValueMarker = "?val=";
constexpr std::string_view kInverseMarker = "?i=";
constexpr std::string_view kDateMarker = "?of=";
constexpr std::string_view kCodeMarker = "?code=";

// The text after marker in tail, up to the next "?"; empty when it is not there.
std::string_view PieceAfter(std::string_view tail, std::string_view marker) {
    const std::size_t at = tail.find(marker);
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = tail.substr(at + marker.size());
    return rest.substr(0, rest.find('?'));
}

// The unit name (up to the first "@") and the category name (from there to
// valueAt), or nothing when the "@" is missing or lies past valueAt.
bool SplitNames(std::string_view key, std::size_t valueAt, std::string_view& unitName,
                std::string_view& categoryName) {
    std::size_t at = key.find('@');
    if (at == std::string_view::npos || at > valueAt || at == 0)
        return false;
    unitName = key.substr(0, at);
    categoryName = key.substr(at + 1, valueAt - at - 1);
    return true;
}

// At most eight significant digits before any exponent, and nothing that
// is not part of a decimal number. The nearest double to such a decimal,
// written again with eight digits, gives that decimal back when the double
// is normal: eight-digit decimals lie 1e-8 apart relative to their size,
// and a normal double is within 2^-53 of the decimal it was read from.
bool AtMostEightDigits(std::string_view number) {
    int digits = 0;
    for (char c : number) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '0' && c <= '9') {
            if (digits > 0 || c != '0')
                ++digits;
        } else if (c != '.' && c != '+' && c != '-') {
            return false;
        }
    }
    return digits <= 8;
}

}  // namespace

std::string StoredUnitKey(std::string_view unitName, std::string_view categoryName, double factor,
                          bool inverse) {
    std::string key;
    key.reserve(unitName.size() + categoryName.size() + 32);
    key.append(unitName).append("@").append(categoryName);
    key.append(kValueMarker).append(FormatDouble('g', 8, factor));
    key.append(kInverseMarker).append(inverse ? "1" : "0");
    return key;
}

std::optional<StoredUnitKeyParts> ParseStoredUnitKey(std::string_view key) {
    std::size_t inverseAt = key.rfind(kInverseMarker);
    if (inverseAt == std::string_view::npos || inverseAt < kValueMarker.size())
        return std::nullopt;
    std::size_t valueAt = key.rfind(kValueMarker, inverseAt - kValueMarker.size());
    if (valueAt == std::string_view::npos)
        return std::nullopt;
    StoredUnitKeyParts parts;
    if (!SplitNames(key, valueAt, parts.unitName, parts.categoryName))
        return std::nullopt;
    std::size_t flagAt = inverseAt + kInverseMarker.size();
    // Only a "1" right after the marker makes the unit inverse.
    parts.inverse = flagAt < key.size() && key[flagAt] == '1';
    std::size_t numberAt = valueAt + kValueMarker.size();
    const std::string_view number = key.substr(numberAt, inverseAt - numberAt);
    parts.factor = ParseDouble(number);
    parts.factorAsStored = std::isnormal(parts.factor) && AtMostEightDigits(number);
    return parts;
}

std::optional<LineKeys> StoredUnitLineKeys(std::string_view key) {
    const std::optional<StoredUnitKeyParts> parts = ParseStoredUnitKey(key);
    if (!parts)
        return std::nullopt;
    return LineKeys{parts->unitName, parts->categoryName};
}

std::optional<StoredFactorKeyParts> ParseStoredFactorKey(std::string_view key) {
    std::size_t valueAt = key.rfind(kValueMarker);
    if (valueAt == std::string_view::npos)
        return std::nullopt;
    StoredFactorKeyParts parts;
    if (!SplitNames(key, valueAt, parts.unitName, parts.categoryName))
        return std::nullopt;
    const std::string_view tail = key.substr(valueAt + kValueMarker.size());
    parts.factor = ParseDouble(tail.substr(0, tail.find('?')));
    const std::size_t more = tail.find('?');
    if (more != std::string_view::npos) {
        const std::string_view pieces = tail.substr(more);
        parts.date = PieceAfter(pieces, kDateMarker);
        parts.code = PieceAfter(pieces, kCodeMarker);
        if (!RatesDateAccepted(parts.date))
            parts.date = {};
        if (!CurrencyCodeAccepted(parts.code))
            parts.code = {};
    }
    return parts;
}

bool RatesDateAccepted(std::string_view date) {
    return !date.empty() && date.size() <= 32 &&
           date.find_first_not_of("0123456789-") == std::string_view::npos;
}

bool CurrencyCodeAccepted(std::string_view code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool CustomFactorAccepted(double factor) {
    return factor > 0.0 && std::isfinite(factor);
}

void CustomStore::WriteCategory(std::string_view name) {
    store_.WriteString(settings::kCustomCategoriesSection, name, "");
}

void CustomStore::EraseCategory(std::string_view name) {
    store_.WriteString(settings::kCustomCategoriesSection, name, std::nullopt);
}

void CustomStore::WriteUnit(std::string_view unitName, std::string_view categoryName, double factor,
                            bool inverse) {
    store_.WriteString(settings::kCustomUnitsSection,
                       StoredUnitKey(unitName, categoryName, factor, inverse), " ");
}

void CustomStore::EraseUnit(std::string_view unitName, std::string_view categoryName, double factor,
                            bool inverse) {
    store_.WriteString(settings::kCustomUnitsSection,
                       StoredUnitKey(unitName, categoryName, factor, inverse), std::nullopt);
}

void CustomStore::WriteVisible(std::string_view categoryName, bool visible) {
    store_.WriteInt(settings::kVisibilitySection, categoryName, visible ? 1 : 0);
}

bool CustomStore::ReadVisible(std::string_view categoryName, bool fallback) const {
    return store_.ReadInt(settings::kVisibilitySection, categoryName, fallback ? 1 : 0) != 0;
}

void CustomStore::WriteCurrencyFactor(std::string_view unitName, double factor,
                                      std::string_view date, std::string_view code) {
    std::string prefix = std::string(unitName) + "@" + std::string(kCurrencyCategory);
    prefix.append(kValueMarker);
    std::string key = prefix + FormatRoundTrip(factor);
    if (RatesDateAccepted(date))
        key.append(kDateMarker).append(date);
    if (CurrencyCodeAccepted(code))
        key.append(kCodeMarker).append(code);
    for (const std::string& old : store_.EntryNames(settings::kCurrencyValuesSection)) {
        if (old != key && old.starts_with(prefix))
            store_.WriteString(settings::kCurrencyValuesSection, old, std::nullopt);
    }
    store_.WriteString(settings::kCurrencyValuesSection, key, " ");
}

void CustomStore::ForEachCategory(const Visit& visit) const {
    store_.ForEachEntryName(settings::kCustomCategoriesSection, visit);
}

void CustomStore::ForEachUnitKey(const Visit& visit) const {
    store_.ForEachEntryName(settings::kCustomUnitsSection, visit);
}

void CustomStore::ForEachFactorKey(const Visit& visit) const {
    store_.ForEachEntryName(settings::kCurrencyValuesSection, visit);
}

void CustomStore::BeginBatch() {
    store_.BeginBatch();
}

bool CustomStore::CommitBatch() {
    return store_.CommitBatch();
}
