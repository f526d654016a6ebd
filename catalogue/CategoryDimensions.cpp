// SPDX-License-Identifier: GPL-3.0-or-later

// The base values are the definitions the built-in table's comments name:
// a base unit's value is written from the same exact constants, never read
// back from a rounded text.
#include "catalogue/CategoryDimensions.h"

#include <numbers>

namespace {

// Angles are in radians. The base value of Angle is 2 * kPi, a full turn, and that of Angle
// (Solid) is (kPi / 180) squared, a square degree of about 0.000305 steradian.
constexpr double kPi = std::numbers::pi;
// In metres, and squared for an area: 43560 * 0.3048 * 0.3048 gives the Area base unit as about
// 4046.856 square metres.
constexpr double kFoot = 0.3048;
// In metres, and cubed for a volume: 7056 * 0.0254 * 0.0254 * 0.0254 gives the Volume (Dry) base
// unit as about 0.115627 cubic metres.
constexpr double kInch = 0.0254;
constexpr double kBtuIT = 1055.05585262;

using D = Dimension;

// clang-format off
constexpr CategoryDimension kTable[] = {
    // Dimension::Of(length, mass, time, current, temperature, amount,
    //               luminous, angle, information, currency)
    {"Acceleration",                   D::Of(1, 0, -2),                 0.01},
    {"Amount of Substance",            D::Of(0, 0, 0, 0, 0, 1),         1},
    {"Angle",                          D::Of(0, 0, 0, 0, 0, 0, 0, 1),   2 * kPi},
    {"Angle (Solid)",                  D::Of(0, 0, 0, 0, 0, 0, 0, 2),   (kPi / 180) * (kPi / 180)},
    {"Angular Velocity",               D::Of(0, 0, -1, 0, 0, 0, 0, 1),  1.0 / 86400},
    {"Area",                           D::Of(2),                        43560 * kFoot * kFoot},
    {"Capacitance",                    D::Of(-2, -1, 4, 2),             1e9},
    {"Charge",                         D::Of(0, 0, 1, 1),               10},
    {"Concentration (Liquid)",         D{},                             1, true},
    {"Concentration (Molar)",          D::Of(-3, 0, 0, 0, 0, 1),        1e9},
    {"Conductance",                    D::Of(-2, -1, 3, 2),             1e9},
    {"Currency",                       D::Of(0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 1},
    {"Current",                        D::Of(0, 0, 0, 1),               10},
    {"Data",                           D::Of(0, 0, 0, 0, 0, 0, 0, 0, 1), 1},
    {"Data Transfer",                  D::Of(0, 0, -1, 0, 0, 0, 0, 0, 1), 1},
    {"Density",                        D::Of(-3, 1),                    1000},
    {"Distance",                       D::Of(1),                        0.01},
    {"Energy",                         D::Of(2, 1, -2),                 1},
    {"Enthalpy (Mass)",                D::Of(2, 0, -2),                 1000},
    {"Enthalpy (Molar)",               D::Of(2, 1, -2, 0, 0, -1),       1},
    {"Enthalpy (Volume)",              D::Of(-1, 1, -2),                1e6},
    {"Flow",                           D::Of(3, 0, -1),                 1e-6 / 3600},
    {"Force",                          D::Of(1, 1, -2),                 1e-5},
    {"Fuel Consumption",               D::Of(-2),                       1e6},
    {"Heat Flux",                      D::Of(0, 1, -3),                 1},
    {"Heat Generation (Vol.)",         D::Of(-1, 1, -3),                1},
    {"Illumination",                   D::Of(-2, 0, 0, 0, 0, 0, 1, 2),  1e4},
    {"Inductance",                     D::Of(2, 1, -2, -2),             1e-9},
    {"Magnetic Flux",                  D::Of(2, 1, -2, -1),             1},
    {"Mass",                           D::Of(0, 1),                     1e-3},
    {"Permeability",                   D::Of(-1, 0, 1),                 1},
    {"Power",                          D::Of(2, 1, -3),                 kBtuIT / 3600},
    {"Pressure",                       D::Of(-1, 1, -2),                101325},
    {"Radiation",                      D::Of(2, 0, -3),                 1e-18},
    {"Radiation Exposure",             D{},                             1, true},
    {"Surface Tension",                D::Of(0, 1, -2),                 1e-3},
    // Degree Celsius: a kelvin wide; the zero is added by the reader.
    {"Temperature",                    D::Of(0, 0, 0, 0, 1),            1},
    {"Temperature Difference",         D::Of(0, 0, 0, 0, 1),            1},
    {"Thermal Conductance (building)", D::Of(0, 1, -3, 0, -1),          1},
    {"Time",                           D::Of(0, 0, 1),                  1},
    {"Torque",                         D::Of(2, 1, -2),                 1},
    {"Velocity",                       D::Of(1, 0, -1),                 0.01 / 3600},
    {"Viscosity (Dynamic)",            D::Of(-1, 1, -1),                1e-3},
    {"Viscosity (Kinematic)",          D::Of(2, 0, -1),                 1},
    {"Volume",                         D::Of(3),                        1e-6},
    {"Volume (Dry)",                   D::Of(3),                        7056 * kInch * kInch * kInch},
};
// clang-format on

}  // namespace

// The whole name must match, case included: "Angle" does not find "Angle (Solid)", and "currency"
// finds nothing. A unit's SI value is its factor times the row's baseValue, so a Distance unit
// with factor 100 is 100 * 0.01 = 1 metre. Go by the name and not the dimension to tell categories
// apart: Energy and Torque share both dimension and base value, as do Temperature and Temperature
// Difference.
const CategoryDimension* FindCategoryDimension(std::string_view category) {
    // The row is taken by reference because its address is returned. A copy would leave the caller
    // with a pointer to a dead local, whereas a table row lasts as long as the program.
    for (const CategoryDimension& row : kTable) {
        if (row.category == category)
            return &row;
    }
    // A miss is an ordinary answer, so callers must test the pointer before reading the dimension.
    return nullptr;
}

// A view of the static table, so it can be kept without copying. Rows flagged conventional are
// included, and a caller that matches by dimension has to look at the flag itself: both such rows
// have an empty dimension and would otherwise look like plain numbers.
std::span<const CategoryDimension> CategoryDimensions() {
    return kTable;
}
