// What the output box shows for x in the catalogue's current category.
#pragma once

#include <string>

#include "base/Preferences.h"
#include "base/ResultText.h"
#include "catalogue/UnitCatalog.h"

inline std::string ShownInCurrent(const UnitCatalog& catalog, const Preferences& prefs, double x) {
    if (!catalog.Current() || !catalog.Current()->inputUnit || !catalog.Current()->outputUnit)
        return {};
    return FormatResult(catalog.Current()->Convert(x), prefs.format, prefs.precision);
}
