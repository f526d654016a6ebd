// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in catalogue as data: entered by UnitCatalog's constructor in
// this order, before anything is read from the settings store.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/CategoryKind.h"

// The names are places in one text of the table, not pointers: a pointer in
// a position-independent program is a relocation, which the loader writes at
// every start, and the table's pointers were some 17 pages of them.
struct BuiltinUnit {
    std::uint32_t nameAt;
    std::uint32_t nameLength;
    std::uint32_t abbreviationAt;
    std::uint32_t abbreviationLength;
    double factor;  // base units of the category per one unit
    double offset;  // added after scaling; temperatures only
    bool inverse;   // a value x is factor / x base units

    std::string_view Name() const;
    std::string_view Abbreviation() const;  // " " when the unit has no abbreviation
};

struct BuiltinCategory {
    const char* name;
    bool visible;  // shown in the category chooser by default
    std::span<const BuiltinUnit> units;
    CategoryKind kind = CategoryKind::Linear;
};

std::span<const BuiltinCategory> BuiltinCatalog();
