// SPDX-License-Identifier: GPL-3.0-or-later

// Favourite unit pairs: pinned by the user, in the user's order, kept in a
// section of the settings file of their own and written at each change. A
// pair whose category or units are gone (a custom unit renamed or removed)
// stays in the list, shown as unavailable, until the user removes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Translate.h"
#include "models/UnitPair.h"

class SettingsStore;
class UnitCatalog;

struct FavouriteRow {
    std::string text;  // "category: input unit → output unit"
    bool available = true;
};

class Favourites {
  public:
    // Reads the stored list, every numbered entry whatever its Count, in the
    // order of the numbers; entries that are incomplete or repeated are
    // skipped (and dropped at the next write).
    explicit Favourites(SettingsStore& store);

    const std::vector<UnitPair>& Pairs() const { return pairs_; }
    bool Contains(const UnitPair& pair) const;

    // Each returns whether the list changed; a change is written at once.
    bool Add(const UnitPair& pair);
    bool Remove(int row);
    // Moves row `from` so that it ends up at row `to`.
    bool Move(int from, int to);
    // Stars an unstarred pair and unstars a starred one; true when starred.
    bool Toggle(const UnitPair& pair);

    // The rows of the pane, in the list's order, each checked against what
    // the catalogue holds now.
    std::vector<FavouriteRow> Rows(const UnitCatalog& catalog) const;
    // The row's pair when the catalogue holds its category and units; null
    // for no row or an unavailable pair.
    const UnitPair* Available(const UnitCatalog& catalog, int row) const;

    static constexpr std::string_view kUnavailable = TrNoop(" (unavailable)");

  private:
    // An entry's number as written ("007"), ordered by its value: digits
    // without leading zeros, shorter first, then the text itself.
    struct Slot {
        std::size_t digits;
        std::string value;
        std::string text;
        auto operator<=>(const Slot&) const = default;
    };

    void Write();

    SettingsStore& store_;
    std::vector<UnitPair> pairs_;
    // The list's entry names in the store, for the next write to delete
    // what it does not write again.
    std::vector<std::string> storedKeys_;
};

// "category: input unit → output unit"
std::string FavouriteText(const UnitPair& pair);
