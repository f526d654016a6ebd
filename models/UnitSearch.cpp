#include "models/UnitSearch.h"

#include <algorithm>
#include <numeric>

#include "base/Utf8Text.h"
#include "catalogue/UnitCatalog.h"

const std::vector<std::string>& UnitSearch::CoordinateEntries() {
    static const std::vector<std::string> entries = {
        "Coordinate >> latitude and longitude (decimal)",
        "Coordinate >> latitude and longitude (degree, minute, second)",
        "Coordinate >> UTM (northing, easting, zone, hemisphere) ",
    };
    return entries;
}

void UnitSearch::Build(UnitCatalog& catalog) {
    entries_.clear();
    for (const auto& category : catalog.Categories()) {
        for (const auto& unit : category->Units())
            entries_.push_back(category->name + " >> " + DisplayName(*unit, true));
    }
    for (const std::string& entry : CoordinateEntries())
        entries_.push_back(entry);
    // Sorted once, on the folded keys computed for the search: the list
    // order (folded, then byte order) without folding again per comparison,
    // and every filtered list is then in order as it is taken.
    std::vector<std::string> folded;
    folded.reserve(entries_.size());
    for (const std::string& entry : entries_)
        folded.push_back(AsciiLower(entry));
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byFold = folded[a].compare(folded[b]);
        return byFold != 0 ? byFold < 0 : entries_[a] < entries_[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(entries_.size());
    folded_.clear();
    folded_.reserve(entries_.size());
    for (std::size_t i : order) {
        sorted.push_back(std::move(entries_[i]));
        folded_.push_back(std::move(folded[i]));
    }
    entries_ = std::move(sorted);
    ShowAll();
}

void UnitSearch::ShowAll() {
    rows_.resize(entries_.size());
    std::iota(rows_.begin(), rows_.end(), std::uint32_t{0});
    needle_.clear();
}

std::size_t UnitSearch::Filter(std::string_view typed) {
    std::string needle = AsciiLower(typed);
    if (needle.empty()) {
        ShowAll();
        return rows_.size();
    }
    // Every entry holding the new text holds the old one too, when the old
    // is part of the new: the rows shown are all that can still match.
    if (needle.find(needle_) == std::string::npos)
        ShowAll();
    std::erase_if(rows_,
                  [&](std::uint32_t i) { return folded_[i].find(needle) == std::string::npos; });
    needle_ = std::move(needle);
    return rows_.size();
}

SearchRowNames SplitSearchRow(std::string_view row) {
    SearchRowNames names;
    std::size_t arrows = row.find(" >>");
    std::size_t bracket = row.find('[');
    names.category = row.substr(0, arrows == std::string_view::npos ? row.size() : arrows);
    if (arrows == std::string_view::npos) {
        // No separator: no category by this name, the unit is irrelevant.
        return names;
    }
    std::size_t start = arrows + 4;
    if (start > row.size())
        return names;
    if (arrows == 0 || bracket == std::string_view::npos || bracket == 0 || bracket < start + 1) {
        names.unit = row.substr(start);
    } else {
        names.unit = row.substr(start, bracket - 1 - start);
    }
    return names;
}

bool UnitSearch::Pick(UnitCatalog& catalog, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return false;
    SearchRowNames names = SplitSearchRow(Row(static_cast<std::size_t>(row)));
    if (!catalog.SelectCategory(names.category))
        return false;
    catalog.Current()->SetInputUnit(names.unit);
    catalog.Current()->SetOutputUnit(names.unit);
    pickedCategory_ = std::move(names.category);
    pickedUnit_ = std::move(names.unit);
    return true;
}
