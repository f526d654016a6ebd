// The custom store: custom categories and units, stored currency factors and
// visibility flags laid over the built-in catalogue at start-up, and the
// keys they are written under:
//   custom unit       unit + "@" + category + "?val=" + "%1.8g" of factor + "?i=" + 0 or 1
//   currency factor   unit + "@Currency" + "?val=" + "%1.8g" of factor
//   custom category   its name; visibility: the category's name, 0 or 1.
// A key is read from its ends: the unit name runs to the first "@" (unit
// names cannot hold one), the inverse flag follows the last "?i=", the
// factor lies between the last "?val=" before that and the "?i=", and the
// category name is everything between; category names are not filtered, so
// one holding "i=", "val=" or "@" still reads back whole.
#include "catalogue/CustomStore.h"

#include <cmath>
#include <string>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/CurrencyRates.h"
#include "catalogue/UnitCatalog.h"

namespace {

constexpr std::string_view kValueMarker = "?val=";
constexpr std::string_view kInverseMarker = "?i=";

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

std::optional<StoredFactorKeyParts> ParseStoredFactorKey(std::string_view key) {
    std::size_t valueAt = key.rfind(kValueMarker);
    if (valueAt == std::string_view::npos)
        return std::nullopt;
    StoredFactorKeyParts parts;
    if (!SplitNames(key, valueAt, parts.unitName, parts.categoryName))
        return std::nullopt;
    parts.factor = ParseDouble(key.substr(valueAt + kValueMarker.size()));
    return parts;
}

bool CustomFactorAccepted(double factor) {
    return factor > 0.0 && std::isfinite(factor);
}

CatalogResult UnitCatalog::LoadCustomUnit(std::string_view key, Persistence persistence) {
    UnitCategory* recent = nullptr;
    return LoadCustomUnit(key, persistence, recent);
}

CatalogResult UnitCatalog::LoadCustomUnit(std::string_view key, Persistence persistence,
                                          UnitCategory*& recent) {
    auto parts = ParseStoredUnitKey(key);
    if (!parts || !CustomFactorAccepted(parts->factor))
        return CatalogResult::Failed;
    // A category's units follow one another in the store: one comparison
    // instead of a hash look-up each.
    if (!recent || recent->name != parts->categoryName)
        recent = FindCategory(parts->categoryName);
    if (!recent)
        return CatalogResult::NotFound;
    if (parts->factorAsStored) {
        return recent->AddUnitAsGiven(parts->unitName, " ", parts->factor, 0.0, parts->inverse,
                                      Origin::Custom, persistence);
    }
    return recent->AddUnit(parts->unitName, " ", parts->factor, 0.0, parts->inverse, Origin::Custom,
                           persistence);
}

CatalogResult UnitCatalog::LoadStoredFactor(std::string_view key) {
    auto parts = ParseStoredFactorKey(key);
    // A hand-edited zero or negative factor would make every amount infinite
    // or negative: the built-in factor stays, and so does the entry.
    if (!parts || !CustomFactorAccepted(parts->factor))
        return CatalogResult::Failed;
    UnitCategory* category = FindCategory(parts->categoryName);
    if (!category)
        return CatalogResult::NotFound;
    return category->SetUnitFactor(parts->unitName, parts->factor);
}

void UnitCatalog::LoadCustomizations() {
    // Categories first: the units that follow may belong to them.
    // Nothing here writes to the store, so the keys are read in place.
    stored_.ForEachCategory([this](std::string_view name) {
        if (!onlyCategory_ || name == *onlyCategory_)
            AddCategory(name, Origin::Custom, Persistence::MemoryOnly);
    });
    UnitCategory* recent = nullptr;
    stored_.ForEachUnitKey([this, &recent](std::string_view key) {
        LoadCustomUnit(key, Persistence::MemoryOnly, recent);
    });
    stored_.ForEachFactorKey([this](std::string_view key) { LoadStoredFactor(key); });
    for (const auto& category : categories_)
        category->visible = stored_.ReadVisible(category->name, category->visible);
}

bool UnitCatalog::StoreVisibilityFlags() {
    stored_.BeginBatch();
    for (const auto& category : categories_)
        SetCategoryVisible(category->name, category->visible);
    return stored_.CommitBatch();
}

// ---------------------------------------------------------------------------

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

void CustomStore::WriteCurrencyFactor(std::string_view unitName, double factor) {
    std::string prefix = std::string(unitName) + "@" + std::string(kCurrencyCategory);
    prefix.append(kValueMarker);
    const std::string key = prefix + FormatDouble('g', 8, factor);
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
