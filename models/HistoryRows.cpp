#include "models/HistoryRows.h"

#include "catalogue/UnitCatalog.h"

std::string HistoryEntryText(std::string_view category, std::string_view inputUnit,
                             std::string_view outputUnit) {
    std::string entry;
    entry.reserve(category.size() + inputUnit.size() + outputUnit.size() + 6);
    entry.append(category).append(": ").append(inputUnit).append(" >> ").append(outputUnit);
    return entry;
}

std::optional<UnitPair> SplitHistoryEntry(std::string_view entry) {
    std::size_t colon = entry.find(": ");
    std::size_t arrows = entry.find(" >> ");
    if (colon == std::string_view::npos || arrows == std::string_view::npos)
        return std::nullopt;
    UnitPair pair;
    pair.category = entry.substr(0, colon);
    // A unit name holding ": " makes the separators overlap; the slice is then
    // empty and names no unit, rather than reading outside the text.
    std::size_t inputStart = colon + 2;
    pair.inputUnit = arrows > inputStart ? entry.substr(inputStart, arrows - inputStart) : "";
    pair.outputUnit = entry.substr(arrows + 4);
    return pair;
}

bool MakePairCurrent(UnitCatalog& catalog, std::string_view entry) {
    auto pair = SplitHistoryEntry(entry);
    if (!pair || !catalog.SelectCategory(pair->category))
        return false;
    catalog.Current()->SetInputUnit(pair->inputUnit);
    catalog.Current()->SetOutputUnit(pair->outputUnit);
    return true;
}

std::vector<std::string> HistoryRows(const UnitCatalog& catalog) {
    std::vector<std::string> rows;
    rows.reserve(UnitCatalog::kHistorySize);
    for (std::size_t i = 0; i < UnitCatalog::kHistorySize; ++i)
        rows.push_back(catalog.GetHistoryEntry(i));
    return rows;
}

bool PickHistoryRow(UnitCatalog& catalog, int row) {
    if (row < 0)
        return false;
    return MakePairCurrent(catalog, catalog.GetHistoryEntry(static_cast<std::size_t>(row)));
}
