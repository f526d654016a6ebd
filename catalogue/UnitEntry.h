// SPDX-License-Identifier: GPL-3.0-or-later

// One unit of a category: its names and its factor (and for three
// temperature units an offset) against the category's base unit.
#pragma once

#include <string>

struct UnitEntry {
    std::string name;
    std::string abbreviation;  // " " means the unit has no abbreviation
    double factor = 0.0;
    double offset = 0.0;
    bool custom = false;
    bool inverse = false;
};
