// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue with a user's additions, for the phrase readers' tests: a
// unit in a built-in category (smoot, 170.18 cm) and a category of their own
// (Pizza: slice, and pie of 8 slices).
#pragma once

#include "catalogue/UnitCatalog.h"

inline bool AddCustomUnits(UnitCatalog& catalog) {
    catalog.FindCategory("Distance")
        ->AddUnit("smoot", " ", 170.18, 0, false, Origin::Custom, Persistence::MemoryOnly);
    catalog.AddCategory("Pizza", Origin::Custom, Persistence::MemoryOnly);
    UnitCategory* pizza = catalog.FindCategory("Pizza");
    pizza->AddUnit("slice", "sl", 1, 0, false, Origin::Custom, Persistence::MemoryOnly);
    pizza->AddUnit("pie", " ", 8, 0, false, Origin::Custom, Persistence::MemoryOnly);
    return true;
}
