// Favourite unit pairs: pinned by the user, in the user's order, kept in a
// section of the settings file of their own and written at each change. A
// pair whose category or units are gone (a custom unit renamed or removed)
// stays in the list, shown as unavailable, until the user removes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/UnitPair.h"

class SettingsStore;
class UnitCatalog;

struct FavouriteRow {
    std::string text;  // "category: input unit → output unit"
    bool available = true;
};

class Favourites {
  public:
    // Reads the stored list; entries that are incomplete or repeated are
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

    static constexpr std::string_view kUnavailable = " (unavailable)";
    // At most this many are read back: the section is a list, not a store.
    static constexpr int kMaxCount = 1000;

  private:
    void Write();

    SettingsStore& store_;
    std::vector<UnitPair> pairs_;
    int storedCount_ = 0;
};

// "category: input unit → output unit"
std::string FavouriteText(const UnitPair& pair);
