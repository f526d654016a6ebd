// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue's one door to the store: the entry names under which custom
// categories, custom units, visibility flags and stored currency factors are
// kept are made, read and written here and nowhere else. The names carry all
// the data; their format is described once, in CustomStore.cpp.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/StoreIndex.h"

class SettingsStore;

// The entry name under which a custom unit is stored (its factor to eight
// significant digits).
std::string StoredUnitKey(std::string_view unitName, std::string_view categoryName, double factor,
                          bool inverse);

// A custom unit's key, read back.
struct StoredUnitKeyParts {
    std::string_view unitName;
    std::string_view categoryName;
    double factor = 0.0;
    bool inverse = false;
    // The factor's text had at most eight significant digits and reads as a
    // normal number: factor is then already what the store keeps.
    bool factorAsStored = false;
};

// A stored currency factor's key, read back. date and code are empty in the
// entries of earlier versions, which carried the factor alone.
struct StoredFactorKeyParts {
    std::string_view unitName;
    std::string_view categoryName;
    double factor = 0.0;
    std::string_view date;  // of the document the rate came from
    std::string_view code;  // the currency's code, three capital letters
};

// The pieces are found from the key's ends, so that a category name holding
// the markers still reads back whole. A key with the markers missing or out
// of order, or without a unit name, gives nothing. An unreadable factor
// reads as 0, as strtod reads it; the views point into key.
std::optional<StoredUnitKeyParts> ParseStoredUnitKey(std::string_view key);
// A custom unit's key as a large store's index picks it: by the unit's name
// and its category's (base/StoreIndex.h).
std::optional<LineKeys> StoredUnitLineKeys(std::string_view key);

// A custom unit's factor must be positive and finite: 0, a negative number,
// an infinity or NaN would turn every conversion through the unit into 0, a
// wrong sign, inf or nan. The dialog and the import refuse such factors; the
// start-up load leaves such a unit out and its entry in the store.
bool CustomFactorAccepted(double factor);
// What a currency entry's date and code may hold: digits and "-" for a date,
// three capital letters for a code; anything else is left out of the key.
bool RatesDateAccepted(std::string_view date);
bool CurrencyCodeAccepted(std::string_view code);
std::optional<StoredFactorKeyParts> ParseStoredFactorKey(std::string_view key);

// Every write of the catalogue's entries, and the reads that load them. The
// catalogue holds one; it gives no way to the rest of the store.
class CustomStore {
  public:
    explicit CustomStore(SettingsStore& store) : store_(store) {}

    void WriteCategory(std::string_view name);
    void EraseCategory(std::string_view name);
    void WriteUnit(std::string_view unitName, std::string_view categoryName, double factor,
                   bool inverse);
    void EraseUnit(std::string_view unitName, std::string_view categoryName, double factor,
                   bool inverse);
    void WriteVisible(std::string_view categoryName, bool visible);
    bool ReadVisible(std::string_view categoryName, bool fallback) const;
    // The currency's factor in "CurrencyValues" with the date of its
    // document and its code (either may be empty), and that currency's
    // earlier entries deleted: start-up applies every entry in the store's
    // order, and with one entry a currency that order decides nothing.
    void WriteCurrencyFactor(std::string_view unitName, double factor, std::string_view date,
                             std::string_view code);

    // The stored names, in the store's order, as views that last while
    // visit writes nothing.
    using Visit = std::function<void(std::string_view)>;
    void ForEachCategory(const Visit& visit) const;
    void ForEachUnitKey(const Visit& visit) const;
    void ForEachFactorKey(const Visit& visit) const;

    // Many writes in one (see SettingsStore::BeginBatch).
    void BeginBatch();
    bool CommitBatch();

  private:
    SettingsStore& store_;
};
