// SPDX-License-Identifier: GPL-3.0-or-later

// A category with an input and an output unit, and the text under which the
// history and the favourites keep it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/LocalNames.h"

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

// The pair as the window shows it: each name the catalogue holds in the
// language, any other as stored.
UnitPair ShownPair(const UnitCatalog& catalog, const UnitPair& pair, NameLanguage language);
