// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/Favourites.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "catalogue/UnitCatalog.h"

namespace {

// Three entries a pair, so that any character of a name is kept as it is.
std::string Key(int index, std::string_view field) {
    return std::to_string(index) + "." + std::string(field);
}

constexpr std::string_view kCount = "Count";
constexpr std::string_view kFields[] = {"Category", "Input", "Output"};

bool Same(const UnitPair& a, const UnitPair& b) {
    return a.category == b.category && a.inputUnit == b.inputUnit && a.outputUnit == b.outputUnit;
}

bool Complete(const UnitPair& pair) {
    return !pair.category.empty() && !pair.inputUnit.empty() && !pair.outputUnit.empty();
}

// The three names with a separator no name holds.
std::string Identity(const UnitPair& pair) {
    std::string identity = pair.category;
    identity.append(1, '\0').append(pair.inputUnit).append(1, '\0').append(pair.outputUnit);
    return identity;
}

bool Holds(const UnitCatalog& catalog, const UnitPair& pair) {
    const UnitCategory* category = catalog.FindCategory(pair.category);
    return category && category->FindUnit(pair.inputUnit) && category->FindUnit(pair.outputUnit);
}

}  // namespace

std::string FavouriteText(const UnitPair& pair) {
    return pair.category + ": " + pair.inputUnit + " → " + pair.outputUnit;
}

Favourites::Favourites(SettingsStore& store) : store_(store) {
    // Every numbered entry counts, not only those below Count: a Count
    // written too low by hand or by an older version, a list past what an
    // older version read, and gaps left by an edit all keep their pairs.
    // The numbers give the order; Count is written for older versions only.
    const std::string_view section = settings::kFavouritesSection;
    std::set<Slot> slots;
    store_.ForEachEntryName(section, [&](std::string_view name) {
        const std::size_t dot = name.find('.');
        if (dot == 0 || dot == std::string_view::npos)
            return;
        const std::string_view number = name.substr(0, dot);
        if (number.find_first_not_of("0123456789") != std::string_view::npos)
            return;
        const std::string_view field = name.substr(dot + 1);
        const auto known = std::find(std::begin(kFields), std::end(kFields), field);
        if (known == std::end(kFields))
            return;
        storedKeys_.emplace_back(name);
        const std::size_t lead = std::min(number.find_first_not_of('0'), number.size() - 1);
        slots.insert(
            Slot{number.size() - lead, std::string(number.substr(lead)), std::string(number)});
    });
    std::set<std::string> seen;
    for (const Slot& slot : slots) {
        UnitPair pair{store_.ReadString(section, slot.text + "." + std::string(kFields[0]), ""),
                      store_.ReadString(section, slot.text + "." + std::string(kFields[1]), ""),
                      store_.ReadString(section, slot.text + "." + std::string(kFields[2]), "")};
        if (Complete(pair) && seen.insert(Identity(pair)).second)
            pairs_.push_back(std::move(pair));
    }
}

bool Favourites::Contains(const UnitPair& pair) const {
    return std::any_of(pairs_.begin(), pairs_.end(),
                       [&](const UnitPair& p) { return Same(p, pair); });
}

bool Favourites::Add(const UnitPair& pair) {
    if (!Complete(pair) || Contains(pair))
        return false;
    pairs_.push_back(pair);
    Write();
    return true;
}

bool Favourites::Remove(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= pairs_.size())
        return false;
    pairs_.erase(pairs_.begin() + row);
    Write();
    return true;
}

bool Favourites::Move(int from, int to) {
    const int size = static_cast<int>(pairs_.size());
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return false;
    const auto first = pairs_.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    Write();
    return true;
}

bool Favourites::Toggle(const UnitPair& pair) {
    const auto it = std::find_if(pairs_.begin(), pairs_.end(),
                                 [&](const UnitPair& p) { return Same(p, pair); });
    if (it == pairs_.end())
        return Add(pair);
    Remove(static_cast<int>(it - pairs_.begin()));
    return false;
}

std::vector<FavouriteRow> Favourites::Rows(const UnitCatalog& catalog) const {
    std::vector<FavouriteRow> rows;
    rows.reserve(pairs_.size());
    for (const UnitPair& pair : pairs_) {
        FavouriteRow row{FavouriteText(pair), Holds(catalog, pair)};
        if (!row.available)
            row.text.append(TrString(kUnavailable));
        rows.push_back(std::move(row));
    }
    return rows;
}

const UnitPair* Favourites::Available(const UnitCatalog& catalog, int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= pairs_.size())
        return nullptr;
    const UnitPair& pair = pairs_[static_cast<std::size_t>(row)];
    return Holds(catalog, pair) ? &pair : nullptr;
}

void Favourites::Write() {
    // The whole list in one write, numbered from 0; every other entry of the
    // list read or written before is deleted.
    const std::string_view section = settings::kFavouritesSection;
    const int count = static_cast<int>(pairs_.size());
    std::vector<std::string> written;
    written.reserve(pairs_.size() * std::size(kFields));
    store_.BeginBatch();
    store_.WriteInt(section, kCount, count);
    for (int i = 0; i < count; ++i) {
        const UnitPair& pair = pairs_[static_cast<std::size_t>(i)];
        const std::string_view values[] = {pair.category, pair.inputUnit, pair.outputUnit};
        for (std::size_t f = 0; f < std::size(kFields); ++f) {
            written.push_back(Key(i, kFields[f]));
            store_.WriteString(section, written.back(), values[f]);
        }
    }
    std::sort(written.begin(), written.end());
    for (const std::string& key : storedKeys_)
        if (!std::binary_search(written.begin(), written.end(), key))
            store_.WriteString(section, key, std::nullopt);
    storedKeys_ = std::move(written);
    // A failed write leaves the list as the user sees it; the next change
    // writes it whole again.
    store_.CommitBatch();
}
