// SPDX-License-Identifier: GPL-3.0-or-later

// The unit database: categories of units, each unit a factor (and for three
// temperature units an offset) against its category's base unit, optionally
// inverse. Conversion always passes through the base unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/NumberText.h"
#include "base/Translate.h"
#include "catalogue/CategoryKind.h"
#include "catalogue/CustomStore.h"
#include "catalogue/UnitEntry.h"
#include "catalogue/UnitNameIndex.h"

class SettingsStore;
struct BuiltinCategory;

enum class CatalogResult {
    AlreadyExists = 1,
    NotFound = 2,
    NotCustom = 3,
    Done = 4,
    Failed = 5,
    Cancelled = 6,  // the user stopped it: nothing changed, and nothing failed
};

// Where a category or unit comes from: the built-in table or the user.
enum class Origin { BuiltIn, Custom };
// Whether adding it also writes its entry to the store.
enum class Persistence { MemoryOnly, Stored };

// What a number-base conversion shows for a text that is no whole number of
// its base, or one outside 32 bits.
inline constexpr std::string_view kNumberBaseError = TrNoop("Error");

// "name [abbreviation]" when asked for and the unit has one, else the name.
std::string DisplayName(const UnitEntry& unit, bool withAbbreviation);
// The same, appended to out (a list of 100,000 names is then no 100,000 strings).
void AppendDisplayName(std::string& out, const UnitEntry& unit, bool withAbbreviation);

// What converting a typed input gives, before the form formats it.
struct ConversionOutcome {
    enum class Kind {
        Value,      // value: the input in the output unit
        Digits,     // text: the number written in the output base
        BadDigits,  // the text is no whole number of the input base (or too big)
        Fault,      // faultCode and text: the evaluator's fault and its message
        NoUnits,    // no input or output unit is chosen
    };
    Kind kind = Kind::NoUnits;
    double value = 0.0;
    std::string text;
    int faultCode = 0;
};

// A custom factor as the store keeps it ("%1.8g" read back).
double StoredFactorValue(double factor);

// x in unit `in` converted to unit `out` of the same category, through the
// base unit.
double ConvertBetween(const UnitEntry& in, const UnitEntry& out, double x);

class UnitCatalog;

// Names are exact, case-sensitive keys. Units keep the order they were added
// in (Units() and the command line's listings follow it; displays sort).
// Unit and category addresses are stable for their lifetime.
class UnitCategory {
  public:
    UnitCategory(UnitCatalog& catalog, std::string name, Origin origin, bool visible,
                 CategoryKind kind = CategoryKind::Linear);
    ~UnitCategory();
    UnitCategory(const UnitCategory&) = delete;
    UnitCategory& operator=(const UnitCategory&) = delete;

    std::string name;
    bool custom = false;
    bool visible = true;
    CategoryKind kind = CategoryKind::Linear;

    CatalogResult AddUnit(std::string_view unitName, std::string_view abbreviation, double factor,
                          double offset, bool inverse, Origin origin, Persistence persistence);
    CatalogResult RemoveUnit(std::string_view unitName);
    void RemoveAllUnits(bool eraseStored);
    CatalogResult SetUnitFactor(std::string_view unitName, double factor);

    const UnitEntry* FindUnit(std::string_view unitName) const;
    // Room for n units without regrowing: the built-in table knows its sizes.
    void ReserveUnits(std::size_t n);
    std::size_t UnitCount() const {
        Arrive();
        return units_.size();
    }
    // Units in the order they were added.
    const std::vector<std::unique_ptr<UnitEntry>>& Units() const {
        Arrive();
        return units_;
    }

    // What the output box is to show for the typed text in unit in, shown
    // in unit out (both of this category), whatever the category's kind:
    // expressions are evaluated for linear categories, whole numbers are
    // rewritten for number bases. The evaluator's fault record goes to
    // standard error only when asked for. mark: the decimal mark the text
    // was typed with (number bases have none).
    ConversionOutcome ConvertInput(const UnitEntry& in, const UnitEntry& out, std::string_view text,
                                   bool writeFaultRecord = true,
                                   DecimalMark mark = DecimalMark::Point) const;

  private:
    friend class UnitCatalog;

    // AddUnit without rounding a custom factor to what the store keeps: for
    // a factor read from the store, which is that already.
    CatalogResult AddUnitAsGiven(std::string_view unitName, std::string_view abbreviation,
                                 double factor, double offset, bool inverse, Origin origin,
                                 Persistence persistence);
    void EraseStoredEntry(const UnitEntry& unit);
    // Brings in this category's custom units while they wait in the store
    // (UnitCatalog::LoadCustomizations): every look at the units asks first.
    void Arrive() const;

