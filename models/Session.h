// SPDX-License-Identifier: GPL-3.0-or-later

// The user's state over the unit catalogue: the category shown, the input and
// output unit chosen in each category, the 25-row history, the favourites and
// the preferences. The session is what writes the selection's history to the
// store, and Session::Open is the one start-up: it opens the settings store
// (the only place that does) and loads only the parts its caller names.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Preferences.h"
#include "catalogue/LocalNames.h"
#include "catalogue/UnitCatalog.h"
#include "currency/RatesPolicy.h"
#include "models/UnitPair.h"

class CurrencyUpdater;
class Favourites;
class SettingsStore;
class StoreFile;

// Where the settings store comes from; Session::Open opens it.
class StoreSource {
  public:
    // The file at path (empty: $XDG_CONFIG_HOME/Vardimo/Vardimo.INI), read
    // and written: the command line's commands that change the store.
    static StoreSource File(std::filesystem::path path = {});
    // The user's file as the window opens it: a large store gets its heap
    // prepared before it is read, and a store that cannot be used is
    // reported on standard error (the program then runs on the defaults).
    static StoreSource ProgramFile();
    // The file's bytes, read once, as a document in memory: nothing done to
    // it reaches the file (the command line's reading commands).
    static StoreSource Snapshot(std::string text);
    // A store the caller made (tests).
    static StoreSource Given(std::unique_ptr<SettingsStore> store);

    // The file's bytes for Snapshot; false, with the reason, when the file
    // cannot be read (a missing file reads as empty).
    static bool ReadFile(const std::filesystem::path& path, std::string& text, std::string& error);
    static std::filesystem::path DefaultPath();

    StoreSource(StoreSource&&) noexcept;
    StoreSource& operator=(StoreSource&&) noexcept;
    ~StoreSource();

  private:
    friend class Session;
    enum class Kind { File, ProgramFile, Snapshot, Given };
    explicit StoreSource(Kind kind);
    std::unique_ptr<SettingsStore> Open();

    Kind kind_;
    std::filesystem::path path_;
    std::string text_;
    std::unique_ptr<SettingsStore> given_;
};

class Session {
  public:
    // What Open loads.
    enum Part : unsigned {
        kCatalogue = 1u << 0,       // the built-in table
        kCustomisations = 1u << 1,  // custom categories and units, visibility flags
        kRates = 1u << 2,           // the stored currency factors and the updater
        kHistory = 1u << 3,
        kFavourites = 1u << 4,
        kPreferences = 1u << 5,
        kWindow = kCatalogue | kCustomisations | kRates | kHistory | kFavourites | kPreferences,
    };
    struct What {
        unsigned parts = 0;
        // With kCatalogue: only this category is built (the command line's
        // convert)...
        std::optional<std::string> onlyCategory;
        // ...or only the one this pair of unit names settles on, found in the
        // built-in table and the stored custom entries (the whole catalogue
        // when it settles on none, so that the look-up can say why).
        std::optional<std::pair<std::string, std::string>> onlyPair;
        // ...or only these (a phrase's, from the words it was read with).
        std::vector<std::string> onlyCategories;
        // With kCustomisations: a store of kUnitsWhenAskedFrom custom units
        // or more leaves them in the store until they are looked at
        // (UnitCatalog::LoadCustomizations); the window loads the rest after
        // its first paint.
        bool unitsWhenAsked = false;
    };
    static constexpr std::size_t kUnitsWhenAskedFrom = 10'000;

    // What the parts only, over the whole catalogue.
    static What Parts(unsigned parts);

    // Opens the store and loads what names; nothing is written.
    static std::unique_ptr<Session> Open(StoreSource source, const What& what);
    // A session over a catalogue and a store the caller keeps (tests,
    // tools): nothing is loaded, the history is empty.
    Session(UnitCatalog& catalog, SettingsStore& store);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    UnitCatalog& Catalog() const { return *catalog_; }
    bool HasCatalog() const { return catalog_ != nullptr; }
    // For the settings outside the session (the window's layout and look).
    SettingsStore& Store() const { return *store_; }
    Preferences& Prefs() { return prefs_; }
    const Preferences& Prefs() const { return prefs_; }
    // Opened with kRates.
    CurrencyUpdater& Updater() const { return *updater_; }
    bool HasRates() const { return updater_ != nullptr; }
    // Opened with kFavourites.
    Favourites& Favs() const { return *favourites_; }
    // Which download runs as the program starts: StartUp when the
    // preferences say so, else none (selecting Currency, the status bar and
    // Update Now wait for the user). The currency room's policy decides.
    RatesTrigger TriggerAtStartup() const;

    // The language category and unit names are shown in; what is stored
    // keeps the English names whatever it is. English until set.
    void SetNameLanguage(NameLanguage language) { nameLanguage_ = language; }
    NameLanguage ShownLanguage() const { return nameLanguage_; }

    // The category shown, and the pair chosen in each category.
    bool SelectCategory(std::string_view name);
    UnitCategory* Current() const;
    std::string CurrentCategoryName() const;
    // The current category's input and output unit; null when unset or gone.
    const UnitEntry* InputUnit() const;
    const UnitEntry* OutputUnit() const;
    const UnitEntry* InputUnitOf(const UnitCategory& category) const;
    const UnitEntry* OutputUnitOf(const UnitCategory& category) const;
    // False, and the choice unchanged, when the current category has no
    // unit of that name.
    bool SetInputUnit(std::string_view unitName);
    bool SetOutputUnit(std::string_view unitName);
    // The pair the current category shows; empty names when there is no
    // category or a unit is unset.
    UnitPair CurrentPair() const;
    // Makes a favourite row's pair current; false for no row or an
    // unavailable pair, and the selection is then as it was.
    bool PickFavourite(const Favourites& favourites, int row);
    // The input value in the output unit; NaN when either is unset.
    double Convert(double x) const;
    // The current category's ConvertInput with the chosen pair; NoUnits
    // when either unit is unset.
    ConversionOutcome ConvertInput(std::string_view text, bool writeFaultRecord = true) const;

    // History: newest first, at most 25 entries, "..." for empty rows.
    static constexpr std::size_t kHistorySize = 25;
    static constexpr std::string_view kHistoryPlaceholder = "...";
    void AddHistoryEntry(std::string_view entry);
    std::string GetHistoryEntry(std::size_t index) const;
    void LoadHistory();
    bool StoreHistory() const;

  private:
    struct Pair {
        std::string input;
        std::string output;
    };
    Session();
    void Load(const What& what);
    const Pair* PairOf(std::string_view category) const;
    bool SetUnit(std::string Pair::*side, std::string_view unitName);

    std::unique_ptr<SettingsStore> ownedStore_;
    std::unique_ptr<UnitCatalog> ownedCatalog_;
    SettingsStore* store_ = nullptr;
    UnitCatalog* catalog_ = nullptr;
    Preferences prefs_;
    std::unique_ptr<CurrencyUpdater> updater_;
    std::unique_ptr<Favourites> favourites_;
    std::string current_;
    std::map<std::string, Pair, std::less<>> pairs_;
    std::vector<std::string> history_;
    NameLanguage nameLanguage_ = NameLanguage::English;
};

// The store's text for a command line's session that opens what (the file
// main opened): a session of one category, or of the one category a pair
// settles on, gets the store without the other categories' custom units
// (read through the store's index when it is large, base/StoreIndex.h), what
// then names that category; any other session gets the whole text. False,
// with the reason, when the file cannot be read.
bool ReadStoreFor(const StoreFile& file, Session::What& what, std::string& text,
                  std::string& error);
