#include "models/UnitSearch.h"

#include "base/ListOrder.h"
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
    folded_.clear();
    folded_.reserve(entries_.size());
    for (const std::string& entry : entries_)
        folded_.push_back(FoldCase(entry));
    rows_ = entries_;
    SortList(rows_);
}

const std::vector<std::string>& UnitSearch::Filter(std::string_view typed) {
    const std::string needle = FoldCase(typed);
    rows_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (folded_[i].find(needle) != std::string::npos)
            rows_.push_back(entries_[i]);
    }
    SortList(rows_);
    return rows_;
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
    SearchRowNames names = SplitSearchRow(rows_[static_cast<std::size_t>(row)]);
    if (!catalog.SelectCategory(names.category))
        return false;
    catalog.Current()->SetInputUnit(names.unit);
    catalog.Current()->SetOutputUnit(names.unit);
    pickedCategory_ = std::move(names.category);
    pickedUnit_ = std::move(names.unit);
    return true;
}
