// The unit database: categories of units, each unit a factor (and for three
// temperature units an offset) against its category's base unit, optionally
// inverse. Conversion always passes through the base unit.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SettingsStore;
struct Preferences;

enum CatalogResult : int {
    AlreadyExists = 1,
    NotFound = 2,
    NotCustom = 3,
    Done = 4,
    Failed = 5,
};

struct UnitEntry {
    std::string name;
    std::string abbreviation;  // " " means the unit has no abbreviation
    double factor = 0.0;
    double offset = 0.0;
    int custom = 0;
    int inverse = 0;
};

// The entry name under which a custom unit is stored:
// name + "@" + category + "?val=" + "%1.8g" of factor + "?i=" + inverse.
std::string StoredUnitKey(std::string_view unitName, std::string_view categoryName, double factor,
                          int inverse);

class UnitCatalog;

// Names are exact, case-sensitive keys. Units keep the order they were added
// in (the walks and the command line's listings follow it; displays sort).
// Unit and category addresses are stable for their lifetime.
class UnitCategory {
  public:
    UnitCategory(UnitCatalog& catalog, std::string name, int custom, int visible);
    ~UnitCategory();
    UnitCategory(const UnitCategory&) = delete;
    UnitCategory& operator=(const UnitCategory&) = delete;

    std::string name;
    const UnitEntry* inputUnit = nullptr;   // none until set; cleared if removed
    const UnitEntry* outputUnit = nullptr;  // none until set; cleared if removed
    int custom = 0;
    int visible = 1;

    CatalogResult AddUnit(std::string_view unitName, std::string_view abbreviation, double factor,
                          double offset, int inverse, int customFlag, int store);
    CatalogResult RemoveUnit(std::string_view unitName);
    void RemoveAllUnits(bool eraseStored);
    bool SetInputUnit(std::string_view unitName);
    bool SetOutputUnit(std::string_view unitName);
    CatalogResult SetUnitFactor(std::string_view unitName, double factor);

    const UnitEntry* FindUnit(std::string_view unitName) const;
    // Room for n units without regrowing: the built-in table knows its sizes.
    void ReserveUnits(std::size_t n);
    std::size_t UnitCount() const { return units_.size(); }
    // Units in the order they were added.
    const std::vector<std::unique_ptr<UnitEntry>>& Units() const { return units_; }

    // The walk: RestartUnits (shared by all categories), then NextUnit or
    // NextUnitDisplayName until the end (none / the empty text).
    void RestartUnits();
    const UnitEntry* NextUnit();
    std::string NextUnitDisplayName(int showAbbreviation);

    // The converted value's text, or the empty text when either unit is unset.
    std::string Convert(double x) const;
    // The number itself; NaN when either unit is unset.
    double ConvertValue(double x) const;

  private:
    void EraseStoredEntry(const UnitEntry& unit);
    bool AtWalkStart();

    UnitCatalog& catalog_;
    std::vector<std::unique_ptr<UnitEntry>> units_;
    std::unordered_map<std::string_view, UnitEntry*> index_;  // keys view units_' names
    std::size_t cursor_ = 0;
};

class UnitCatalog {
  public:
    // Enters the built-in table and fills the history with placeholders.
    // Writes go to store; conversions format with prefs' Format and Precision.
    UnitCatalog(SettingsStore& store, const Preferences& prefs);
    ~UnitCatalog();
    UnitCatalog(const UnitCatalog&) = delete;
    UnitCatalog& operator=(const UnitCatalog&) = delete;

    CatalogResult AddCategory(std::string_view name, int store, int custom, int visible);
    CatalogResult RemoveCategory(std::string_view name);
    bool SelectCategory(std::string_view name);
    std::string CurrentCategoryName() const;
    UnitCategory* Current() const { return current_; }
    UnitCategory* FindCategory(std::string_view name) const;
    std::size_t CategoryCount() const { return categories_.size(); }
    // Categories in the order they were added.
    const std::vector<std::unique_ptr<UnitCategory>>& Categories() const { return categories_; }

    void RestartCategories();
    UnitCategory* NextCategory();

    CatalogResult SetCategoryVisible(std::string_view name, int visible);
    int CategoryVisible(std::string_view name) const;

    // Forwarders to the current category; with no current category they
    // return NotFound, the empty text or nothing.
    CatalogResult AddUnitToCurrent(std::string_view unitName, std::string_view abbreviation,
                                   double factor, double offset, int inverse, int custom,
                                   int store);
    CatalogResult RemoveUnitFromCurrent(std::string_view unitName);
    std::string NextDisplayNameInCurrent(int showAbbreviation);
    std::string ConvertInCurrent(double x) const;

    static std::string ConvertNumberBase(std::string_view text, std::string_view inputUnitName,
                                         std::string_view outputUnitName);

    // Stored customisations.
    CatalogResult LoadCustomUnit(std::string_view key, int store);
    CatalogResult LoadStoredFactor(std::string_view key);
    void LoadCustomizations();

    // History: newest first, at most 25 entries, "..." for empty rows.
    static constexpr std::size_t kHistorySize = 25;
    static constexpr std::string_view kHistoryPlaceholder = "...";
    void AddHistoryEntry(std::string_view entry);
    std::string GetHistoryEntry(std::size_t index) const;
    void LoadHistory();
    bool StoreHistory() const;

    SettingsStore& Store() const { return store_; }
    const Preferences& Prefs() const { return prefs_; }

  private:
    friend class UnitCategory;

    SettingsStore& store_;
    const Preferences& prefs_;
    std::vector<std::string> history_;
    std::vector<std::unique_ptr<UnitCategory>> categories_;
    std::unordered_map<std::string_view, UnitCategory*> index_;
    UnitCategory* current_ = nullptr;
    std::size_t cursor_ = 0;
    // The two process-wide restart requests of the walks; both start set.
    bool restartCategories_ = true;
    bool restartUnits_ = true;
};
