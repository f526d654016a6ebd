// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/UnitPair.h"

#include "catalogue/UnitCatalog.h"

// Builds and splits the one-line text of a unit pair, and swaps a pair's names for those of a
// display language. SplitHistoryEntry gives back what HistoryEntryText joined only while the
// category holds neither separator and the input unit no " >> ", as the first of each is taken.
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
    // In "Length: m >> ft" colon is 6, inputStart 8 and arrows 9, which leaves "m"; the output
    // starts at 13.
    pair.inputUnit = arrows > inputStart ? entry.substr(inputStart, arrows - inputStart) : "";
    pair.outputUnit = entry.substr(arrows + 4);
    return pair;
}

UnitPair ShownPair(const UnitCatalog& catalog, const UnitPair& pair, NameLanguage language) {
    UnitPair shown = pair;
    const UnitCategory* category = catalog.FindCategory(pair.category);
    if (category == nullptr || language == NameLanguage::English)
        return shown;
    shown.category = DisplayName(*category, language);
    for (std::string UnitPair::*side : {&UnitPair::inputUnit, &UnitPair::outputUnit}) {
        // Looked up by the name in pair, not in shown; a unit the category lacks keeps its stored
        // text.
        if (const UnitEntry* unit = category->FindUnit(pair.*side))
            shown.*side = DisplayName(*category, *unit, language);
    }
    return shown;
}
