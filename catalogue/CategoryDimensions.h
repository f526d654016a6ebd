// SPDX-License-Identifier: GPL-3.0-or-later

// Each built-in category's dimension and the value of its base unit in the
// coherent SI unit of that dimension (radian, bit and euro for angle,
// information and currency), so that every catalogue unit is a quantity:
// its factor times its category's base value.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/Dimension.h"

struct CategoryDimension {
    const char* category;
    Dimension dimension;
    double baseValue;  // the base unit in coherent SI units
    // Units equated by a convention (sievert beside roentgen, ppm as mg/L):
    // the category is a quantity of its own and converts only among its units.
    bool conventional = false;
};

// Nothing for a category that takes no part (number bases, SI prefixes) or
// that is not built in (a custom category is a quantity of its own).
const CategoryDimension* FindCategoryDimension(std::string_view category);
std::span<const CategoryDimension> CategoryDimensions();