    UnitCatalog& catalog_;
    bool unitsPending_ = false;   // its custom units are still in the store only
    bool unitsArriving_ = false;  // ...and are being loaded now
    std::vector<std::unique_ptr<UnitEntry>> units_;
    UnitNameIndex index_;
};

class UnitCatalog {
  public:
    // Enters the built-in table. Reads and writes of custom entries go to
    // store, through the catalogue's CustomStore.
    explicit UnitCatalog(SettingsStore& store);
    // Only the category of that name, for a caller that converts within one
    // (the command line's convert): no other built-in category is entered,
    // and LoadCustomizations adds no other custom category. A name that is
    // no category gives an empty catalogue.
    UnitCatalog(SettingsStore& store, std::string_view onlyCategory);
    // Only the categories of those names, in the table's order (the
    // command line's phrase, whose words name them).
    UnitCatalog(SettingsStore& store, std::span<const std::string> onlyCategories);
    ~UnitCatalog();
    UnitCatalog(const UnitCatalog&) = delete;
    UnitCatalog& operator=(const UnitCatalog&) = delete;

    CatalogResult AddCategory(std::string_view name, Origin origin, Persistence persistence,
                              bool visible = true);
    CatalogResult RemoveCategory(std::string_view name);
    UnitCategory* FindCategory(std::string_view name) const;
    std::size_t CategoryCount() const { return categories_.size(); }
    // Categories in the order they were added.
    const std::vector<std::unique_ptr<UnitCategory>>& Categories() const { return categories_; }
    // Changes whenever a unit or a category is added or removed or a factor
    // set: an index of names built at one revision holds until the next.
    std::uint64_t Revision() const { return revision_; }

    // Sets the flag and writes it to the store.
    CatalogResult SetCategoryVisible(std::string_view name, bool visible);
    bool CategoryVisible(std::string_view name) const;

    static std::string ConvertNumberBase(std::string_view text, std::string_view inputUnitName,
                                         std::string_view outputUnitName);

    // Stored customisations. Loading reads the store and writes nothing.
    CatalogResult LoadCustomUnit(std::string_view key, Persistence persistence);
    // A stored currency factor; a currency the table lacks whose key carries
    // its code is added to the Currency category (not a custom unit).
    CatalogResult LoadStoredFactor(std::string_view key);
    // With unitsWhenAsked the custom units wait in the store (categories,
    // currency factors and visibility do not): a category's arrive when its
    // units are first looked at, all that still wait with LoadPendingUnits.
    // A window with a large store paints before it loads 100,000 units.
    void LoadCustomizations(bool unitsWhenAsked = false);
    bool UnitsPending() const { return pendingCategories_ > 0; }
    // Const, like every look at the units that makes them arrive: what the
    // catalogue holds does not change, only when it is read.
    void LoadPendingUnits() const;
    // Writes every category's visibility flag, in one batch: after the first
    // start each category has its entry. For the owner of the store.
    bool StoreVisibilityFlags();

    // Where the catalogue's own entries are written (custom categories and
    // units, visibility, currency factors); the rest of the store is not
    // reached through the catalogue.
    CustomStore& Stored() { return stored_; }
    const CustomStore& Stored() const { return stored_; }

  private:
    friend class UnitCategory;

    void EnterBuiltinCategory(const BuiltinCategory& category);
    // recent: the category the previous unit went to, kept for the next.
    CatalogResult LoadCustomUnit(std::string_view key, Persistence persistence,
                                 UnitCategory*& recent);
    static CatalogResult AddStoredUnit(UnitCategory& category, const StoredUnitKeyParts& parts,
                                       Persistence persistence);
    void LoadPendingUnitsOf(std::string_view categoryName) const;
    // One pass over the stored units, loading those of the categories
    // marked arriving.
    void LoadArrivingUnits() const;

    CustomStore stored_;
    // Set by the one-category constructors: the only categories this
    // catalogue may hold.
    std::optional<std::vector<std::string>> only_;
    bool Admits(std::string_view name) const;
    std::vector<std::unique_ptr<UnitCategory>> categories_;
    std::unordered_map<std::string_view, UnitCategory*> index_;
    std::uint64_t revision_ = 0;
    mutable std::size_t pendingCategories_ = 0;
};
