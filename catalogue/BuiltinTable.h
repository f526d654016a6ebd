// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in catalogue as data: entered by UnitCatalog's constructor in
// this order, before anything is read from the settings store.
#pragma once

#include <span>

#include "catalogue/CategoryKind.h"

struct BuiltinUnit {
    const char* name;
    const char* abbreviation;  // " " when the unit has no abbreviation
    double factor;             // base units of the category per one unit
    double offset;             // added after scaling; temperatures only
    bool inverse;              // a value x is factor / x base units
};

struct BuiltinCategory {
    const char* name;
    bool visible;  // shown in the category chooser by default
    std::span<const BuiltinUnit> units;
    CategoryKind kind = CategoryKind::Linear;
};

std::span<const BuiltinCategory> BuiltinCatalog();
