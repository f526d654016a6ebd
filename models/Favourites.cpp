#include "models/Favourites.h"

#include <algorithm>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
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

bool Holds(const UnitCatalog& catalog, const UnitPair& pair) {
    const UnitCategory* category = catalog.FindCategory(pair.category);
    return category && category->FindUnit(pair.inputUnit) && category->FindUnit(pair.outputUnit);
}

}  // namespace

std::string FavouriteText(const UnitPair& pair) {
    return pair.category + ": " + pair.inputUnit + " → " + pair.outputUnit;
}

Favourites::Favourites(SettingsStore& store) : store_(store) {
    const std::string_view section = settings::kFavouritesSection;
    storedCount_ = std::clamp(store_.ReadInt(section, kCount, 0), 0, kMaxCount);
    for (int i = 0; i < storedCount_; ++i) {
        UnitPair pair{store_.ReadString(section, Key(i, kFields[0]), ""),
                      store_.ReadString(section, Key(i, kFields[1]), ""),
                      store_.ReadString(section, Key(i, kFields[2]), "")};
        if (Complete(pair) && !Contains(pair))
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
            row.text.append(kUnavailable);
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
    // The whole list in one write; entries past the new end are deleted.
    const std::string_view section = settings::kFavouritesSection;
    const int count = static_cast<int>(pairs_.size());
    store_.BeginBatch();
    store_.WriteInt(section, kCount, count);
    for (int i = 0; i < count; ++i) {
        const UnitPair& pair = pairs_[static_cast<std::size_t>(i)];
        store_.WriteString(section, Key(i, kFields[0]), pair.category);
        store_.WriteString(section, Key(i, kFields[1]), pair.inputUnit);
        store_.WriteString(section, Key(i, kFields[2]), pair.outputUnit);
    }
    for (int i = count; i < storedCount_; ++i)
        for (std::string_view field : kFields)
            store_.WriteString(section, Key(i, field), std::nullopt);
    storedCount_ = count;
    // A failed write leaves the list as the user sees it; the next change
    // writes it whole again.
    store_.CommitBatch();
}
