// The custom store: custom categories and units, stored currency factors and
// visibility flags laid over the built-in catalogue at start-up, and the
// history list's stored copy.
#include "catalogue/CustomStore.h"

#include <cmath>
#include <string>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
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

}  // namespace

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
    parts.factor = ParseDouble(key.substr(numberAt, inverseAt - numberAt));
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
    auto parts = ParseStoredUnitKey(key);
    if (!parts || !CustomFactorAccepted(parts->factor))
        return CatalogResult::Failed;
    UnitCategory* category = FindCategory(parts->categoryName);
    if (!category)
        return CatalogResult::NotFound;
    return category->AddUnit(parts->unitName, " ", parts->factor, 0.0, parts->inverse,
                             Origin::Custom, persistence);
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
    store_.ForEachEntryName(settings::kCustomCategoriesSection, [this](std::string_view name) {
        if (!onlyCategory_ || name == *onlyCategory_)
            AddCategory(name, Origin::Custom, Persistence::MemoryOnly);
    });
    store_.ForEachEntryName(settings::kCustomUnitsSection, [this](std::string_view key) {
        LoadCustomUnit(key, Persistence::MemoryOnly);
    });
    store_.ForEachEntryName(settings::kCurrencyValuesSection,
                            [this](std::string_view key) { LoadStoredFactor(key); });
    for (const auto& category : categories_) {
        category->visible = store_.ReadInt(settings::kVisibilitySection, category->name,
                                           category->visible ? 1 : 0) != 0;
    }
}

bool UnitCatalog::StoreVisibilityFlags() {
    store_.BeginBatch();
    for (const auto& category : categories_)
        SetCategoryVisible(category->name, category->visible);
    return store_.CommitBatch();
}

void UnitCatalog::LoadHistory() {
    // From the oldest down to the newest: each goes in at the front, so the
    // stored order comes back. Placeholders and missing keys add nothing.
    for (std::size_t i = kHistorySize; i-- > 0;) {
        AddHistoryEntry(
            store_.ReadString(settings::kHistorySection, std::to_string(i), kHistoryPlaceholder));
    }
}

bool UnitCatalog::StoreHistory() const {
    store_.BeginBatch();
    for (std::size_t i = 0; i < kHistorySize; ++i) {
        store_.WriteString(settings::kHistorySection, std::to_string(i), GetHistoryEntry(i));
    }
    return store_.CommitBatch();
}
