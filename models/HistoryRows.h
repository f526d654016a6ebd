// The History pane without its widget: the rows it shows and what a
// double-click on one of them does to the catalogue.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UnitCatalog;

struct UnitPair {
    std::string category;
    std::string inputUnit;
    std::string outputUnit;
};

// category + ": " + input + " >> " + output
std::string HistoryEntryText(std::string_view category, std::string_view inputUnit,
                             std::string_view outputUnit);

// Splits at the first ": " and the first " >> "; nothing when either is
// missing, as in the placeholder "...".
std::optional<UnitPair> SplitHistoryEntry(std::string_view entry);

// Makes the pair's category current with its two units. False when the entry
// is no pair or its category no longer exists; the catalogue is then as it was.
bool MakePairCurrent(UnitCatalog& catalog, std::string_view entry);

// All 25 rows, newest first, placeholders at the end.
std::vector<std::string> HistoryRows(const UnitCatalog& catalog);

// Double-click on row (-1: no selection). True when the pane is to announce
// the new selection to the form.
bool PickHistoryRow(UnitCatalog& catalog, int row);
