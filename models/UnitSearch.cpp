#include "models/UnitSearch.h"

#include <string.h>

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
    starts_.clear();
    starts_.reserve(entries_.size() + 1);
    for (std::size_t i : order) {
        sorted.push_back(std::move(entries_[i]));
        starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
        folded_ += folded[i];
        folded_ += '\n';
    }
    starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
    entries_ = std::move(sorted);
    ShowAll();
}

std::string_view UnitSearch::Folded(std::uint32_t entry) const {
    return std::string_view(folded_).substr(starts_[entry],
                                            starts_[entry + 1] - 1 - starts_[entry]);
}

void UnitSearch::FindEverywhere(std::string_view needle) {
    // One pass of memmem over every folded entry at once: with 100,000
    // entries this is what a first key costs.
    rows_.clear();
    const char* text = folded_.data();
    std::size_t from = 0;
    std::uint32_t entry = 0;
    while (from < folded_.size()) {
        const void* hit =
            ::memmem(text + from, folded_.size() - from, needle.data(), needle.size());
        if (!hit)
            break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
        while (starts_[entry + 1] <= at)
            ++entry;
        // A hit that runs past its entry's end is no hit (the needle holds
        // the separator); look again from the next byte.
        if (at + needle.size() < starts_[entry + 1]) {
            rows_.push_back(entry);
            from = starts_[entry + 1];
        } else {
            from = at + 1;
        }
    }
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
    if (needle.find(needle_) == std::string::npos || needle_.empty())
        FindEverywhere(needle);
    else
        std::erase_if(rows_, [&](std::uint32_t i) {
            return Folded(i).find(needle) == std::string_view::npos;
        });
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
