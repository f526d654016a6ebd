// SPDX-License-Identifier: GPL-3.0-or-later

// What the output box shows for x converted between two units.
#pragma once

#include <string>

#include "base/Preferences.h"
#include "base/ResultText.h"
#include "catalogue/UnitCatalog.h"
#include "models/Session.h"

// Empty when either unit is unset.
inline std::string Shown(const UnitEntry* in, const UnitEntry* out, const Preferences& prefs,
                         double x) {
    if (!in || !out)
        return {};
    return FormatResult(ConvertBetween(*in, *out, x), prefs.format, prefs.precision);
}

// The same for the pair the session shows in its current category.
inline std::string ShownInCurrent(const Session& session, const Preferences& prefs, double x) {
    return Shown(session.InputUnit(), session.OutputUnit(), prefs, x);
}
