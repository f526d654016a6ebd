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
    std::string text;
    std::vector<std::uint32_t> starts;
    auto add = [&](std::string_view category, std::string_view unit) {
        starts.push_back(static_cast<std::uint32_t>(text.size()));
        text += category;
        text += unit;
        text += '\n';
    };
    for (const auto& category : catalog.Categories()) {
        const std::string prefix = category->name + " >> ";
        for (const auto& unit : category->Units())
            add(prefix, DisplayName(*unit, true));
    }
    for (const std::string& entry : CoordinateEntries())
        add(entry, "");
    starts.push_back(static_cast<std::uint32_t>(text.size()));
    const std::string folded = AsciiLower(text);
    auto slice = [&](const std::string& buffer, std::size_t i) {
        return std::string_view(buffer).substr(starts[i], starts[i + 1] - 1 - starts[i]);
    };
    // Sorted once, on the folded keys computed for the search: the list
    // order (folded, then byte order) without folding again per comparison,
    // and every filtered list is then in order as it is taken.
    std::vector<std::size_t> order(starts.size() - 1);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byFold = slice(folded, a).compare(slice(folded, b));
        return byFold != 0 ? byFold < 0 : slice(text, a) < slice(text, b);
    });
    texts_.clear();
    texts_.reserve(text.size());
    folded_.clear();
    folded_.reserve(text.size());
    starts_.clear();
    starts_.reserve(starts.size());
    for (std::size_t i : order) {
        starts_.push_back(static_cast<std::uint32_t>(texts_.size()));
        texts_ += slice(text, i);
        texts_ += '\n';
        folded_ += slice(folded, i);
        folded_ += '\n';
    }
    starts_.push_back(static_cast<std::uint32_t>(texts_.size()));
    ShowAll();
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
    rows_.resize(EntryCount());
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
            return Slice(folded_, i).find(needle) == std::string_view::npos;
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
