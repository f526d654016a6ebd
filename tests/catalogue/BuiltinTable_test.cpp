// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in table against the catalogue it builds: the category list,
// factors against their definitions, defining identities as the output box
// shows them, families that must convert exactly, and properties every unit
// must have.
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/BuiltinTable.h"
#include "catalogue/UnitCatalog.h"
#include "support/CatalogTestSupport.h"

namespace {

class BuiltinTable : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};

    const UnitEntry& Unit(std::string_view category, std::string_view name) {
        const UnitCategory* c = catalog.FindCategory(category);
        static const UnitEntry kMissing{};
        if (c == nullptr) {
            ADD_FAILURE() << "no category " << category;
            return kMissing;
        }
        const UnitEntry* u = c->FindUnit(name);
        if (u == nullptr) {
            ADD_FAILURE() << "no unit " << name << " in " << category;
            return kMissing;
        }
        return *u;
    }

    // The output box's text for x from -> to, with the default format.
    std::string Convert(std::string_view category, std::string_view from, std::string_view to,
                        double x) {
        const UnitCategory* c = catalog.FindCategory(category);
        EXPECT_NE(c, nullptr) << category;
        in = c ? c->FindUnit(from) : nullptr;
        out = c ? c->FindUnit(to) : nullptr;
        EXPECT_NE(in, nullptr) << from;
        EXPECT_NE(out, nullptr) << to;
        return Shown(in, out, prefs, x);
    }
    // x in the pair the last Convert used.
    double Again(double x) const { return ConvertBetween(*in, *out, x); }

    const UnitEntry* in = nullptr;
    const UnitEntry* out = nullptr;
};

struct CategoryRow {
    const char* name;
    std::size_t units;
    int visible;
};

// clang-format off
constexpr CategoryRow kCategoryRows[] = {
    {"Acceleration", 10, 1},
    {"Amount of Substance", 4, 0},
    {"Angle", 16, 1},
    {"Angle (Solid)", 7, 0},
    {"Angular Velocity", 12, 0},
    {"Area", 18, 1},
    {"Capacitance", 7, 0},
    {"Charge", 8, 1},
    {"Concentration (Liquid)", 11, 0},
    {"Concentration (Molar)", 12, 0},
    {"Conductance", 10, 1},
    {"Currency", 34, 1},
    {"Current", 8, 1},
    {"Data", 31, 1},
    {"Data Transfer", 152, 1},
    {"Density", 15, 1},
    {"Distance", 100, 1},
    {"Energy", 27, 1},
    {"Enthalpy (Mass)", 5, 0},
    {"Enthalpy (Molar)", 7, 0},
    {"Enthalpy (Volume)", 5, 0},
    {"Flow", 36, 0},
    {"Force", 13, 1},
    {"Fuel Consumption", 18, 1},
    {"Heat Flux", 25, 0},
    {"Heat Generation (Vol.)", 11, 0},
    {"Illumination", 9, 0},
    {"Inductance", 21, 0},
    {"Magnetic Flux", 14, 0},
    {"Mass", 15, 1},
    {"Numbers", 35, 1},
    {"Permeability", 5, 1},
    {"Power", 70, 1},
    {"Pressure", 22, 1},
    {"Radiation", 19, 0},
    {"Radiation Exposure", 11, 0},
    {"SI Prefix", 18, 1},
    {"Surface Tension", 11, 0},
    {"Temperature", 5, 1},
    {"Temperature Difference", 5, 1},
    {"Thermal Conductance (building)", 4, 1},
    {"Time", 48, 1},
    {"Torque", 13, 1},
    {"Velocity", 18, 1},
    {"Viscosity (Dynamic)", 23, 0},
    {"Viscosity (Kinematic)", 28, 0},
    {"Volume", 29, 1},
    {"Volume (Dry)", 8, 1},
};
// clang-format on

TEST_F(BuiltinTable, CategoriesInOrderWithTheirCountsAndVisibility) {
    ASSERT_EQ(catalog.CategoryCount(), std::size(kCategoryRows));
    std::size_t units = 0;
    int hidden = 0;
    for (std::size_t i = 0; i < std::size(kCategoryRows); ++i) {
        const CategoryRow& row = kCategoryRows[i];
        const UnitCategory& c = *catalog.Categories()[i];
        EXPECT_EQ(c.name, row.name) << "category #" << i + 1;
        EXPECT_EQ(c.UnitCount(), row.units) << row.name;
        EXPECT_EQ(c.visible, row.visible) << row.name;
        EXPECT_EQ(c.custom, 0) << row.name;
        units += c.UnitCount();
        hidden += c.visible == 0 ? 1 : 0;
    }
    EXPECT_EQ(units, 1033u);
    EXPECT_EQ(hidden, 20);
    // Entering the table selects nothing: the selection is the session's.
    EXPECT_EQ(Session(catalog, store).CurrentCategoryName(), "");
}

TEST_F(BuiltinTable, RowsMatchTheCatalogueTheyBuild) {
    std::size_t i = 0;
    for (const BuiltinCategory& c : BuiltinCatalog()) {
        const UnitCategory& built = *catalog.Categories()[i++];
        ASSERT_EQ(built.UnitCount(), c.units.size()) << c.name;
        for (std::size_t k = 0; k < c.units.size(); ++k) {
            const UnitEntry& u = *built.Units()[k];
            EXPECT_EQ(u.name, c.units[k].Name());
            EXPECT_EQ(u.abbreviation, c.units[k].Abbreviation());
            EXPECT_EQ(u.factor, c.units[k].factor) << u.name;
            EXPECT_EQ(u.custom, 0) << u.name;
        }
    }
}

struct GivenRow {
    const char* category;
    const char* unit;
    double factor;
    double offset;
    int inverse;
};

// Factors against the base unit, written from each unit's definition
// (currency rows are the dated starting rates, SI prefixes exact powers).
// clang-format off
constexpr double kFt = 0.3048;                 // m
constexpr double kLb = 0.45359237;             // kg
constexpr double kGn = 9.80665;                // m/s²
constexpr double kGalUS = 3.785411784;         // L
constexpr double kGalUK = 4.54609;             // L
constexpr double kBtu = 1055.05585262;         // J, International Table
constexpr double kAtm = 101325;                // Pa
constexpr double kPi = 3.14159265358979323846;
constexpr GivenRow kGiven[] = {
    {"Temperature", "degree Celsius", 1, 0, 0},
    {"Temperature", "degree Fahrenheit", 5.0 / 9, -160.0 / 9, 0},
    {"Temperature", "Kelvin", 1, -273.15, 0},
    {"Temperature", "degree Rankine", 5.0 / 9, -273.15, 0},
    {"Temperature", "degree Reaumur", 1.25, 0, 0},
    {"Temperature Difference", "kelvin (difference)", 1, 0, 0},
    {"Temperature Difference", "degree Celsius (difference)", 1, 0, 0},
    {"Temperature Difference", "degree Fahrenheit (difference)", 5.0 / 9, 0, 0},
    {"Temperature Difference", "degree Rankine (difference)", 5.0 / 9, 0, 0},
    {"Temperature Difference", "degree Réaumur (difference)", 1.25, 0, 0},
    {"Fuel Consumption", "gallon (UK)/100-mile", 160.9344 / kGalUK, 0, 1},
    {"Fuel Consumption", "gallon (US)/100-mile", 160.9344 / kGalUS, 0, 1},
    {"Fuel Consumption", "gallon (UK)/100-kilometer", 100 / kGalUK, 0, 1},
    {"Fuel Consumption", "gallon (US)/100-kilometer", 100 / kGalUS, 0, 1},
    {"Fuel Consumption", "kilometer/gallon (UK)", 1 / kGalUK, 0, 0},
    {"Fuel Consumption", "kilometer/gallon (US)", 1 / kGalUS, 0, 0},
    {"Fuel Consumption", "kilometer/liter", 1, 0, 0},
    {"Fuel Consumption", "liter/100-kilometer", 100, 0, 1},
    {"Fuel Consumption", "liter/100-mile", 160.9344, 0, 1},
    {"Fuel Consumption", "meter/gallon (US)", 0.001 / kGalUS, 0, 0},
    {"Fuel Consumption", "meter/gallon (UK)", 0.001 / kGalUK, 0, 0},
    {"Fuel Consumption", "meter/liter", 0.001, 0, 0},
    {"Fuel Consumption", "mile/gallon(US)", 1.609344 / kGalUS, 0, 0},
    {"Fuel Consumption", "mile/gallon(UK)", 1.609344 / kGalUK, 0, 0},
    {"Fuel Consumption", "mile/liter", 1.609344, 0, 0},
    {"Fuel Consumption", "nautical mile/gallon (UK)", 1.852 / kGalUK, 0, 0},
    {"Fuel Consumption", "nautical mile/gallon (US)", 1.852 / kGalUS, 0, 0},
    {"Fuel Consumption", "nautical mile/liter", 1.852, 0, 0},
    {"Thermal Conductance (building)", "R-value (imperial)", kBtu / 3600 / (kFt * kFt) * 1.8, 0, 1},
    {"Thermal Conductance (building)", "R-value (metric)", 1, 0, 1},
    {"Thermal Conductance (building)", "U-value (imperial)", kBtu / 3600 / (kFt * kFt) * 1.8, 0, 0},
    {"Thermal Conductance (building)", "U-value (metric)", 1, 0, 0},
    {"SI Prefix", "peta", 1e+15, 0, 0},
    {"SI Prefix", "tera", 1000000000000, 0, 0},
    {"SI Prefix", "giga", 1000000000, 0, 0},
    {"SI Prefix", "mega", 1000000, 0, 0},
    {"SI Prefix", "kilo", 1000, 0, 0},
    {"SI Prefix", "hecto", 100, 0, 0},
    {"SI Prefix", "deca", 10, 0, 0},
    {"SI Prefix", "unity", 1, 0, 0},
    {"SI Prefix", "deci", 0.1, 0, 0},
    {"SI Prefix", "centi", 0.01, 0, 0},
    {"SI Prefix", "milli", 0.001, 0, 0},
    {"SI Prefix", "micro", 1e-06, 0, 0},
    {"SI Prefix", "nano", 1e-09, 0, 0},
    {"SI Prefix", "pico", 1e-12, 0, 0},
    {"SI Prefix", "femto", 1e-15, 0, 0},
    {"SI Prefix", "yotta", 1e+24, 0, 0},
    {"SI Prefix", "zetta", 1e+21, 0, 0},
    {"SI Prefix", "exa", 1e+18, 0, 0},
    {"Currency", "Australian dollar", 0.779058897, 0, 0},
    {"Currency", "Brazilian real", 0.411133495, 0, 0},
    {"Currency", "British pound sterling", 1.199184555, 0, 0},
    {"Currency", "Bulgarian lev", 0.511299724, 0, 0},
    {"Currency", "Canadian dollar", 0.751258358, 0, 0},
    {"Currency", "Chinese yuan", 0.118921619, 0, 0},
    {"Currency", "Croatian kuna", 0.133111481, 0, 0},
    {"Currency", "Czech Republic koruna", 0.040436717, 0, 0},
    {"Currency", "Danish krone", 0.134410409, 0, 0},
    {"Currency", "European euro", 1, 0, 0},
    {"Currency", "Hong Kong dollar", 0.096427366, 0, 0},
    {"Currency", "Hungarian forint", 0.00339075, 0, 0},
    {"Currency", "Indian rupee", 0.01481174275, 0, 0},
    {"Currency", "Indonesian rupiah", 8.16644e-05, 0, 0},
    {"Currency", "Israeli new sheqel", 0.20173492, 0, 0},
    {"Currency", "Japanese yen", 0.009127419, 0, 0},
    {"Currency", "Latvian lats", 1.427959446, 0, 0},
    {"Currency", "Lithuanian litas", 0.289620019, 0, 0},
    {"Currency", "Malaysian ringgit", 0.244403167, 0, 0},
    {"Currency", "Mexican peso", 0.058746813, 0, 0},
    {"Currency", "New Zealand dollar", 0.615233173, 0, 0},
    {"Currency", "Norwegian krone", 0.131509732, 0, 0},
    {"Currency", "Philippine peso", 0.017457796, 0, 0},
    {"Currency", "Polish zloty", 0.240836183, 0, 0},
    {"Currency", "Russian ruble", 0.02544853, 0, 0},
    {"Currency", "Romanian lei", 0.228206298, 0, 0},
    {"Currency", "Singapore dollar", 0.596125186, 0, 0},
    {"Currency", "South African rand", 0.097730693, 0, 0},
    {"Currency", "South Korean won", 0.000660947, 0, 0},
    {"Currency", "Swedish krona", 0.113051834, 0, 0},
    {"Currency", "Swiss franc", 0.830220008, 0, 0},
    {"Currency", "Thai baht", 0.024285402, 0, 0},
    {"Currency", "Turkish lira", 0.420627576, 0, 0},
    {"Acceleration", "meter/second²", 100, 0, 0},
    {"Acceleration", "foot/second²", 30.48, 0, 0},
    {"Acceleration", "free fall", 980.665, 0, 0},
    {"Amount of Substance", "kilomole", 1000, 0, 0},
    {"Angle", "degree", 1.0 / 360, 0, 0},
    {"Angle", "radian", 1 / (2 * kPi), 0, 0},
    {"Angle (Solid)", "steradian", 180 * 180 / (kPi * kPi), 0, 0},
    {"Angle (Solid)", "sphere", 4 * 180 * 180 / kPi, 0, 0},
    {"Angular Velocity", "radian/second", 86400, 0, 0},
    {"Angular Velocity", "revolution/minute", 2 * kPi * 1440, 0, 0},
    {"Area", "meter²", 1 / 4046.8564224, 0, 0},
    {"Area", "hectare", 1e4 / 4046.8564224, 0, 0},
    {"Area", "mile²", 640, 0, 0},
    {"Capacitance", "farad", 1e-09, 0, 0},
    {"Charge", "coulomb", 0.1, 0, 0},
    {"Charge", "ampere hour", 360, 0, 0},
    {"Concentration (Liquid)", "gram/liter", 4.54609 / 0.06479891, 0, 0},
    {"Concentration (Liquid)", "part/million", 4.54609e-3 / 0.06479891, 0, 0},
    {"Concentration (Molar)", "mole/liter", 1e-06, 0, 0},
    {"Concentration (Molar)", "kilomole/meter³", 1e-06, 0, 0},
    {"Conductance", "siemens", 1e-09, 0, 0},
    {"Current", "ampere", 0.1, 0, 0},
    {"Data", "byte", 8, 0, 0},
    {"Data", "kilobyte", 8192, 0, 0},
    {"Data", "megabyte", 8388608, 0, 0},
    {"Data", "gigabyte", 8589934592, 0, 0},
    {"Data Transfer", "kilobit/second", 1024, 0, 0},
    {"Data Transfer", "kilobit/second (SI)", 1000, 0, 0},
    {"Data Transfer", "modem (56k)", 56000, 0, 0},
    {"Density", "kilogram/meter³", 0.001, 0, 0},
    {"Density", "pound/foot³", kLb / (kFt * kFt * kFt) / 1000, 0, 0},
    {"Distance", "meter", 100, 0, 0},
    {"Distance", "inch", 2.54, 0, 0},
    {"Distance", "foot", 30.48, 0, 0},
    {"Distance", "mile", 160934.4, 0, 0},
    {"Distance", "nautical mile", 185200, 0, 0},
    {"Distance", "light year", 299792458.0 * 100 * 365.25 * 86400, 0, 0},
    {"Energy", "calorie (IT)", 4.1868, 0, 0},
    {"Energy", "kilowatt hour", 3600000, 0, 0},
    {"Energy", "British thermal unit (IT)", kBtu, 0, 0},
    {"Enthalpy (Mass)", "British thermal units/pound", 2.326, 0, 0},
    {"Enthalpy (Molar)", "calorie/mole", 4.1868, 0, 0},
    {"Enthalpy (Volume)", "kilojoule/meter³", 0.001, 0, 0},
    {"Flow", "liter/minute", 60000, 0, 0},
    {"Flow", "gallon/minute", kGalUS * 60000, 0, 0},
    {"Force", "newton", 100000, 0, 0},
    {"Force", "pound-force", kLb * kGn * 1e5, 0, 0},
    {"Heat Flux", "Btu/hour·foot² (int.)", kBtu / 3600 / (kFt * kFt), 0, 0},
    {"Heat Generation (Vol.)", "Btu/hour·foot³ (int.)", kBtu / 3600 / (kFt * kFt * kFt), 0, 0},
    {"Illumination", "lux", 0.0001, 0, 0},
    {"Illumination", "lumen/foot²", 1e-4 / (kFt * kFt), 0, 0},
    {"Inductance", "henry", 1000000000, 0, 0},
    {"Magnetic Flux", "maxwell", 1e-08, 0, 0},
    {"Mass", "kilogram", 1000, 0, 0},
    {"Mass", "pound", 453.59237, 0, 0},
    {"Mass", "ounce", 453.59237 / 16, 0, 0},
    // A grain an hour through a foot² under an inch of mercury of 13.5951 g/cm³.
    {"Permeability", "permeability (0 °C)", 64.79891e-6 / (3600 * kFt * kFt * 0.0254 * 13595.1 * kGn), 0, 0},
    {"Power", "watt", 3600 / kBtu, 0, 0},
    {"Power", "kilowatt", 3.6e6 / kBtu, 0, 0},
    {"Power", "horsepower", 550 * kFt * kLb * kGn * 3600 / kBtu, 0, 0},
    {"Pressure", "pascal", 1 / kAtm, 0, 0},
    {"Pressure", "bar", 1e5 / kAtm, 0, 0},
    {"Pressure", "psi", kLb * kGn / (0.0254 * 0.0254) / kAtm, 0, 0},
    {"Pressure", "millimeter of mercury", 133.322387415 / kAtm, 0, 0},
    {"Radiation", "gray/second", 1e+18, 0, 0},
    {"Radiation Exposure", "roentgen", 0.000258, 0, 0},
    {"Surface Tension", "newton/meter", 1000, 0, 0},
    {"Time", "minute", 60, 0, 0},
    {"Time", "hour", 3600, 0, 0},
    {"Time", "day", 86400, 0, 0},
    {"Time", "year", 31536000, 0, 0},
    {"Time", "year (Gregorian)", 31556952, 0, 0},
    {"Torque", "pound-force foot", kLb * kGn * kFt, 0, 0},
    {"Velocity", "kilometer/hour", 100000, 0, 0},
    {"Velocity", "meter/second", 360000, 0, 0},
    {"Velocity", "mile/hour", 160934.4, 0, 0},
    {"Velocity", "knot", 185200, 0, 0},
    {"Viscosity (Dynamic)", "poise", 100, 0, 0},
    {"Viscosity (Dynamic)", "pascal·second", 1000, 0, 0},
    {"Viscosity (Kinematic)", "stokes", 0.0001, 0, 0},
    {"Viscosity (Kinematic)", "centistokes", 1e-06, 0, 0},
    {"Volume", "liter", 1000, 0, 0},
    {"Volume", "gallon", 3785.411784, 0, 0},
    {"Volume", "gallon (UK)", 4546.09, 0, 0},
    {"Volume", "ounce", 3785.411784 / 128, 0, 0},
    {"Volume (Dry)", "bushel", 2150.42 / 7056, 0, 0},
    {"Volume (Dry)", "liter", 1000 / (7056 * 2.54 * 2.54 * 2.54), 0, 0},
};
// clang-format on

// Each factor is its definition to within the rounding of the few
// operations that compute it (a handful of ulps); the six-digit decimals
// shipped before (mile 160934 cm, degree 0.00277778 circle) fail by far.
TEST_F(BuiltinTable, FactorsAreTheirDefinitions) {
    for (const GivenRow& row : kGiven) {
        const UnitEntry& u = Unit(row.category, row.unit);
        EXPECT_NEAR(u.factor, row.factor, std::abs(row.factor) * 4e-15)
            << row.category << ": " << row.unit;
        EXPECT_NEAR(u.offset, row.offset, std::abs(row.offset) * 4e-15)
            << row.category << ": " << row.unit;
        EXPECT_EQ(u.inverse, row.inverse) << row.category << ": " << row.unit;
    }
}

// Every unit's definition, written from the legal and standard definitions
// in SI units and not from the program's table: the test compares each
// factor's ratio to the category's SI unit with the definition's ratio. A
// definitional row must hold within 1e-12; a measured constant (CODATA 2022)
// or a conventional value (a judgement or a figure a source prints to a few
// digits) is held to its cited digits, within 1e-9.
namespace si {
constexpr double kExact = 1e-12;
constexpr double kCited = 1e-9;
constexpr double kInch = 0.0254;        // 1959 international yard and pound agreement
constexpr double kFoot = 12 * kInch;    // m
constexpr double kYard = 3 * kFoot;     // m
constexpr double kMile = 1760 * kYard;  // m
constexpr double kNmi = 1852;           // m, international nautical mile (1929)
constexpr double kFt2 = kFoot * kFoot;
constexpr double kIn2 = kInch * kInch;
constexpr double kFt3 = kFt2 * kFoot;
constexpr double kIn3 = kIn2 * kInch;
constexpr double kGrain = 64.79891e-6;    // kg
constexpr double kLbf = kLb * kGn;        // N
constexpr double kPoundal = kLb * kFoot;  // N
constexpr double kGallonUS = 231 * kIn3;  // m³
constexpr double kGallonUK = 4.54609e-3;  // m³, Weights and Measures Act 1985
constexpr double kOzUS = kGallonUS / 128;
constexpr double kOzUK = kGallonUK / 160;
constexpr double kBushel = 2150.42 * kIn3;      // m³, Winchester bushel
constexpr double kCalIT = 4.1868;               // J, Fifth International Conference on Steam (1956)
constexpr double kCalTh = 4.184;                // J
constexpr double kCalMean = 4.19002;            // J, NIST SP 811 (measured)
constexpr double kPoundDegF = 453.59237 / 1.8;  // gram·°C in a pound·°F
constexpr double kBtuIT = kCalIT * kPoundDegF;  // J
constexpr double kBtuTh = kCalTh * kPoundDegF;  // J
constexpr double kMmHg = 13.5951e3 * kGn * 1e-3;  // Pa, conventional mercury under g_n
constexpr double kC = 299792458;                  // m/s
constexpr double kE = 1.602176634e-19;            // C
constexpr double kNA = 6.02214076e23;             // 1/mol
constexpr double kH = 6.62607015e-34;             // J s
constexpr double kHp = 550 * kFoot * kLbf;        // W
constexpr double kMetricHp = 75 * kGn;            // W
constexpr double kDay = 86400;                    // s
constexpr double kYear = 365 * kDay;
constexpr double kAu = 149597870700;                   // m, IAU 2012 resolution B2
constexpr double kParsec = kAu * 648000 / kPi;         // m, IAU 2015 resolution B2
constexpr double kShaku = 10.0 / 33;                   // m, Japan's Weights and Measures Act 1891
constexpr double kParisLine = 1 / 443.296;             // m, French law of 1799
constexpr double kPrussianFoot = 139.13 * kParisLine;  // Prussian law of 1816
constexpr double kDidot = 0.376065e-3;                 // m, DIN 16507
constexpr double kAtaPoint = 0.013837 * kInch;         // ATA, 1886
constexpr double kBohr = 5.29177210544e-11;            // m, CODATA 2022
constexpr double kXUnit = 1.00207697e-13;              // m, CODATA 2022 (Cu Kα1)
constexpr double kStatPerAb = 1 / (kC * 100);          // statcoulomb per abcoulomb, c in cm/s
constexpr double kRoentgen = 2.58e-4;                  // C/kg
constexpr double kSiderealDay = 86400 / 1.002737909350795;  // s, IERS: UT to sidereal time
constexpr double kTiB = 1099511627776.0;                    // 2⁴⁰
}  // namespace si

struct Definition {
    const char* unit;
    const char* words;
    double value;  // in the SI units of its category
    double tolerance;
};

struct DefinedCategory {
    const char* name;
    const char* reference;  // the row the others are taken relative to
    std::span<const Definition> rows;
};

// clang-format off
namespace defined {
using namespace si;

constexpr Definition kAcceleration[] = {  // m/s²
    {"centimeter/second²", "0.01 m/s²", 0.01, kExact},
    {"foot/second²", "0.3048 m/s²", kFoot, kExact},
    {"free fall", "standard gravity, 9.80665 m/s²", kGn, kExact},
    {"galileo", "1 cm/s²", 0.01, kExact},
    {"inch/second²", "0.0254 m/s²", kInch, kExact},
    {"kilometer/hour·second", "1000 m per 3600 s, per s", 1000.0 / 3600, kExact},
    {"meter/second²", "SI unit", 1, kExact},
    {"mile/hour·minute", "1609.344 m per 3600 s, per 60 s", kMile / 3600 / 60, kExact},
    {"mile/hour·second", "1609.344 m per 3600 s, per s", kMile / 3600, kExact},
    {"yard/second²", "0.9144 m/s²", kYard, kExact},
};

constexpr Definition kAmount[] = {  // mol
    {"kilomole", "1000 mol", 1000, kExact},
    {"micromole", "1e-6 mol", 1e-6, kExact},
    {"millimole", "1e-3 mol", 1e-3, kExact},
    {"mole", "SI unit", 1, kExact},
};

constexpr Definition kAngle[] = {  // rad
    {"circle", "2 pi rad", 2 * kPi, kExact},
    {"degree", "pi/180 rad", kPi / 180, kExact},
    {"gon", "1/400 circle", 2 * kPi / 400, kExact},
    {"grade", "1/400 circle", 2 * kPi / 400, kExact},
    {"mil", "NATO mil, 1/6400 circle", 2 * kPi / 6400, kExact},
    {"minute", "1/60 degree", kPi / 10800, kExact},
    {"octant", "1/8 circle", kPi / 4, kExact},
    {"point", "compass point, 1/32 circle", kPi / 16, kExact},
    {"quadrant", "1/4 circle", kPi / 2, kExact},
    {"radian", "SI unit", 1, kExact},
    {"revolution", "2 pi rad", 2 * kPi, kExact},
    {"right angle", "pi/2 rad", kPi / 2, kExact},
    {"second", "1/3600 degree", kPi / 648000, kExact},
    {"sign", "zodiac sign, 1/12 circle", kPi / 6, kExact},
    {"sextant", "1/6 circle", kPi / 3, kExact},
    {"turn", "2 pi rad", 2 * kPi, kExact},
};

constexpr Definition kSolidAngle[] = {  // sr
    {"hemisphere", "2 pi sr", 2 * kPi, kExact},
    {"square degree", "(pi/180)² sr", (kPi / 180) * (kPi / 180), kExact},
    {"square minute", "(pi/10800)² sr", (kPi / 10800) * (kPi / 10800), kExact},
    {"square second", "(pi/648000)² sr", (kPi / 648000) * (kPi / 648000), kExact},
    {"steradian", "SI unit", 1, kExact},
    {"sphere", "4 pi sr", 4 * kPi, kExact},
    {"spherical right angle", "pi/2 sr", kPi / 2, kExact},
};

constexpr Definition kAngularVelocity[] = {  // rad/s
    {"degree/day", "pi/180 rad per 86400 s", kPi / 180 / kDay, kExact},
    {"degree/hour", "pi/180 rad per 3600 s", kPi / 180 / 3600, kExact},
    {"degree/minute", "pi/180 rad per 60 s", kPi / 180 / 60, kExact},
    {"degree/second", "pi/180 rad/s", kPi / 180, kExact},
    {"radian/day", "1 rad per 86400 s", 1 / kDay, kExact},
    {"radian/hour", "1 rad per 3600 s", 1.0 / 3600, kExact},
    {"radian/minute", "1 rad per 60 s", 1.0 / 60, kExact},
    {"radian/second", "SI unit", 1, kExact},
    {"revolution/day", "2 pi rad per 86400 s", 2 * kPi / kDay, kExact},
    {"revolution/hour", "2 pi rad per 3600 s", 2 * kPi / 3600, kExact},
    {"revolution/minute", "2 pi rad per 60 s", 2 * kPi / 60, kExact},
    {"revolution/second", "2 pi rad/s", 2 * kPi, kExact},
};

constexpr Definition kArea[] = {  // m²
    {"acre", "43560 ft²", 43560 * kFt2, kExact},
    {"barn", "1e-28 m²", 1e-28, kExact},
    {"centimeter²", "1e-4 m²", 1e-4, kExact},
    {"darcy", "1 cP · 1 cm² / (1 s · 1 atm)", 1e-3 * 1e-4 / kAtm, kExact},
    {"foot²", "0.3048² m²", kFt2, kExact},
    {"hectare", "1e4 m²", 1e4, kExact},
    {"inch²", "0.0254² m²", kIn2, kExact},
    {"kilometer²", "1e6 m²", 1e6, kExact},
    {"meter²", "SI unit", 1, kExact},
    {"mile²", "1609.344² m²", kMile * kMile, kExact},
    {"millimeter²", "1e-6 m²", 1e-6, kExact},
    {"rood", "1210 yd²", 1210 * kYard * kYard, kExact},
    {"section", "1 mi²", kMile * kMile, kExact},
    {"square rod", "16.5² ft²", 16.5 * 16.5 * kFt2, kExact},
    {"square perch", "16.5² ft²", 16.5 * 16.5 * kFt2, kExact},
    {"sulung", "two hides of 120 acre (a judgement)", 240 * 43560 * kFt2, kCited},
    {"township (US)", "36 mi²", 36 * kMile * kMile, kExact},
    {"yard²", "0.9144² m²", kYard * kYard, kExact},
};

constexpr Definition kCapacitance[] = {  // F
    {"abfarad", "1e9 F", 1e9, kExact},
    {"EMU of capacitance", "1e9 F", 1e9, kExact},
    {"ESU of capacitance", "1 abF / c² (c in cm/s)", 1e9 * kStatPerAb * kStatPerAb, kExact},
    {"farad", "SI unit", 1, kExact},
    {"microfarad", "1e-6 F", 1e-6, kExact},
    {"picofarad", "1e-12 F", 1e-12, kExact},
    {"statfarad", "1 abF / c² (c in cm/s)", 1e9 * kStatPerAb * kStatPerAb, kExact},
};

constexpr Definition kCharge[] = {  // C
    {"abcoulomb", "10 C", 10, kExact},
    {"ampere hour", "3600 C", 3600, kExact},
    {"ampere minute", "60 C", 60, kExact},
    {"ampere second", "1 C", 1, kExact},
    {"coulomb", "SI unit", 1, kExact},
    {"faraday", "e N_A", kE * kNA, kExact},
    {"franklin", "1 abC / c (c in cm/s)", 10 * kStatPerAb, kExact},
    {"statcoulomb", "1 abC / c (c in cm/s)", 10 * kStatPerAb, kExact},
};

constexpr Definition kConcentrationLiquid[] = {  // kg/m³
    {"grain/gallon (UK)", "64.79891 mg per 4.54609 L", kGrain / kGallonUK, kExact},
    {"grain/gallon (US)", "64.79891 mg per 231 in³", kGrain / kGallonUS, kExact},
    {"gram/liter", "1 kg/m³", 1, kExact},
    {"kilogram/liter", "1000 kg/m³", 1000, kExact},
    {"milligram/liter", "1e-3 kg/m³", 1e-3, kExact},
    {"part/million", "1 mg/L in water (the water-analysis convention)", 1e-3, kExact},
    {"pound/foot³", "0.45359237 kg per ft³", kLb / kFt3, kExact},
    {"pound/gallon (UK)", "0.45359237 kg per 4.54609 L", kLb / kGallonUK, kExact},
    {"pound/gallon (US)", "0.45359237 kg per 231 in³", kLb / kGallonUS, kExact},
    {"pound/million gallon (UK)", "1 lb per 1e6 UK gallons", kLb / kGallonUK * 1e-6, kExact},
    {"pound/million gallon (US)", "1 lb per 1e6 US gallons", kLb / kGallonUS * 1e-6, kExact},
};

constexpr Definition kConcentrationMolar[] = {  // mol/m³
    {"kilomole/centimeter³", "1e3 mol per 1e-6 m³", 1e9, kExact},
    {"kilomole/meter³", "1e3 mol/m³", 1e3, kExact},
    {"kilomole/millimeter³", "1e3 mol per 1e-9 m³", 1e12, kExact},
    {"kilomole/liter", "1e3 mol per 1e-3 m³", 1e6, kExact},
    {"millimole/centimeter³", "1e-3 mol per 1e-6 m³", 1e3, kExact},
    {"millimole/meter³", "1e-3 mol/m³", 1e-3, kExact},
    {"millimole/millimeter³", "1e-3 mol per 1e-9 m³", 1e6, kExact},
    {"millimole/liter", "1e-3 mol per 1e-3 m³", 1, kExact},
    {"mole/centimeter³", "1 mol per 1e-6 m³", 1e6, kExact},
    {"mole/liter", "1 mol per 1e-3 m³", 1e3, kExact},
    {"mole/meter³", "SI unit", 1, kExact},
    {"mole/millimeter³", "1 mol per 1e-9 m³", 1e9, kExact},
};

constexpr Definition kConductance[] = {  // S
    {"abmho", "1e9 S", 1e9, kExact},
    {"gemmho", "1 micromho", 1e-6, kExact},
    {"kilosiemen", "1e3 S", 1e3, kExact},
    {"megasiemen", "1e6 S", 1e6, kExact},
    {"mho", "1 S", 1, kExact},
    {"micromho", "1e-6 S", 1e-6, kExact},
    {"microsiemen", "1e-6 S", 1e-6, kExact},
    {"millisiemen", "1e-3 S", 1e-3, kExact},
    {"siemens", "SI unit", 1, kExact},
    {"statmho", "1 abmho / c² (c in cm/s)", 1e9 * kStatPerAb * kStatPerAb, kExact},
};

constexpr Definition kCurrent[] = {  // A
    {"abampere", "10 A", 10, kExact},
    {"ampere", "SI unit", 1, kExact},
    {"EMU of current", "10 A", 10, kExact},
    {"ESU of current", "1 abA / c (c in cm/s)", 10 * kStatPerAb, kExact},
    {"gilbert", "10/(4 pi) ampere-turn", 10 / (4 * kPi), kExact},
    {"microampere", "1e-6 A", 1e-6, kExact},
    {"milliampere", "1e-3 A", 1e-3, kExact},
    {"statampere", "1 abA / c (c in cm/s)", 10 * kStatPerAb, kExact},
};

constexpr Definition kData[] = {  // bit
    {"bit", "one binary digit", 1, kExact},
    {"block", "512 bytes", 4096, kExact},
    {"byte", "8 bits", 8, kExact},
    {"Blu-ray (1 layer)", "12219392 sectors of 2048 bytes (BD-ROM)", 12219392.0 * 2048 * 8, kExact},
    {"Blu-ray (2 layer)", "24438784 sectors of 2048 bytes (BD-ROM)", 24438784.0 * 2048 * 8, kExact},
    {"CD (74 minute)", "333000 sectors of 2048 bytes (ECMA-130)", 333000.0 * 2048 * 8, kExact},
    {"CD (80 minute)", "360000 sectors of 2048 bytes (ECMA-130)", 360000.0 * 2048 * 8, kExact},
    {"character", "one byte", 8, kExact},
    {"DVD (1 layer, 1 side)", "2295104 sectors of 2048 bytes (ECMA-267)", 2295104.0 * 2048 * 8, kExact},
    {"DVD (2 layer, 1 side)", "4171712 sectors of 2048 bytes (ECMA-267)", 4171712.0 * 2048 * 8, kExact},
    {"DVD (1 layer, 2 side)", "2 × 2295104 sectors of 2048 bytes", 2 * 2295104.0 * 2048 * 8, kExact},
    {"DVD (2 layer, 2 side)", "2 × 4171712 sectors of 2048 bytes", 2 * 4171712.0 * 2048 * 8, kExact},
    {"HD-DVD (1 layer)", "15 decimal gigabytes (ECMA-375)", 15e9 * 8, kExact},
    {"HD-DVD (2 layer)", "30 decimal gigabytes (ECMA-375)", 30e9 * 8, kExact},
    {"kilobit", "2¹⁰ bits", 0x1p10, kExact},
    {"kilobyte", "2¹⁰ bytes", 0x1p13, kExact},
    {"megabit", "2²⁰ bits", 0x1p20, kExact},
    {"megabyte", "2²⁰ bytes", 0x1p23, kExact},
    {"gigabit", "2³⁰ bits", 0x1p30, kExact},
    {"gigabyte", "2³⁰ bytes", 0x1p33, kExact},
    {"terabit", "2⁴⁰ bits", 0x1p40, kExact},
    {"terabyte", "2⁴⁰ bytes", 0x1p43, kExact},
    {"petabit", "2⁵⁰ bits", 0x1p50, kExact},
    {"petabyte", "2⁵⁰ bytes", 0x1p53, kExact},
    {"exabit", "2⁶⁰ bits", 0x1p60, kExact},
    {"exabyte", "2⁶⁰ bytes", 0x1p63, kExact},
    {"nibble", "4 bits", 4, kExact},
    {"zettabyte", "2⁷⁰ bytes", 0x1p73, kExact},
    {"word", "16 bits", 16, kExact},
    {"MAPM-word", "32 bits", 32, kExact},
    {"quadruple-word", "64 bits", 64, kExact},
};

constexpr double kMBps = 8e6;                 // bit/s in a decimal megabyte/second
constexpr double kCdRom1X = 75 * 2048 * 8;    // 75 sectors of 2048 bytes a second
constexpr double kAgpClock = 66e6 + 2e6 / 3;  // Hz, 66 2/3 MHz
constexpr double kPciClock = 33e6 + 1e6 / 3;  // Hz, 33 1/3 MHz
constexpr Definition kDataTransfer[] = {  // bit/s
    {"bit/second", "SI unit", 1, kExact},
    {"byte/second", "8 bit/s", 8, kExact},
    {"kilobit/second (SI)", "1e3 bit/s", 1e3, kExact},
    {"kilobyte/second (SI)", "1e3 byte/s", 8e3, kExact},
    {"megabit/second (SI)", "1e6 bit/s", 1e6, kExact},
    {"megabyte/second (SI)", "1e6 byte/s", 8e6, kExact},
    {"gigabit/second (SI)", "1e9 bit/s", 1e9, kExact},
    {"gigabyte/second (SI)", "1e9 byte/s", 8e9, kExact},
    {"terabit/second (SI)", "1e12 bit/s", 1e12, kExact},
    {"terabyte/second (SI)", "1e12 byte/s", 8e12, kExact},
    {"terabit/second", "2⁴⁰ bit/s", kTiB, kExact},
    {"terabyte/second", "2⁴⁰ byte/s", 8 * kTiB, kExact},
    {"ethernet", "10BASE, 10 Mbit/s (IEEE 802.3)", 10e6, kExact},
    {"ethernet (fast)", "100 Mbit/s", 100e6, kExact},
    {"ethernet (gigabit)", "1000 Mbit/s", 1000e6, kExact},
    {"ISDN (single channel)", "one B channel, 64 kbit/s (I.412)", 64e3, kExact},
    {"ISDN (dual channel)", "two B channels", 2 * 64e3, kExact},
    {"SCSI (Fast)", "10 Mbyte/s (SPI-2, 8 bit)", 10 * kMBps, kExact},
    {"T2 (signal)", "6.312 Mbit/s (T1.107)", 6.312e6, kExact},
    {"T3 (signal)", "44.736 Mbit/s", 44.736e6, kExact},
    {"T3 (payload)", "672 channels of 56 kbit/s", 672 * 56e3, kExact},
    {"T3Z (payload)", "672 clear channels of 64 kbit/s", 672 * 64e3, kExact},
    {"T4 (signal)", "274.176 Mbit/s", 274.176e6, kExact},
    {"STS3 (signal)", "3 × 51.84 Mbit/s (T1.105)", 3 * 51.84e6, kExact},
    {"STS3 (payload)", "3 × 50.112 Mbit/s", 3 * 50.112e6, kExact},
    {"STS3c (signal)", "3 × 51.84 Mbit/s", 3 * 51.84e6, kExact},
    {"STS3c (payload)", "260 columns × 9 rows × 8 bit × 8000/s", 260 * 9 * 8 * 8000.0, kExact},
    {"STS48 (signal)", "48 × 51.84 Mbit/s", 48 * 51.84e6, kExact},
    {"AGP", "66 2/3 MHz × 32 bit", kAgpClock * 32, kExact},
    {"AGP 2X", "2 transfers a clock", 2 * kAgpClock * 32, kExact},
    {"AGP 4X", "4 transfers a clock", 4 * kAgpClock * 32, kExact},
    {"AGP 8X", "8 transfers a clock", 8 * kAgpClock * 32, kExact},
    {"ATM", "at the OC-3 rate, 155.52 Mbit/s", 155.52e6, kExact},
    {"CD-ROM 12X", "12 × 1X", 12 * kCdRom1X, kExact},
    {"CD-ROM 16X", "16 × 1X", 16 * kCdRom1X, kExact},
    {"CD-ROM 1X", "75 sectors of 2048 bytes a second (ECMA-130)", kCdRom1X, kExact},
    {"CD-ROM 24X", "24 × 1X", 24 * kCdRom1X, kExact},
    {"CD-ROM 2X", "2 × 1X", 2 * kCdRom1X, kExact},
    {"CD-ROM 32X", "32 × 1X", 32 * kCdRom1X, kExact},
    {"CD-ROM 3X", "3 × 1X", 3 * kCdRom1X, kExact},
    {"CD-ROM 40X", "40 × 1X", 40 * kCdRom1X, kExact},
    {"CD-ROM 48X", "48 × 1X", 48 * kCdRom1X, kExact},
    {"CD-ROM 4X", "4 × 1X", 4 * kCdRom1X, kExact},
    {"CD-ROM 52X", "52 × 1X", 52 * kCdRom1X, kExact},
    {"CD-ROM 6X", "6 × 1X", 6 * kCdRom1X, kExact},
    {"CD-ROM 8X", "8 × 1X", 8 * kCdRom1X, kExact},
    {"character/second", "one byte a second", 8, kExact},
    {"DVD-ROM 1X", "11.08 Mbit/s (ECMA-267)", 11.08e6, kExact},
    {"DVD-ROM 2X", "2 × 1X", 2 * 11.08e6, kExact},
    {"DVD-ROM 3X", "3 × 1X", 3 * 11.08e6, kExact},
    {"DVD-ROM 4X", "4 × 1X", 4 * 11.08e6, kExact},
    {"DVD-ROM 6X", "6 × 1X", 6 * 11.08e6, kExact},
    {"DVD-ROM 8X", "8 × 1X", 8 * 11.08e6, kExact},
    {"E.P.T.A. 1 (payload)", "30 channels of 64 kbit/s (G.704)", 30 * 64e3, kExact},
    {"E.P.T.A. 1 (signal)", "2.048 Mbit/s", 2.048e6, kExact},
    {"E.P.T.A. 2 (payload)", "120 channels of 64 kbit/s", 120 * 64e3, kExact},
    {"E.P.T.A. 2 (signal)", "8.448 Mbit/s (G.751)", 8.448e6, kExact},
    {"E.P.T.A. 3 (payload)", "480 channels of 64 kbit/s", 480 * 64e3, kExact},
    {"E.P.T.A. 3 (signal)", "34.368 Mbit/s (G.751)", 34.368e6, kExact},
    {"ethernet (10 gigabit)", "10 Gbit/s", 10e9, kExact},
    {"fiber channel", "1GFC line rate, 1.0625 Gbaud", 1.0625e9, kExact},
    {"firewire (IEEE-1394)", "S400, 400 Mbit/s", 400e6, kExact},
    {"gigabit/second", "2³⁰ bit/s", 0x1p30, kExact},
    {"gigabit/second (SI def.)", "1e9 bit/s", 1e9, kExact},
    {"gigabyte/second", "2³⁰ byte/s", 0x1p33, kExact},
    {"gigabyte/second (SI def.)", "1e9 byte/s", 8e9, kExact},
    {"H0", "6 B channels (I.412)", 6 * 64e3, kExact},
    {"H11", "24 B channels", 24 * 64e3, kExact},
    {"H12", "30 B channels", 30 * 64e3, kExact},
    {"IDE (DMA mode 0)", "2 bytes per 480 ns cycle (ATA)", 16 / 480e-9, kExact},
    {"IDE (DMA mode 1)", "2 bytes per 150 ns cycle", 16 / 150e-9, kExact},
    {"IDE (DMA mode 2)", "2 bytes per 120 ns cycle", 16 / 120e-9, kExact},
    {"IDE (PIO mode 0)", "2 bytes per 600 ns cycle", 16 / 600e-9, kExact},
    {"IDE (PIO mode 1)", "2 bytes per 383 ns cycle", 16 / 383e-9, kExact},
    {"IDE (PIO mode 2)", "2 bytes per 240 ns cycle", 16 / 240e-9, kExact},
    {"IDE (PIO mode 3)", "2 bytes per 180 ns cycle", 16 / 180e-9, kExact},
    {"IDE (PIO mode 4)", "2 bytes per 120 ns cycle", 16 / 120e-9, kExact},
    {"IDE (UDMA mode 0)", "2 bytes per 120 ns (16.7 Mbyte/s)", 16 / 120e-9, kExact},
    {"IDE (UDMA mode 1)", "2 bytes per 80 ns (25 Mbyte/s)", 16 / 80e-9, kExact},
    {"IDE (UDMA mode 2)", "2 bytes per 60 ns (33.3 Mbyte/s)", 16 / 60e-9, kExact},
    {"IDE (UDMA mode 3)", "2 bytes per 45 ns (44.4 Mbyte/s)", 16 / 45e-9, kExact},
    {"IDE (UDMA mode 4)", "2 bytes per 30 ns (66.7 Mbyte/s)", 16 / 30e-9, kExact},
    {"IDE (UDMA mode 5)", "2 bytes per 20 ns (100 Mbyte/s)", 16 / 20e-9, kExact},
    {"IDE (UDMA mode 6)", "2 bytes per 15 ns (133.3 Mbyte/s)", 16 / 15e-9, kExact},
    {"IDE (UDMA-100)", "UDMA mode 5", 16 / 20e-9, kExact},
    {"IDE (UDMA-133)", "UDMA mode 6", 16 / 15e-9, kExact},
    {"IDE (UDMA-33)", "UDMA mode 2", 16 / 60e-9, kExact},
    {"IDE (UDMA-66)", "UDMA mode 4", 16 / 30e-9, kExact},
    {"IrDA", "SIR, 115.2 kbit/s", 115.2e3, kExact},
    {"IrDA-2", "FIR, 4 Mbit/s", 4e6, kExact},
    {"ISA (16-bit)", "8.33 MHz, 16 bits every 2 clocks (customary)", 8.33e6 / 2 * 16, kCited},
    {"ISA (8-bit)", "4.77 MHz, 8 bits every 4 clocks (customary)", 4.77e6 / 4 * 8, kCited},
    {"kilobit/second", "2¹⁰ bit/s", 0x1p10, kExact},
    {"kilobyte/second", "2¹⁰ byte/s", 0x1p13, kExact},
    {"megabit/second", "2²⁰ bit/s", 0x1p20, kExact},
    {"megabyte/second", "2²⁰ byte/s", 0x1p23, kExact},
    {"modem (110)", "110 bit/s", 110, kExact},
    {"modem (1200)", "1200 bit/s", 1200, kExact},
    {"modem (14.4k)", "14400 bit/s", 14400, kExact},
    {"modem (2400)", "2400 bit/s", 2400, kExact},
    {"modem (28.8k)", "28800 bit/s", 28800, kExact},
    {"modem (300)", "300 bit/s", 300, kExact},
    {"modem (33.6k)", "33600 bit/s", 33600, kExact},
    {"modem (56k)", "56000 bit/s", 56000, kExact},
    {"modem (9600)", "9600 bit/s", 9600, kExact},
    {"OC1", "51.84 Mbit/s", 51.84e6, kExact},
    {"OC12", "12 × OC1", 12 * 51.84e6, kExact},
    {"OC192", "192 × OC1", 192 * 51.84e6, kExact},
    {"OC24", "24 × OC1", 24 * 51.84e6, kExact},
    {"OC3", "3 × OC1", 3 * 51.84e6, kExact},
    {"OC48", "48 × OC1", 48 * 51.84e6, kExact},
    {"OC768", "768 × OC1", 768 * 51.84e6, kExact},
    {"PCI", "33 1/3 MHz × 32 bit", kPciClock * 32, kExact},
    {"PCI (64-bit 66MHz)", "66 2/3 MHz × 64 bit", 2 * kPciClock * 64, kExact},
    {"PCI (64-bit)", "33 1/3 MHz × 64 bit", kPciClock * 64, kExact},
    {"PCI-X", "133 1/3 MHz × 64 bit", 4 * kPciClock * 64, kExact},
    {"SCSI (Async)", "1.5 Mbyte/s (customary)", 1.5 * kMBps, kCited},
    {"SCSI (Fast Ultra Wide)", "40 Mbyte/s", 40 * kMBps, kExact},
    {"SCSI (Fast Ultra)", "20 Mbyte/s", 20 * kMBps, kExact},
    {"SCSI (Fast Wide)", "20 Mbyte/s", 20 * kMBps, kExact},
    {"SCSI (LVD Ultra160)", "160 Mbyte/s", 160 * kMBps, kExact},
    {"SCSI (LVD Ultra320)", "320 Mbyte/s", 320 * kMBps, kExact},
    {"SCSI (LVD Ultra80)", "80 Mbyte/s", 80 * kMBps, kExact},
    {"SCSI (Sync)", "5 Mbyte/s", 5 * kMBps, kExact},
    {"SCSI (Ultra-2)", "40 Mbyte/s", 40 * kMBps, kExact},
    {"SCSI (Ultra-3)", "160 Mbyte/s", 160 * kMBps, kExact},
    {"STM-1 (signal)", "155.52 Mbit/s (G.707)", 155.52e6, kExact},
    {"STM-16 (signal)", "16 × STM-1", 16 * 155.52e6, kExact},
    {"STM-4 (signal)", "4 × STM-1", 4 * 155.52e6, kExact},
    {"STM-64 (signal)", "64 × STM-1", 64 * 155.52e6, kExact},
    {"STS1 (payload)", "87 columns × 9 rows × 8 bit × 8000/s", 87 * 9 * 8 * 8000.0, kExact},
    {"STS1 (signal)", "90 columns × 9 rows × 8 bit × 8000/s", 90 * 9 * 8 * 8000.0, kExact},
    {"STS12 (signal)", "12 × STS1", 12 * 51.84e6, kExact},
    {"STS192 (signal)", "192 × STS1", 192 * 51.84e6, kExact},
    {"STS24 (signal)", "24 × STS1", 24 * 51.84e6, kExact},
    {"T0 (B8ZS payload)", "64 kbit/s clear channel", 64e3, kExact},
    {"T0 (payload)", "56 kbit/s", 56e3, kExact},
    {"T1 (payload)", "24 channels of 56 kbit/s", 24 * 56e3, kExact},
    {"T1 (signal)", "193 bits × 8000 frames/s", 193 * 8000.0, kExact},
    {"T1C (payload)", "48 channels of 56 kbit/s", 48 * 56e3, kExact},
    {"T1C (signal)", "3.152 Mbit/s", 3.152e6, kExact},
    {"T1Z (payload)", "24 clear channels of 64 kbit/s", 24 * 64e3, kExact},
    {"token ring", "16 Mbit/s", 16e6, kExact},
    {"USB", "USB 1.1 full speed, 12 Mbit/s", 12e6, kExact},
    {"USB 2.0", "high speed, 480 Mbit/s", 480e6, kExact},
    {"Virtual Tributary 1 (payload)", "a DS1, 1.544 Mbit/s (GR-253)", 1.544e6, kExact},
    {"Virtual Tributary 1 (signal)", "27 bytes × 8000/s", 27 * 8 * 8000.0, kExact},
    {"Virtual Tributary 2 (payload)", "an E1, 2.048 Mbit/s", 2.048e6, kExact},
    {"Virtual Tributary 2 (signal)", "36 bytes × 8000/s", 36 * 8 * 8000.0, kExact},
    {"Virtual Tributary 6 (payload)", "a DS2, 6.312 Mbit/s", 6.312e6, kExact},
    {"Virtual Tributary 6 (signal)", "108 bytes × 8000/s", 108 * 8 * 8000.0, kExact},
    {"VLB", "33 1/3 MHz × 32 bit", kPciClock * 32, kExact},
};

constexpr double kLbPerGalUS = kLb / kGallonUS;
constexpr Definition kDensity[] = {  // kg/m³
    {"grain/gallon (US)", "64.79891 mg per 231 in³", kGrain / kGallonUS, kExact},
    {"gram/centimeter³", "1e-3 kg per 1e-6 m³", 1000, kExact},
    {"gram/liter", "1 kg/m³", 1, kExact},
    {"gram/meter³", "1e-3 kg/m³", 1e-3, kExact},
    {"kilogram/meter³", "SI unit", 1, kExact},
    {"kilogram/liter", "1000 kg/m³", 1000, kExact},
    {"milligram/meter³", "1e-6 kg/m³", 1e-6, kExact},
    {"ounce/gallon", "avoirdupois ounce per US gallon", kLbPerGalUS / 16, kExact},
    {"pound/foot³", "0.45359237 kg per ft³", kLb / kFt3, kExact},
    {"pound/gallon (UK)", "0.45359237 kg per 4.54609 L", kLb / kGallonUK, kExact},
    {"pound/gallon (US)", "0.45359237 kg per 231 in³", kLbPerGalUS, kExact},
    {"pound/inch³", "0.45359237 kg per in³", kLb / kIn3, kExact},
    {"pound/yard³", "0.45359237 kg per 27 ft³", kLb / (27 * kFt3), kExact},
    {"slug/foot³", "1 lbf·s²/ft per ft³", kLbf / kFoot / kFt3, kExact},
    {"ton/yard³", "2000 lb per 27 ft³", 2000 * kLb / (27 * kFt3), kExact},
};

constexpr double kLightSecond = kC;
constexpr Definition kDistance[] = {  // m
    {"agate line", "1/14 inch", kInch / 14, kExact},
    {"angstrom", "1e-10 m", 1e-10, kExact},
    {"arm length", "28 inch (a judgement)", 28 * kInch, kCited},
    {"astronomical unit", "149597870700 m (IAU 2012)", kAu, kExact},
    {"atomic unit of length", "Bohr radius, CODATA 2022", kBohr, kCited},
    {"bamboo", "3.2 m (a judgement)", 3.2, kCited},
    {"barleycorn", "1/3 inch", kInch / 3, kExact},
    {"Bohr radius", "CODATA 2022", kBohr, kCited},
    {"bu (Japan)", "1/100 shaku of 10/33 m", kShaku / 100, kExact},
    {"cable (int.)", "1/10 nautical mile", kNmi / 10, kExact},
    {"cable (UK)", "608 ft", 608 * kFoot, kExact},
    {"cable (US)", "720 ft", 720 * kFoot, kExact},
    {"calibre", "1/100 inch", kInch / 100, kExact},
    {"centimeter", "1e-2 m", 1e-2, kExact},
    {"chain (Gunter, Survey)", "66 ft", 66 * kFoot, kExact},
    {"chain (Ramsden, Engineer)", "100 ft", 100 * kFoot, kExact},
    {"cho (Japan)", "360 shaku", 360 * kShaku, kExact},
    {"cicero", "12 Didot points of 0.376065 mm", 12 * kDidot, kExact},
    {"cubit", "18 inch (a judgement)", 18 * kInch, kCited},
    {"decimeter", "0.1 m", 0.1, kExact},
    {"dekameter", "10 m", 10, kExact},
    {"ell (UK)", "45 inch", 45 * kInch, kExact},
    {"em (pica)", "12 PostScript points", 12 * kInch / 72, kExact},
    {"faden (German)", "6 Prussian feet", 6 * kPrussianFoot, kExact},
    {"fathom", "6 ft", 6 * kFoot, kExact},
    {"fermi", "1e-15 m", 1e-15, kExact},
    {"finger", "7/8 inch", 7 * kInch / 8, kExact},
    {"finger (cloth)", "4.5 inch", 4.5 * kInch, kExact},
    {"foot (Benoit)", "British yard (Benoit 1895 A) 0.9143992 m / 3 (EPSG 9051)", 0.9143992 / 3, kExact},
    {"foot (Clarke, Cape)", "0.3047972654 m (EPSG 9005)", 0.3047972654, kExact},
    {"foot", "0.3048 m", 0.3048, kExact},
    {"foot (Indian)", "12 m / 39.370142 (EPSG 9080)", 12 / 39.370142, kExact},
    {"foot (Sear)", "12 m / 39.370147 (EPSG 9040)", 12 / 39.370147, kExact},
    {"foot (US Survey)", "1200/3937 m", 1200.0 / 3937, kExact},
    {"furlong", "660 ft", 660 * kFoot, kExact},
    {"fuß (German)", "139.13 Paris lines", kPrussianFoot, kExact},
    {"geographical mile", "1' of arc of the WGS 84 equator", 6378137 * 2 * kPi / 360 / 60, kExact},
    {"hand", "4 inch", 4 * kInch, kExact},
    {"hectometer", "100 m", 100, kExact},
    {"inch", "0.0254 m", 0.0254, kExact},
    {"jo (Japan)", "10 shaku", 10 * kShaku, kExact},
    {"ken (Japan)", "6 shaku", 6 * kShaku, kExact},
    {"kilometer", "1000 m", 1000, kExact},
    {"klafter", "Vienna Klafter, 1.896484 m", 1.896484, kCited},
    {"league", "3 mile", 3 * kMile, kExact},
    {"league (nautical)", "3 nautical mile", 3 * kNmi, kExact},
    {"light day", "c × 86400 s", kLightSecond * kDay, kExact},
    {"light hour", "c × 3600 s", kLightSecond * 3600, kExact},
    {"light minute", "c × 60 s", kLightSecond * 60, kExact},
    {"light second", "c × 1 s", kLightSecond, kExact},
    {"light year", "c × Julian year of 365.25 days", kLightSecond * 365.25 * kDay, kExact},
    {"line", "1/12 inch", kInch / 12, kExact},
    {"link (Gunter, Surveyor)", "1/100 Gunter's chain", 0.66 * kFoot, kExact},
    {"link (Ramsden, Engineer)", "1/100 Ramsden's chain", kFoot, kExact},
    {"marathon", "42195 m", 42195, kExact},
    {"megalithic yard", "2.72 ft (a judgement)", 2.72 * kFoot, kCited},
    {"megameter", "1e6 m", 1e6, kExact},
    {"megaparsec", "1e6 pc", 1e6 * kParsec, kExact},
    {"meile (German)", "24000 Prussian feet", 24000 * kPrussianFoot, kExact},
    {"meter", "SI unit", 1, kExact},
    {"mickey", "1/200 inch", kInch / 200, kExact},
    {"microinch", "1e-6 inch", 1e-6 * kInch, kExact},
    {"micrometer", "1e-6 m", 1e-6, kExact},
    {"micron", "1e-6 m", 1e-6, kExact},
    {"mil", "1/1000 inch", kInch / 1000, kExact},
    {"mile", "5280 ft", 5280 * kFoot, kExact},
    {"mile (metric)", "1500 m", 1500, kExact},
    {"millimeter", "1e-3 m", 1e-3, kExact},
    {"millimicron", "1e-9 m", 1e-9, kExact},
    {"milliparsec", "1e-3 pc", 1e-3 * kParsec, kExact},
    {"mkono (Africa)", "18 inch (a judgement)", 18 * kInch, kCited},
    {"mo (Japan)", "1/10000 shaku", kShaku / 10000, kExact},
    {"mondo point", "1 mm", 1e-3, kExact},
    {"nail (cloth)", "2.25 inch", 2.25 * kInch, kExact},
    {"nanometer", "1e-9 m", 1e-9, kExact},
    {"nautical mile", "1852 m", kNmi, kExact},
    {"parsec", "648000/pi au (IAU 2015)", kParsec, kExact},
    {"pace", "2.5 ft", 2.5 * kFoot, kExact},
    {"palm", "3 inch", 3 * kInch, kExact},
    {"perch", "16.5 ft", 16.5 * kFoot, kExact},
    {"pica (ATA)", "12 ATA points", 12 * kAtaPoint, kExact},
    {"pica (PostScript)", "1/6 inch", kInch / 6, kExact},
    {"pica (Tex)", "12 TeX points", 12 * kInch / 72.27, kExact},
    {"picometer", "1e-12 m", 1e-12, kExact},
    {"pied (Canada)", "pied du roi, 144 Paris lines", 144 * kParisLine, kExact},
    {"point (ATA)", "0.013837 inch", kAtaPoint, kExact},
    {"point (Didot, Europe)", "0.376065 mm (DIN 16507)", kDidot, kExact},
    {"point (metric)", "0.375 mm", 0.375e-3, kExact},
    {"point (PostScript)", "1/72 inch", kInch / 72, kExact},
    {"point (Tex)", "1/72.27 inch", kInch / 72.27, kExact},
    {"Planck", "Planck length, CODATA 2022", 1.616255e-35, kCited},
    {"pole", "16.5 ft", 16.5 * kFoot, kExact},
    {"siegbahn", "Cu x unit, CODATA 2022", kXUnit, kCited},
    {"ounce", "leather ounce, 1/64 inch", kInch / 64, kExact},
    {"span", "9 inch", 9 * kInch, kExact},
    {"span (cloth)", "9 inch", 9 * kInch, kExact},
    {"spat", "1e12 m", 1e12, kExact},
    {"twip", "1/20 PostScript point", kInch / 72 / 20, kExact},
    {"x unit", "Cu x unit, CODATA 2022", kXUnit, kCited},
    {"yard", "0.9144 m", kYard, kExact},
};

constexpr Definition kEnergy[] = {  // J
    {"British thermal unit (IT)", "IT calorie per g·°C, for a pound·°F", kBtuIT, kExact},
    {"British thermal unit (th)", "thermochemical calorie per g·°C, for a pound·°F", kBtuTh, kExact},
    {"British thermal unit (mean)", "mean calorie per g·°C, for a pound·°F", kCalMean * kPoundDegF, kExact},
    {"British thermal unit (39 °F)", "NIST SP 811", 1059.67, kCited},
    {"British thermal unit (59 °F)", "NIST SP 811", 1054.804, kCited},
    {"calorie (IT)", "4.1868 J", kCalIT, kExact},
    {"calorie (th)", "4.184 J", kCalTh, kExact},
    {"calorie (mean)", "NIST SP 811", kCalMean, kCited},
    {"calorie (15 °C)", "NIST SP 811", 4.1858, kCited},
    {"calorie (20 °C)", "NIST SP 811", 4.1819, kCited},
    {"electronvolt", "e × 1 V", kE, kExact},
    {"erg", "1e-7 J", 1e-7, kExact},
    {"foot poundal", "1 ft × 1 lb·ft/s²", kFoot * kPoundal, kExact},
    {"foot pound-force", "1 ft × 1 lbf", kFoot * kLbf, kExact},
    {"joule", "SI unit", 1, kExact},
    {"kilocalorie (IT)", "1000 IT calories", 1000 * kCalIT, kExact},
    {"kilocalorie (th)", "1000 thermochemical calories", 1000 * kCalTh, kExact},
    {"kilocalorie (mean)", "1000 mean calories", 1000 * kCalMean, kExact},
    {"kilojoule", "1e3 J", 1e3, kExact},
    {"kilowatt hour", "1000 W × 3600 s", 1000 * 3600.0, kExact},
    {"megajoule", "1e6 J", 1e6, kExact},
    {"quad", "1e15 Btu (IT)", 1e15 * kBtuIT, kExact},
    {"therm (EC)", "105506000 J (Directive 80/181/EEC)", 105506000, kExact},
    {"therm (US)", "105480400 J (1e5 Btu at 59 °F, by definition)", 105480400, kExact},
    {"ton of TNT", "1e9 thermochemical calories", 1e9 * kCalTh, kExact},
    {"watt hour", "1 W × 3600 s", 3600, kExact},
    {"watt second", "1 J", 1, kExact},
};

constexpr Definition kEnthalpyMass[] = {  // J/kg
    {"British thermal units/pound", "Btu (IT) per pound", kBtuIT / kLb, kExact},
    {"calorie/gram", "IT calorie per 1e-3 kg", kCalIT * 1000, kExact},
    {"joule/kilogram", "SI unit", 1, kExact},
    {"kilocalorie/kilogram", "1000 IT calories per kg", kCalIT * 1000, kExact},
    {"kilojoule/kilogram", "1e3 J/kg", 1e3, kExact},
};

constexpr Definition kEnthalpyMolar[] = {  // J/mol
    {"British thermal units/pound mole", "Btu (IT) per 453.59237 mol", kBtuIT / (kLb * 1000), kExact},
    {"calorie/mole", "IT calorie per mol", kCalIT, kExact},
    {"joule/mole", "SI unit", 1, kExact},
    {"joule/kilomole", "1 J per 1000 mol", 1e-3, kExact},
    {"kilocalorie/kilomole", "1000 IT calories per 1000 mol", kCalIT, kExact},
    {"kilocalorie/mole", "1000 IT calories per mol", 1000 * kCalIT, kExact},
    {"kilojoule/mole", "1e3 J/mol", 1e3, kExact},
};

constexpr Definition kEnthalpyVolume[] = {  // J/m³
    {"British thermal units/foot³", "Btu (IT) per ft³", kBtuIT / kFt3, kExact},
    {"British thermal units/gallon", "Btu (IT) per US gallon", kBtuIT / kGallonUS, kExact},
    {"kilocalorie/meter³", "1000 IT calories per m³", 1000 * kCalIT, kExact},
    {"kilojoule/meter³", "1e3 J/m³", 1e3, kExact},
    {"megajoule/meter³", "1e6 J/m³", 1e6, kExact},
};

constexpr double kHour = 3600;
constexpr Definition kFlow[] = {  // m³/s
    {"centimeter³/hour", "1e-6 m³ per hour", 1e-6 / kHour, kExact},
    {"centimeter³/minute", "1e-6 m³ per minute", 1e-6 / 60, kExact},
    {"centimeter³/second", "1e-6 m³/s", 1e-6, kExact},
    {"foot³/hour", "ft³ per hour", kFt3 / kHour, kExact},
    {"foot³/minute", "ft³ per minute", kFt3 / 60, kExact},
    {"foot³/second", "ft³/s", kFt3, kExact},
    {"gallon/day(UK)", "UK gallon per day", kGallonUK / kDay, kExact},
    {"gallon/hour (UK)", "UK gallon per hour", kGallonUK / kHour, kExact},
    {"gallon/minute (UK)", "UK gallon per minute", kGallonUK / 60, kExact},
    {"gallon/second (UK)", "UK gallon per second", kGallonUK, kExact},
    {"gallon/day", "US gallon per day", kGallonUS / kDay, kExact},
    {"gallon/hour", "US gallon per hour", kGallonUS / kHour, kExact},
    {"gallon/minute", "US gallon per minute", kGallonUS / 60, kExact},
    {"gallon/second", "US gallon per second", kGallonUS, kExact},
    {"liter/day", "1e-3 m³ per day", 1e-3 / kDay, kExact},
    {"liter/hour", "1e-3 m³ per hour", 1e-3 / kHour, kExact},
    {"liter/minute", "1e-3 m³ per minute", 1e-3 / 60, kExact},
    {"liter/second", "1e-3 m³/s", 1e-3, kExact},
    {"megaliter/day", "1e3 m³ per day", 1e3 / kDay, kExact},
    {"meter³/day", "1 m³ per day", 1 / kDay, kExact},
    {"meter³/hour", "1 m³ per hour", 1 / kHour, kExact},
    {"meter³/minute", "1 m³ per minute", 1.0 / 60, kExact},
    {"meter³/second", "SI unit", 1, kExact},
    {"million gallon/day", "1e6 US gallons per day", 1e6 * kGallonUS / kDay, kExact},
    {"milliliter/hour", "1e-6 m³ per hour", 1e-6 / kHour, kExact},
    {"milliliter/minute", "1e-6 m³ per minute", 1e-6 / 60, kExact},
    {"milliliter/second", "1e-6 m³/s", 1e-6, kExact},
    {"ounce/hour (UK)", "UK fluid ounce per hour", kOzUK / kHour, kExact},
    {"ounce/minute (UK)", "UK fluid ounce per minute", kOzUK / 60, kExact},
    {"ounce/second (UK)", "UK fluid ounce per second", kOzUK, kExact},
    {"ounce/hour", "US fluid ounce per hour", kOzUS / kHour, kExact},
    {"ounce/minute", "US fluid ounce per minute", kOzUS / 60, kExact},
    {"ounce/second", "US fluid ounce per second", kOzUS, kExact},
    {"yard³/hour", "27 ft³ per hour", 27 * kFt3 / kHour, kExact},
    {"yard³/minute", "27 ft³ per minute", 27 * kFt3 / 60, kExact},
    {"yard³/second", "27 ft³/s", 27 * kFt3, kExact},
};

constexpr Definition kForce[] = {  // N
    {"dyne", "1 g·cm/s²", 1e-5, kExact},
    {"gram-force", "1e-3 kg × g_n", 1e-3 * kGn, kExact},
    {"joule/centimeter", "1 J per 0.01 m", 100, kExact},
    {"joule/meter", "1 J/m", 1, kExact},
    {"kilogram-force", "1 kg × g_n", kGn, kExact},
    {"kilonewton", "1e3 N", 1e3, kExact},
    {"kip", "1000 lbf", 1000 * kLbf, kExact},
    {"millinewton", "1e-3 N", 1e-3, kExact},
    {"newton", "SI unit", 1, kExact},
    {"ounce-force", "1/16 lbf", kLbf / 16, kExact},
    {"pound-force", "0.45359237 kg × g_n", kLbf, kExact},
    {"poundal", "1 lb·ft/s²", kPoundal, kExact},
    {"ton-force (2000 lbf)", "2000 lbf", 2000 * kLbf, kExact},
};

// Inverse rows are volume per distance: their value is the km/L that one
// of them stands for.
constexpr double kMileKm = kMile / 1000;
constexpr double kNmiKm = kNmi / 1000;
constexpr double kGallonUSL = kGallonUS * 1000;
constexpr double kGallonUKL = kGallonUK * 1000;
constexpr Definition kFuel[] = {  // km/L
    {"gallon (UK)/100-mile", "100 mile per UK gallon", 100 * kMileKm / kGallonUKL, kExact},
    {"gallon (US)/100-mile", "100 mile per US gallon", 100 * kMileKm / kGallonUSL, kExact},
    {"gallon (UK)/100-kilometer", "100 km per UK gallon", 100 / kGallonUKL, kExact},
    {"gallon (US)/100-kilometer", "100 km per US gallon", 100 / kGallonUSL, kExact},
    {"kilometer/gallon (UK)", "1 km per UK gallon", 1 / kGallonUKL, kExact},
    {"kilometer/gallon (US)", "1 km per US gallon", 1 / kGallonUSL, kExact},
    {"kilometer/liter", "the reference", 1, kExact},
    {"liter/100-kilometer", "100 km per liter", 100, kExact},
    {"liter/100-mile", "100 mile per liter", 100 * kMileKm, kExact},
    {"meter/gallon (US)", "1 m per US gallon", 1e-3 / kGallonUSL, kExact},
    {"meter/gallon (UK)", "1 m per UK gallon", 1e-3 / kGallonUKL, kExact},
    {"meter/liter", "1 m per liter", 1e-3, kExact},
    {"mile/gallon(US)", "1 mile per US gallon", kMileKm / kGallonUSL, kExact},
    {"mile/gallon(UK)", "1 mile per UK gallon", kMileKm / kGallonUKL, kExact},
    {"mile/liter", "1 mile per liter", kMileKm, kExact},
    {"nautical mile/gallon (UK)", "1 nautical mile per UK gallon", kNmiKm / kGallonUKL, kExact},
    {"nautical mile/gallon (US)", "1 nautical mile per US gallon", kNmiKm / kGallonUSL, kExact},
    {"nautical mile/liter", "1 nautical mile per liter", kNmiKm, kExact},
};

constexpr double kCm2 = 1e-4;
constexpr Definition kHeatFlux[] = {  // W/m²
    {"Btu/second·foot² (int.)", "Btu (IT)/s per ft²", kBtuIT / kFt2, kExact},
    {"Btu/minute·foot² (int.)", "Btu (IT)/min per ft²", kBtuIT / 60 / kFt2, kExact},
    {"Btu/hour·foot² (int.)", "Btu (IT)/h per ft²", kBtuIT / kHour / kFt2, kExact},
    {"Btu/second·inch² (th.)", "Btu (th)/s per in²", kBtuTh / kIn2, kExact},
    {"Btu/second·foot² (th.)", "Btu (th)/s per ft²", kBtuTh / kFt2, kExact},
    {"Btu/minute·foot² (th.)", "Btu (th)/min per ft²", kBtuTh / 60 / kFt2, kExact},
    {"Btu/hour·foot² (th.)", "Btu (th)/h per ft²", kBtuTh / kHour / kFt2, kExact},
    {"chu/hour·foot²", "centigrade heat unit (IT calorie per g·°C for a pound)/h per ft²",
     kCalIT * 453.59237 / kHour / kFt2, kExact},
    {"watt/meter²", "SI unit", 1, kExact},
    {"kilowatt/meter²", "1e3 W/m²", 1e3, kExact},
    {"watt/centimeter²", "1 W per 1e-4 m²", 1e4, kExact},
    {"joule/second·meter²", "1 W/m²", 1, kExact},
    {"kilocalorie/hour·meter² (int.)", "1000 IT calories/h per m²", 1000 * kCalIT / kHour, kExact},
    {"kilocalorie/hour·foot² (int.)", "1000 IT calories/h per ft²", 1000 * kCalIT / kHour / kFt2, kExact},
    {"calorie/second·centimeter² (int.)", "IT calorie/s per cm²", kCalIT / kCm2, kExact},
    {"calorie/minute·centimeter² (int.)", "IT calorie/min per cm²", kCalIT / 60 / kCm2, kExact},
    {"calorie/hour·centimeter² (int.)", "IT calorie/h per cm²", kCalIT / kHour / kCm2, kExact},
    {"calorie/second·centimeter² (th.)", "calorie (th)/s per cm²", kCalTh / kCm2, kExact},
    {"calorie/minute·centimeter² (th.)", "calorie (th)/min per cm²", kCalTh / 60 / kCm2, kExact},
    {"calorie/hour·centimeter² (th.)", "calorie (th)/h per cm²", kCalTh / kHour / kCm2, kExact},
    {"dyne/hour·centimeter", "1e-5 N per hour per 0.01 m", 1e-5 / kHour / 0.01, kExact},
    {"erg/hour·meter²", "1e-7 J per hour per m²", 1e-7 / kHour, kExact},
    {"foot pound/minute·foot²", "ft·lbf per minute per ft²", kFoot * kLbf / 60 / kFt2, kExact},
    {"horsepower/foot²", "550 ft·lbf/s per ft²", kHp / kFt2, kExact},
    {"horsepower/foot² (metric)", "75 kgf·m/s per ft²", kMetricHp / kFt2, kExact},
};

constexpr Definition kHeatGeneration[] = {  // W/m³
    {"Btu/hour·foot³ (int.)", "Btu (IT)/h per ft³", kBtuIT / kHour / kFt3, kExact},
    {"Btu/minute·foot³ (int.)", "Btu (IT)/min per ft³", kBtuIT / 60 / kFt3, kExact},
    {"Btu/second·foot³ (int.)", "Btu (IT)/s per ft³", kBtuIT / kFt3, kExact},
    {"Btu/hour·foot³ (th.)", "Btu (th)/h per ft³", kBtuTh / kHour / kFt3, kExact},
    {"Btu/minute·foot³ (th.)", "Btu (th)/min per ft³", kBtuTh / 60 / kFt3, kExact},
    {"Btu/second·foot³ (th.)", "Btu (th)/s per ft³", kBtuTh / kFt3, kExact},
    {"joule/second·meter³", "1 W/m³", 1, kExact},
    {"kilowatt/meter³", "1e3 W/m³", 1e3, kExact},
    {"watt/meter³", "SI unit", 1, kExact},
    {"watt/centimeter³", "1 W per 1e-6 m³", 1e6, kExact},
    {"watt/millimeter³", "1 W per 1e-9 m³", 1e9, kExact},
};

constexpr Definition kIllumination[] = {  // lx
    {"centimeter·candle", "1 lm per cm²", 1e4, kExact},
    {"flame", "4 lm per ft²", 4 / kFt2, kExact},
    {"lumen/centimeter²", "1 lm per 1e-4 m²", 1e4, kExact},
    {"lumen/foot²", "1 lm per ft²", 1 / kFt2, kExact},
    {"lumen/meter²", "1 lx", 1, kExact},
    {"lux", "SI unit", 1, kExact},
    {"meter candle", "1 lx", 1, kExact},
    {"nox", "1e-3 lx", 1e-3, kExact},
    {"phot", "1 lm/cm²", 1e4, kExact},
};

constexpr Definition kInductance[] = {  // H
    {"abhenry", "1e-9 H", 1e-9, kExact},
    {"attohenry", "1e-18 H", 1e-18, kExact},
    {"centihenry", "1e-2 H", 1e-2, kExact},
    {"decihenry", "1e-1 H", 1e-1, kExact},
    {"dekahenry", "10 H", 10, kExact},
    {"EMU of inductance", "1e-9 H", 1e-9, kExact},
    {"ESU of inductance", "c² abhenry (c in cm/s)", 1e-9 / (kStatPerAb * kStatPerAb), kExact},
    {"exahenry", "1e18 H", 1e18, kExact},
    {"femtohenry", "1e-15 H", 1e-15, kExact},
    {"gigahenry", "1e9 H", 1e9, kExact},
    {"hectohenry", "100 H", 100, kExact},
    {"henry", "SI unit", 1, kExact},
    {"kilohenry", "1e3 H", 1e3, kExact},
    {"megahenry", "1e6 H", 1e6, kExact},
    {"microhenry", "1e-6 H", 1e-6, kExact},
    {"millihenry", "1e-3 H", 1e-3, kExact},
    {"nanohenry", "1e-9 H", 1e-9, kExact},
    {"petahenry", "1e15 H", 1e15, kExact},
    {"picohenry", "1e-12 H", 1e-12, kExact},
    {"stathenry", "c² abhenry (c in cm/s)", 1e-9 / (kStatPerAb * kStatPerAb), kExact},
    {"terahenry", "1e12 H", 1e12, kExact},
};

constexpr Definition kMagneticFlux[] = {  // Wb
    {"weber", "SI unit", 1, kExact},
    {"milliweber", "1e-3 Wb", 1e-3, kExact},
    {"microweber", "1e-6 Wb", 1e-6, kExact},
    {"volt·second", "1 Wb", 1, kExact},
    {"unit pole", "4 pi maxwell", 4 * kPi * 1e-8, kExact},
    {"megaline", "1e6 maxwell", 1e-2, kExact},
    {"kiloline", "1e3 maxwell", 1e-5, kExact},
    {"line", "1 maxwell", 1e-8, kExact},
    {"maxwell", "1e-8 Wb", 1e-8, kExact},
    {"tesla·meter²", "1 Wb", 1, kExact},
    {"tesla·centimeter²", "1 T × 1e-4 m²", 1e-4, kExact},
    {"gauss·meter²", "1e-4 T × 1 m²", 1e-4, kExact},
    {"gauss·centimeter²", "1e-4 T × 1e-4 m²", 1e-8, kExact},
    {"magnetic flux quantum", "h / 2e", kH / (2 * kE), kExact},
};

constexpr Definition kMass[] = {  // kg
    {"carat", "200 mg", 2e-4, kExact},
    {"grain", "64.79891 mg", kGrain, kExact},
    {"gram", "1e-3 kg", 1e-3, kExact},
    {"kilogram", "SI unit", 1, kExact},
    {"microgram", "1e-9 kg", 1e-9, kExact},
    {"milligram", "1e-6 kg", 1e-6, kExact},
    {"ounce", "1/16 pound", kLb / 16, kExact},
    {"ounce(troy)", "480 grain", 480 * kGrain, kExact},
    {"pennyweight", "24 grain", 24 * kGrain, kExact},
    {"pound", "0.45359237 kg", kLb, kExact},
    {"pound(troy)", "5760 grain", 5760 * kGrain, kExact},
    {"stone", "14 pound", 14 * kLb, kExact},
    {"ton", "2000 pound", 2000 * kLb, kExact},
    {"ton(long)", "2240 pound", 2240 * kLb, kExact},
    {"ton(metric)", "1000 kg", 1000, kExact},
};

// As a well-known units database derives them: a grain an hour through a
// foot² under an inch of mercury of 13.5951 g/cm³ (0 °C) or 13.5386 g/cm³
// (23 °C), both under standard gravity.
constexpr double kPermPerInHg = kGrain / (kHour * kFt2 * kInch * kGn);  // times 1/density
constexpr Definition kPermeability[] = {  // kg/(Pa·s·m²)
    {"kilogram/(pascal-second-meter²)", "SI unit", 1, kExact},
    {"permeability (0 °C)", "grain/(h·ft²·inHg), mercury 13.5951 g/cm³", kPermPerInHg / 13595.1, kExact},
    {"permeability (23 °C)", "grain/(h·ft²·inHg), mercury 13.5386 g/cm³", kPermPerInHg / 13538.6, kExact},
    {"permeability inches (0 °C)", "a perm (0 °C) through an inch", kPermPerInHg / 13595.1 * kInch, kExact},
    {"permeability inches (23 °C)", "a perm (23 °C) through an inch", kPermPerInHg / 13538.6 * kInch, kExact},
};

constexpr Definition kPower[] = {  // W
    {"attojoule/second", "1e-18 W", 1e-18, kExact},
    {"attowatt", "1e-18 W", 1e-18, kExact},
    {"Btu/hour (int.)", "Btu (IT) per hour", kBtuIT / kHour, kExact},
    {"Btu/hour (th.)", "Btu (th) per hour", kBtuTh / kHour, kExact},
    {"Btu/minute (int.)", "Btu (IT) per minute", kBtuIT / 60, kExact},
    {"Btu/minute (th.)", "Btu (th) per minute", kBtuTh / 60, kExact},
    {"Btu/second (int.)", "Btu (IT) per second", kBtuIT, kExact},
    {"Btu/second (th.)", "Btu (th) per second", kBtuTh, kExact},
    {"calorie/hour (int.)", "IT calorie per hour", kCalIT / kHour, kExact},
    {"calorie/hour (th.)", "calorie (th) per hour", kCalTh / kHour, kExact},
    {"calorie/minute (int.)", "IT calorie per minute", kCalIT / 60, kExact},
    {"calorie/minute (th.)", "calorie (th) per minute", kCalTh / 60, kExact},
    {"calorie/second (int.)", "IT calorie per second", kCalIT, kExact},
    {"calorie/second (th.)", "calorie (th) per second", kCalTh, kExact},
    {"centijoule/second", "1e-2 W", 1e-2, kExact},
    {"centiwatt", "1e-2 W", 1e-2, kExact},
    {"decijoule/second", "1e-1 W", 1e-1, kExact},
    {"deciwatt", "1e-1 W", 1e-1, kExact},
    {"dekajoule/second", "10 W", 10, kExact},
    {"dekawatt", "10 W", 10, kExact},
    {"erg/second", "1e-7 W", 1e-7, kExact},
    {"exajoule/second", "1e18 W", 1e18, kExact},
    {"exawatt", "1e18 W", 1e18, kExact},
    {"femtojoule/second", "1e-15 W", 1e-15, kExact},
    {"femtowatt", "1e-15 W", 1e-15, kExact},
    {"gigajoule/second", "1e9 W", 1e9, kExact},
    {"gigawatt", "1e9 W", 1e9, kExact},
    {"hectojoule/second", "100 W", 100, kExact},
    {"hectowatt", "100 W", 100, kExact},
    {"horsepower", "550 ft·lbf/s", kHp, kExact},
    {"horsepower (boiler)", "NIST SP 811", 9809.5, kCited},
    {"horsepower (electric)", "746 W", 746, kExact},
    {"horsepower (metric)", "75 kgf·m/s", kMetricHp, kExact},
    {"horsepower (UK)", "NIST SP 811", 745.70, kCited},
    {"horsepower (water)", "NIST SP 811", 746.043, kCited},
    {"joule/hour", "1 J per hour", 1 / kHour, kExact},
    {"joule/minute", "1 J per minute", 1.0 / 60, kExact},
    {"joule/second", "1 W", 1, kExact},
    {"kilocalorie/hour (int.)", "1000 IT calories per hour", 1000 * kCalIT / kHour, kExact},
    {"kilocalorie/hour (th.)", "1000 calories (th) per hour", 1000 * kCalTh / kHour, kExact},
    {"kilocalorie/minute (int.)", "1000 IT calories per minute", 1000 * kCalIT / 60, kExact},
    {"kilocalorie/minute (th.)", "1000 calories (th) per minute", 1000 * kCalTh / 60, kExact},
    {"kilocalorie/second (int.)", "1000 IT calories per second", 1000 * kCalIT, kExact},
    {"kilocalorie/second (th.)", "1000 calories (th) per second", 1000 * kCalTh, kExact},
    {"kilojoule/hour", "1e3 J per hour", 1e3 / kHour, kExact},
    {"kilojoule/minute", "1e3 J per minute", 1e3 / 60, kExact},
    {"kilojoule/second", "1e3 W", 1e3, kExact},
    {"kilowatt", "1e3 W", 1e3, kExact},
    {"MBH", "1000 Btu (IT) per hour", 1000 * kBtuIT / kHour, kExact},
    {"MBtu/hour", "1000 Btu (IT) per hour", 1000 * kBtuIT / kHour, kExact},
    {"megajoule/second", "1e6 W", 1e6, kExact},
    {"megawatt", "1e6 W", 1e6, kExact},
    {"microjoule/second", "1e-6 W", 1e-6, kExact},
    {"microwatt", "1e-6 W", 1e-6, kExact},
    {"millijoule/second", "1e-3 W", 1e-3, kExact},
    {"milliwatt", "1e-3 W", 1e-3, kExact},
    {"nanojoule/second", "1e-9 W", 1e-9, kExact},
    {"nanowatt", "1e-9 W", 1e-9, kExact},
    {"petajoule/second", "1e15 W", 1e15, kExact},
    {"petawatt", "1e15 W", 1e15, kExact},
    {"pferdesta\u0308rke", "75 kgf·m/s", kMetricHp, kExact},
    {"picojoule/second", "1e-12 W", 1e-12, kExact},
    {"picowatt", "1e-12 W", 1e-12, kExact},
    {"foot pound-force/hour", "ft·lbf per hour", kFoot * kLbf / kHour, kExact},
    {"foot pound-force/minute", "ft·lbf per minute", kFoot * kLbf / 60, kExact},
    {"foot pound-force/second", "ft·lbf per second", kFoot * kLbf, kExact},
    {"terajoule/second", "1e12 W", 1e12, kExact},
    {"terawatt", "1e12 W", 1e12, kExact},
    {"ton (refrigeration)", "12000 Btu (IT) per hour", 12000 * kBtuIT / kHour, kExact},
    {"watt", "SI unit", 1, kExact},
};

constexpr Definition kPressure[] = {  // Pa
    {"atmosphere", "101325 Pa", kAtm, kExact},
    {"bar", "1e5 Pa", 1e5, kExact},
    {"centimeter of mercury", "10 mmHg", 10 * kMmHg, kExact},
    {"dyne/centimeter²", "1e-5 N per 1e-4 m²", 0.1, kExact},
    {"hectopascal", "100 Pa", 100, kExact},
    {"inch of Mercury", "25.4 mmHg", 25.4 * kMmHg, kExact},
    {"kilogram/centimeter²", "1 kgf per 1e-4 m²", kGn * 1e4, kExact},
    {"kilogram/meter²", "1 kgf per m²", kGn, kExact},
    {"kilopascal", "1e3 Pa", 1e3, kExact},
    {"megapascal", "1e6 Pa", 1e6, kExact},
    {"microbar", "0.1 Pa", 0.1, kExact},
    {"millibar", "100 Pa", 100, kExact},
    {"millimeter of mercury", "1 mm of mercury of 13.5951 g/cm³ under g_n", kMmHg, kExact},
    {"newton/meter²", "1 Pa", 1, kExact},
    {"newton/mm²", "1 N per 1e-6 m²", 1e6, kExact},
    {"pascal", "SI unit", 1, kExact},
    {"pound-force/foot²", "1 lbf per ft²", kLbf / kFt2, kExact},
    {"pound-force/inch²", "1 lbf per in²", kLbf / kIn2, kExact},
    {"psi", "1 lbf per in²", kLbf / kIn2, kExact},
    {"ton-force/foot²", "2000 lbf per ft²", 2000 * kLbf / kFt2, kExact},
    {"ton-force/inch²", "2000 lbf per in²", 2000 * kLbf / kIn2, kExact},
    {"torr", "1/760 atmosphere", kAtm / 760, kExact},
};

constexpr Definition kRadiation[] = {  // Gy/s
    {"attogray/second", "1e-18 Gy/s", 1e-18, kExact},
    {"centigray/second", "1e-2 Gy/s", 1e-2, kExact},
    {"decigray/second", "1e-1 Gy/s", 1e-1, kExact},
    {"dekagray/second", "10 Gy/s", 10, kExact},
    {"exagray/second", "1e18 Gy/s", 1e18, kExact},
    {"femtogray/second", "1e-15 Gy/s", 1e-15, kExact},
    {"gigagray/second", "1e9 Gy/s", 1e9, kExact},
    {"gray/second", "SI unit", 1, kExact},
    {"hectogray/second", "100 Gy/s", 100, kExact},
    {"joule/kilogram/second", "1 Gy/s", 1, kExact},
    {"kilogray/second", "1e3 Gy/s", 1e3, kExact},
    {"megagray/second", "1e6 Gy/s", 1e6, kExact},
    {"microgray/second", "1e-6 Gy/s", 1e-6, kExact},
    {"milligray/second", "1e-3 Gy/s", 1e-3, kExact},
    {"nanogray/second", "1e-9 Gy/s", 1e-9, kExact},
    {"petagray/second", "1e15 Gy/s", 1e15, kExact},
    {"picogray/second", "1e-12 Gy/s", 1e-12, kExact},
    {"rad/second", "1e-2 Gy/s", 1e-2, kExact},
    {"teragray/second", "1e12 Gy/s", 1e12, kExact},
};

// The dose rows are equated to exposure by a rule of thumb: conventions.
constexpr Definition kRadiationExposure[] = {  // C/kg
    {"coulomb/kilogram", "SI unit", 1, kExact},
    {"microcoulomb/kilogram", "1e-6 C/kg", 1e-6, kExact},
    {"millicoulomb/kilogram", "1e-3 C/kg", 1e-3, kExact},
    {"millicurie of intensity hour", "8.4 roentgen (radium at 1 cm)", 8.4 * kRoentgen, kCited},
    {"millirem", "1e-3 rem, a rem to the roentgen", kRoentgen / 1000, kCited},
    {"parker", "a roentgen (soft tissue)", kRoentgen, kCited},
    {"rem", "a roentgen (soft tissue)", kRoentgen, kCited},
    {"rep", "a roentgen (soft tissue)", kRoentgen, kCited},
    {"roentgen", "2.58e-4 C/kg", kRoentgen, kExact},
    {"sievert", "100 rem", 100 * kRoentgen, kCited},
    {"tissue roentgen", "a roentgen (soft tissue)", kRoentgen, kCited},
};

constexpr Definition kSiPrefix[] = {  // 1
    {"peta", "1e15", 1e15, kExact},
    {"tera", "1e12", 1e12, kExact},
    {"giga", "1e9", 1e9, kExact},
    {"mega", "1e6", 1e6, kExact},
    {"kilo", "1e3", 1e3, kExact},
    {"hecto", "1e2", 1e2, kExact},
    {"deca", "1e1", 1e1, kExact},
    {"unity", "1", 1, kExact},
    {"deci", "1e-1", 1e-1, kExact},
    {"centi", "1e-2", 1e-2, kExact},
    {"milli", "1e-3", 1e-3, kExact},
    {"micro", "1e-6", 1e-6, kExact},
    {"nano", "1e-9", 1e-9, kExact},
    {"pico", "1e-12", 1e-12, kExact},
    {"femto", "1e-15", 1e-15, kExact},
    {"yotta", "1e24", 1e24, kExact},
    {"zetta", "1e21", 1e21, kExact},
    {"exa", "1e18", 1e18, kExact},
};

constexpr Definition kSurfaceTension[] = {  // N/m
    {"dyne/centimeter", "1e-5 N per 0.01 m", 1e-3, kExact},
    {"erg/centimeter²", "1e-7 J per 1e-4 m²", 1e-3, kExact},
    {"erg/millimeter²", "1e-7 J per 1e-6 m²", 0.1, kExact},
    {"gram-force/centimeter", "1e-3 kg × g_n per 0.01 m", 1e-3 * kGn / 0.01, kExact},
    {"gram/second²", "1e-3 kg/s²", 1e-3, kExact},
    {"joule/meter²", "1 N/m", 1, kExact},
    {"kilogram/second²", "1 N/m", 1, kExact},
    {"pound-force/foot", "1 lbf per ft", kLbf / kFoot, kExact},
    {"pound-force/inch", "1 lbf per inch", kLbf / kInch, kExact},
    {"poundal/inch", "1 lb·ft/s² per inch", kPoundal / kInch, kExact},
    {"newton/meter", "SI unit", 1, kExact},
};

// The size of a degree; the offsets are held by FactorsAreTheirDefinitions.
constexpr Definition kTemperature[] = {  // K
    {"degree Celsius", "1 K", 1, kExact},
    {"degree Fahrenheit", "5/9 K", 5.0 / 9, kExact},
    {"Kelvin", "SI unit", 1, kExact},
    {"degree Rankine", "5/9 K", 5.0 / 9, kExact},
    {"degree Reaumur", "5/4 K", 1.25, kExact},
};

constexpr Definition kTemperatureDifference[] = {  // K
    {"kelvin (difference)", "SI unit", 1, kExact},
    {"degree Celsius (difference)", "1 K", 1, kExact},
    {"degree Fahrenheit (difference)", "5/9 K", 5.0 / 9, kExact},
    {"degree Rankine (difference)", "5/9 K", 5.0 / 9, kExact},
    {"degree Réaumur (difference)", "5/4 K", 1.25, kExact},
};

// The R-values are inverse: their value is the U-value one of them stands for.
constexpr double kUImperial = kBtuIT / kHour / kFt2 * 1.8;
constexpr Definition kThermalConductance[] = {  // W/(m²·K)
    {"R-value (imperial)", "1 h·ft²·°F/Btu (IT), inverted", kUImperial, kExact},
    {"R-value (metric)", "1 m²·K/W, inverted", 1, kExact},
    {"U-value (imperial)", "Btu (IT)/h per ft² per 5/9 K", kUImperial, kExact},
    {"U-value (metric)", "SI unit", 1, kExact},
};

constexpr Definition kTime[] = {  // s
    {"atomic unit of time", "CODATA 2022", 2.4188843265864e-17, kCited},
    {"attosecond", "1e-18 s", 1e-18, kExact},
    {"Callippic cycle", "27759 days", 27759 * kDay, kExact},
    {"century", "100 years of 365 days", 100 * kYear, kExact},
    {"century (Julian)", "100 years of 365.25 days", 100 * 365.25 * kDay, kExact},
    {"day", "86400 s", kDay, kExact},
    {"day (sidereal)", "mean sidereal day (IERS Conventions 2010)", kSiderealDay, kCited},
    {"decade", "10 years of 365 days", 10 * kYear, kExact},
    {"enneadecaeteris", "6940 days", 6940 * kDay, kExact},
    {"femtosecond", "1e-15 s", 1e-15, kExact},
    {"fortnight", "14 days", 14 * kDay, kExact},
    {"helek", "1/1080 hour", kHour / 1080, kExact},
    {"Hipparchic cycle", "111035 days", 111035 * kDay, kExact},
    {"hour", "3600 s", kHour, kExact},
    {"hour (sidereal)", "1/24 sidereal day", kSiderealDay / 24, kCited},
    {"jiffy", "0.01 s", 0.01, kExact},
    {"jiffy (alternate)", "1/60 s", 1.0 / 60, kExact},
    {"lustre", "5 years of 365 days", 5 * kYear, kExact},
    {"lustrum", "5 years of 365 days", 5 * kYear, kExact},
    {"Metonic cycle", "6940 days", 6940 * kDay, kExact},
    {"microsecond", "1e-6 s", 1e-6, kExact},
    {"millennium", "1000 years of 365 days", 1000 * kYear, kExact},
    {"millennium (Gregorian)", "1000 years of 365.2425 days", 1000 * 365.2425 * kDay, kExact},
    {"millennium (Julian)", "1000 years of 365.25 days", 1000 * 365.25 * kDay, kExact},
    {"millisecond", "1e-3 s", 1e-3, kExact},
    {"minute", "60 s", 60, kExact},
    {"minute (sidereal)", "1/1440 sidereal day", kSiderealDay / 1440, kCited},
    {"month (30 days)", "30 days", 30 * kDay, kExact},
    {"month (hollow)", "29 days", 29 * kDay, kExact},
    {"moment", "1.5 minute", 90, kExact},
    {"nanosecond", "1e-9 s", 1e-9, kExact},
    {"octaeteris", "2922 days", 2922 * kDay, kExact},
    {"picosecond", "1e-12 s", 1e-12, kExact},
    {"Planck time", "CODATA 2022", 5.391247e-44, kCited},
    {"second", "SI unit", 1, kExact},
    {"second (sidereal)", "1/86400 sidereal day", kSiderealDay / kDay, kCited},
    {"shake", "1e-8 s", 1e-8, kExact},
    {"sigma", "1e-6 s", 1e-6, kExact},
    {"Sothic cycle", "1461 years of 365 days", 1461 * kYear, kExact},
    {"svedberg", "1e-13 s", 1e-13, kExact},
    {"week", "7 days", 7 * kDay, kExact},
    {"year", "365 days", kYear, kExact},
    {"year (365 days)", "365 days", kYear, kExact},
    {"year (Gregorian)", "365.2425 days", 365.2425 * kDay, kExact},
    {"year (Julian)", "365.25 days", 365.25 * kDay, kExact},
    {"year (leap)", "366 days", 366 * kDay, kExact},
    {"year (sidereal)", "365.256363004 days (IERS, J2000)", 365.256363004 * kDay, kCited},
    {"year (tropical)", "365.24219 days (J2000)", 365.24219 * kDay, kCited},
};

constexpr Definition kTorque[] = {  // N·m
    {"dyne centimeter", "1e-5 N × 0.01 m", 1e-7, kExact},
    {"gram-force centimeter", "1e-3 kgf × 0.01 m", 1e-3 * kGn * 0.01, kExact},
    {"kilogram-force meter", "1 kgf × 1 m", kGn, kExact},
    {"kilonewton meter", "1e3 N·m", 1e3, kExact},
    {"kilopond meter", "1 kgf × 1 m", kGn, kExact},
    {"meganewton meter", "1e6 N·m", 1e6, kExact},
    {"micronewton meter", "1e-6 N·m", 1e-6, kExact},
    {"millinewton meter", "1e-3 N·m", 1e-3, kExact},
    {"newton meter", "SI unit", 1, kExact},
    {"ounce-force foot", "1/16 lbf × 1 ft", kLbf / 16 * kFoot, kExact},
    {"ounce-force inch", "1/16 lbf × 1 inch", kLbf / 16 * kInch, kExact},
    {"pound-force foot", "1 lbf × 1 ft", kLbf * kFoot, kExact},
    {"pound-force inch", "1 lbf × 1 inch", kLbf * kInch, kExact},
};

constexpr Definition kVelocity[] = {  // m/s
    {"c", "299792458 m/s", kC, kExact},
    {"centimeter/hour", "0.01 m per hour", 0.01 / kHour, kExact},
    {"centimeter/minute", "0.01 m per minute", 0.01 / 60, kExact},
    {"centimeter/second", "0.01 m/s", 0.01, kExact},
    {"feet/hour", "1 ft per hour", kFoot / kHour, kExact},
    {"feet/minute", "1 ft per minute", kFoot / 60, kExact},
    {"feet/second", "1 ft/s", kFoot, kExact},
    {"kilometer/hour", "1000 m per hour", 1000 / kHour, kExact},
    {"kilometer/minute", "1000 m per minute", 1000.0 / 60, kExact},
    {"kilometer/second", "1000 m/s", 1000, kExact},
    {"knot", "1 nautical mile per hour", kNmi / kHour, kExact},
    {"mach", "sea level, ISO 2533 standard atmosphere", 340.294, kCited},
    {"meter/hour", "1 m per hour", 1 / kHour, kExact},
    {"meter/minute", "1 m per minute", 1.0 / 60, kExact},
    {"meter/second", "SI unit", 1, kExact},
    {"mile/hour", "1 mile per hour", kMile / kHour, kExact},
    {"mile/minute", "1 mile per minute", kMile / 60, kExact},
    {"mile/second", "1 mile/s", kMile, kExact},
};

constexpr Definition kViscosityDynamic[] = {  // Pa·s
    {"centipoise", "1e-3 Pa·s", 1e-3, kExact},
    {"decipoise", "1e-2 Pa·s", 1e-2, kExact},
    {"dyne second/centimeter²", "1e-5 N·s per 1e-4 m²", 0.1, kExact},
    {"gram-force·second/centimeter²", "1e-3 kgf·s per 1e-4 m²", 1e-3 * kGn / 1e-4, kExact},
    {"gram/centimeter·second", "1e-3 kg per 0.01 m per s", 0.1, kExact},
    {"hyl/meter·second", "hyl (1 kgf·s²/m) per m per s", kGn, kExact},
    {"kilogram-force·second/meter²", "1 kgf·s per m²", kGn, kExact},
    {"kilogram/meter·hour", "1 kg per m per hour", 1 / kHour, kExact},
    {"kilogram/meter·second", "1 Pa·s", 1, kExact},
    {"millipascal·second", "1e-3 Pa·s", 1e-3, kExact},
    {"millipoise", "1e-4 Pa·s", 1e-4, kExact},
    {"newton·second/meter²", "1 Pa·s", 1, kExact},
    {"pascal·second", "SI unit", 1, kExact},
    {"poise", "0.1 Pa·s", 0.1, kExact},
    {"poiseuille", "1 Pa·s", 1, kExact},
    {"pound-force·second/foot²", "1 lbf·s per ft²", kLbf / kFt2, kExact},
    {"pound-force·second/inch²", "1 lbf·s per in²", kLbf / kIn2, kExact},
    {"pound/foot·hour", "1 lb per ft per hour", kLb / kFoot / kHour, kExact},
    {"pound/foot·second", "1 lb per ft per s", kLb / kFoot, kExact},
    {"poundal·hour/foot²", "1 lb·ft/s² × 3600 s per ft²", kPoundal * kHour / kFt2, kExact},
    {"poundal·second/foot²", "1 lb·ft/s² × 1 s per ft²", kPoundal / kFt2, kExact},
    {"reyn", "1 lbf·s per in²", kLbf / kIn2, kExact},
    {"slug/foot·second", "1 lbf·s²/ft per ft per s", kLbf / kFt2, kExact},
};

constexpr Definition kViscosityKinematic[] = {  // m²/s
    {"centistokes", "1e-6 m²/s", 1e-6, kExact},
    {"centimeter²/day", "1e-4 m² per day", 1e-4 / kDay, kExact},
    {"centimeter²/hour", "1e-4 m² per hour", 1e-4 / kHour, kExact},
    {"centimeter²/minute", "1e-4 m² per minute", 1e-4 / 60, kExact},
    {"centimeter²/second", "1e-4 m²/s", 1e-4, kExact},
    {"foot²/day", "1 ft² per day", kFt2 / kDay, kExact},
    {"foot²/hour", "1 ft² per hour", kFt2 / kHour, kExact},
    {"foot²/minute", "1 ft² per minute", kFt2 / 60, kExact},
    {"foot²/second", "1 ft²/s", kFt2, kExact},
    {"inch²/day", "1 in² per day", kIn2 / kDay, kExact},
    {"inch²/hour", "1 in² per hour", kIn2 / kHour, kExact},
    {"inch²/minute", "1 in² per minute", kIn2 / 60, kExact},
    {"inch²/second", "1 in²/s", kIn2, kExact},
    {"lentor", "1 stokes", 1e-4, kExact},
    {"liter/centimeter·day", "1e-3 m³ per 0.01 m per day", 0.1 / kDay, kExact},
    {"liter/centimeter·hour", "1e-3 m³ per 0.01 m per hour", 0.1 / kHour, kExact},
    {"liter/centimeter·minute", "1e-3 m³ per 0.01 m per minute", 0.1 / 60, kExact},
    {"liter/centimeter·second", "1e-3 m³ per 0.01 m per s", 0.1, kExact},
    {"meter²/day", "1 m² per day", 1 / kDay, kExact},
    {"meter²/hour", "1 m² per hour", 1 / kHour, kExact},
    {"meter²/minute", "1 m² per minute", 1.0 / 60, kExact},
    {"meter²/second", "SI unit", 1, kExact},
    {"millimeter²/day", "1e-6 m² per day", 1e-6 / kDay, kExact},
    {"millimeter²/hour", "1e-6 m² per hour", 1e-6 / kHour, kExact},
    {"millimeter²/minute", "1e-6 m² per minute", 1e-6 / 60, kExact},
    {"millimeter²/second", "1e-6 m²/s", 1e-6, kExact},
    {"poise·centimeter³/gram", "0.1 Pa·s × 1e-6 m³ per 1e-3 kg", 0.1 * 1e-6 / 1e-3, kExact},
    {"stokes", "1e-4 m²/s", 1e-4, kExact},
};

constexpr double kSurveyFoot = 1200.0 / 3937;
constexpr Definition kVolume[] = {  // m³
    {"acre-foot", "43560 ft³", 43560 * kFt3, kExact},
    {"acre-foot (US survey)", "43560 survey ft³", 43560 * kSurveyFoot * kSurveyFoot * kSurveyFoot, kExact},
    {"barrel (US liq.)", "31.5 US gallons", 31.5 * kGallonUS, kExact},
    {"barrel (oil)", "42 US gallons", 42 * kGallonUS, kExact},
    {"barrel (English)", "36 UK gallons", 36 * kGallonUK, kExact},
    {"centimeter³", "1e-6 m³", 1e-6, kExact},
    {"cup", "8 US fluid ounces", 8 * kOzUS, kExact},
    {"drop (metric)", "1/20 mL", 1e-6 / 20, kExact},
    {"drop (U.S.) (alt)", "1/96 US teaspoon", kOzUS / 6 / 96, kExact},
    {"drop (Imperial) (alt)", "1/1824 UK gill", kGallonUK / 32 / 1824, kExact},
    {"drop (U.S.)", "1/60 US fluid dram", kOzUS / 8 / 60, kExact},
    {"drop (medical)", "1/12 mL", 1e-6 / 12, kExact},
    {"drop (Imperial)", "1/36 UK fluid drachm", kOzUK / 8 / 36, kExact},
    {"feet³", "0.3048³ m³", kFt3, kExact},
    {"gallon", "231 in³", kGallonUS, kExact},
    {"gallon (UK)", "4.54609 L", kGallonUK, kExact},
    {"inch³", "0.0254³ m³", kIn3, kExact},
    {"liter", "1e-3 m³", 1e-3, kExact},
    {"meter³", "SI unit", 1, kExact},
    {"milliliter", "1e-6 m³", 1e-6, kExact},
    {"millimeter³", "1e-9 m³", 1e-9, kExact},
    {"ounce", "1/128 US gallon", kOzUS, kExact},
    {"ounce (UK)", "1/160 UK gallon", kOzUK, kExact},
    {"pint", "1/8 US gallon", kGallonUS / 8, kExact},
    {"quart", "1/4 US gallon", kGallonUS / 4, kExact},
    {"stere", "1 m³", 1, kExact},
    {"tablespoon", "1/2 US fluid ounce", kOzUS / 2, kExact},
    {"teaspoon", "1/6 US fluid ounce", kOzUS / 6, kExact},
    {"yard³", "0.9144³ m³", kYard * kYard * kYard, kExact},
};

constexpr Definition kVolumeDry[] = {  // m³
    {"barrel (US)", "7056 in³", 7056 * kIn3, kExact},
    {"bushel", "2150.42 in³", kBushel, kExact},
    {"liter", "1e-3 m³", 1e-3, kExact},
    {"peck", "1/4 bushel", kBushel / 4, kExact},
    {"pint", "1/64 bushel", kBushel / 64, kExact},
    {"quart", "1/32 bushel", kBushel / 32, kExact},
    {"gill (UK)", "1/32 UK gallon", kGallonUK / 32, kExact},
    {"gill (US)", "1/32 US gallon", kGallonUS / 32, kExact},
};
}  // namespace defined

constexpr DefinedCategory kDefined[] = {
    {"Acceleration", "meter/second²", defined::kAcceleration},
    {"Amount of Substance", "mole", defined::kAmount},
    {"Angle", "radian", defined::kAngle},
    {"Angle (Solid)", "steradian", defined::kSolidAngle},
    {"Angular Velocity", "radian/second", defined::kAngularVelocity},
    {"Area", "meter²", defined::kArea},
    {"Capacitance", "farad", defined::kCapacitance},
    {"Charge", "coulomb", defined::kCharge},
    {"Concentration (Liquid)", "gram/liter", defined::kConcentrationLiquid},
    {"Concentration (Molar)", "mole/meter³", defined::kConcentrationMolar},
    {"Conductance", "siemens", defined::kConductance},
    {"Current", "ampere", defined::kCurrent},
    {"Data", "bit", defined::kData},
    {"Data Transfer", "bit/second", defined::kDataTransfer},
    {"Density", "kilogram/meter³", defined::kDensity},
    {"Distance", "meter", defined::kDistance},
    {"Energy", "joule", defined::kEnergy},
    {"Enthalpy (Mass)", "joule/kilogram", defined::kEnthalpyMass},
    {"Enthalpy (Molar)", "joule/mole", defined::kEnthalpyMolar},
    {"Enthalpy (Volume)", "kilojoule/meter³", defined::kEnthalpyVolume},
    {"Flow", "meter³/second", defined::kFlow},
    {"Force", "newton", defined::kForce},
    {"Fuel Consumption", "kilometer/liter", defined::kFuel},
    {"Heat Flux", "watt/meter²", defined::kHeatFlux},
    {"Heat Generation (Vol.)", "watt/meter³", defined::kHeatGeneration},
    {"Illumination", "lux", defined::kIllumination},
    {"Inductance", "henry", defined::kInductance},
    {"Magnetic Flux", "weber", defined::kMagneticFlux},
    {"Mass", "kilogram", defined::kMass},
    {"Permeability", "kilogram/(pascal-second-meter²)", defined::kPermeability},
    {"Power", "watt", defined::kPower},
    {"Pressure", "pascal", defined::kPressure},
    {"Radiation", "gray/second", defined::kRadiation},
    {"Radiation Exposure", "coulomb/kilogram", defined::kRadiationExposure},
    {"SI Prefix", "unity", defined::kSiPrefix},
    {"Surface Tension", "newton/meter", defined::kSurfaceTension},
    {"Temperature", "Kelvin", defined::kTemperature},
    {"Temperature Difference", "kelvin (difference)", defined::kTemperatureDifference},
    {"Thermal Conductance (building)", "U-value (metric)", defined::kThermalConductance},
    {"Time", "second", defined::kTime},
    {"Torque", "newton meter", defined::kTorque},
    {"Velocity", "meter/second", defined::kVelocity},
    {"Viscosity (Dynamic)", "pascal·second", defined::kViscosityDynamic},
    {"Viscosity (Kinematic)", "meter²/second", defined::kViscosityKinematic},
    {"Volume", "meter³", defined::kVolume},
    {"Volume (Dry)", "liter", defined::kVolumeDry},
};
// clang-format on

// Number bases have no factors; currency rows are dated rates, held by
// FactorsAreTheirDefinitions.
bool Undefined(std::string_view category) {
    return category == "Numbers" || category == "Currency";
}

TEST_F(BuiltinTable, EveryRowAgreesWithAnIndependentDefinition) {
    std::size_t compared = 0;
    for (const auto& c : catalog.Categories()) {
        const auto it = std::find_if(std::begin(kDefined), std::end(kDefined),
                                     [&](const DefinedCategory& d) { return d.name == c->name; });
        if (Undefined(c->name)) {
            EXPECT_EQ(it, std::end(kDefined)) << c->name;
            continue;
        }
        ASSERT_NE(it, std::end(kDefined)) << "no definitions for " << c->name;
        EXPECT_EQ(it->rows.size(), c->UnitCount()) << c->name;
        auto find = [&](std::string_view unit) -> const Definition* {
            for (const Definition& d : it->rows)
                if (d.unit == unit)
                    return &d;
            return nullptr;
        };
        const Definition* reference = find(it->reference);
        const UnitEntry* referenceUnit = c->FindUnit(it->reference);
        ASSERT_TRUE(reference != nullptr && referenceUnit != nullptr) << c->name;
        ASSERT_EQ(reference->tolerance, si::kExact) << c->name;
        for (const auto& u : c->Units()) {
            const Definition* d = find(u->name);
            if (d == nullptr) {
                ADD_FAILURE() << c->name << ": no definition of " << u->name;
                continue;
            }
            const double expected = d->value / reference->value;
            const double ratio = u->factor / referenceUnit->factor;
            EXPECT_LE(std::abs(ratio / expected - 1), d->tolerance)
                << std::setprecision(17) << c->name << ": " << u->name << " (" << d->words
                << ") is " << ratio << " " << it->reference << ", the definition " << expected;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 1033u - 35 - 34);
}

// The held-to-digits tolerance above would let an older CODATA edition
// through (the Bohr radius moved by 7e-11 from 2018 to 2022, the atomic unit
// of time by 3e-13): the measured constants are the 2022 values to the bit.
TEST_F(BuiltinTable, MeasuredConstantsAreCodata2022) {
    struct Constant {
        const char* category;
        const char* unit;
        const char* reference;
        double value;
    };
    constexpr Constant kCodata2022[] = {
        {"Distance", "Bohr radius", "meter", 5.29177210544e-11},
        {"Distance", "atomic unit of length", "meter", 5.29177210544e-11},
        {"Distance", "x unit", "meter", 1.00207697e-13},
        {"Distance", "siegbahn", "meter", 1.00207697e-13},
        {"Distance", "Planck", "meter", 1.616255e-35},
        {"Time", "atomic unit of time", "second", 2.4188843265864e-17},
        {"Time", "Planck time", "second", 5.391247e-44},
    };
    for (const Constant& k : kCodata2022) {
        const double ratio = Unit(k.category, k.unit).factor / Unit(k.category, k.reference).factor;
        EXPECT_NEAR(ratio, k.value, k.value * 1e-15) << k.unit;
    }
}

TEST_F(BuiltinTable, BaseUnitsHaveFactorOne) {
    struct Base {
        const char* category;
        const char* unit;
    };
    // clang-format off
    constexpr Base kBases[] = {
    {"Acceleration", "centimeter/second²"},
    {"Acceleration", "galileo"},
    {"Amount of Substance", "mole"},
    {"Angle", "circle"},
    {"Angle", "revolution"},
    {"Angle", "turn"},
    {"Angle (Solid)", "square degree"},
    {"Angular Velocity", "radian/day"},
    {"Area", "acre"},
    {"Capacitance", "abfarad"},
    {"Capacitance", "EMU of capacitance"},
    {"Charge", "abcoulomb"},
    {"Concentration (Liquid)", "grain/gallon (UK)"},
    {"Concentration (Molar)", "kilomole/centimeter³"},
    {"Concentration (Molar)", "mole/millimeter³"},
    {"Conductance", "abmho"},
    {"Currency", "European euro"},
    {"Current", "abampere"},
    {"Current", "EMU of current"},
    {"Data", "bit"},
    {"Data Transfer", "bit/second"},
    {"Density", "gram/centimeter³"},
    {"Density", "kilogram/liter"},
    {"Distance", "centimeter"},
    {"Energy", "joule"},
    {"Energy", "watt second"},
    {"Enthalpy (Mass)", "kilojoule/kilogram"},
    {"Enthalpy (Molar)", "joule/mole"},
    {"Enthalpy (Volume)", "megajoule/meter³"},
    {"Flow", "centimeter³/hour"},
    {"Flow", "milliliter/hour"},
    {"Force", "dyne"},
    {"Fuel Consumption", "kilometer/liter"},
    {"Heat Flux", "watt/meter²"},
    {"Heat Flux", "joule/second·meter²"},
    {"Heat Generation (Vol.)", "joule/second·meter³"},
    {"Heat Generation (Vol.)", "watt/meter³"},
    {"Illumination", "centimeter·candle"},
    {"Illumination", "lumen/centimeter²"},
    {"Illumination", "phot"},
    {"Inductance", "abhenry"},
    {"Inductance", "EMU of inductance"},
    {"Inductance", "nanohenry"},
    {"Magnetic Flux", "weber"},
    {"Magnetic Flux", "volt·second"},
    {"Magnetic Flux", "tesla·meter²"},
    {"Mass", "gram"},
    {"Permeability", "kilogram/(pascal-second-meter²)"},
    {"Power", "Btu/hour (int.)"},
    {"Pressure", "atmosphere"},
    {"Radiation", "attogray/second"},
    {"Radiation Exposure", "coulomb/kilogram"},
    {"SI Prefix", "unity"},
    {"Surface Tension", "dyne/centimeter"},
    {"Surface Tension", "erg/centimeter²"},
    {"Surface Tension", "gram/second²"},
    {"Temperature", "degree Celsius"},
    {"Temperature Difference", "kelvin (difference)"},
    {"Thermal Conductance (building)", "U-value (metric)"},
    {"Time", "second"},
    {"Torque", "newton meter"},
    {"Velocity", "centimeter/hour"},
    {"Viscosity (Dynamic)", "centipoise"},
    {"Viscosity (Dynamic)", "millipascal·second"},
    {"Viscosity (Kinematic)", "meter²/second"},
    {"Volume", "centimeter³"},
    {"Volume", "milliliter"},
    {"Volume (Dry)", "barrel (US)"},
    };
    // clang-format on
    for (const Base& b : kBases)
        EXPECT_EQ(Unit(b.category, b.unit).factor, 1.0) << b.category << ": " << b.unit;
}

TEST_F(BuiltinTable, OnlyTemperaturesHaveOffsetsAndOnlyTwoCategoriesInverseUnits) {
    for (const auto& c : catalog.Categories()) {
        int inverse = 0;
        for (const auto& u : c->Units()) {
            if (c->name != "Temperature") {
                EXPECT_EQ(u->offset, 0.0) << c->name << ": " << u->name;
            }
            inverse += u->inverse;
        }
        if (c->name == "Fuel Consumption")
            EXPECT_EQ(inverse, 6);
        else if (c->name == "Thermal Conductance (building)")
            EXPECT_EQ(inverse, 2);
        else
            EXPECT_EQ(inverse, 0) << c->name;
    }
}

TEST_F(BuiltinTable, EveryUnitHasAUsableFactorAndAUniqueName) {
    for (const auto& c : catalog.Categories()) {
        std::set<std::string> names;
        for (const auto& u : c->Units()) {
            EXPECT_TRUE(names.insert(u->name).second) << c->name << ": " << u->name;
            EXPECT_FALSE(u->abbreviation.empty()) << c->name << ": " << u->name;
            if (c->name == "Numbers") {
                EXPECT_EQ(u->factor, 0.0) << u->name;
                EXPECT_EQ(u->abbreviation, " ") << u->name;
            } else {
                EXPECT_TRUE(std::isfinite(u->factor) && u->factor > 0)
                    << c->name << ": " << u->name << " = " << u->factor;
            }
        }
    }
}

// Every unit to every other unit of its category and back.
TEST_F(BuiltinTable, EveryPairRoundTrips) {
    for (const auto& c : catalog.Categories()) {
        if (c->name == "Numbers")
            continue;
        for (const auto& from : c->Units()) {
            for (const auto& to : c->Units()) {
                for (double x : {3.7, -0.0625, 1234567.0}) {
                    const double y = ConvertBetween(*from, *to, x);
                    const double back = ConvertBetween(*to, *from, y);
                    EXPECT_NEAR(back, x, std::abs(x) * 1e-12)
                        << c->name << ": " << from->name << " -> " << to->name << " -> back";
                }
            }
        }
    }
}

struct FamilyPair {
    const char* category;
    const char* unit;
    const char* other;
    double ratio;  // one unit is exactly this many other
    const char* shown;
};

// Units derived from a shipped unit must read exactly in the output box.
// clang-format off
constexpr FamilyPair kFamilies[] = {
    {"Acceleration", "yard/second²", "foot/second²", 3, "3"},
    {"Acceleration", "mile/hour·second", "foot/second²", 5280.0 / 3600, "1.4666667"},
    {"Angle", "minute", "degree", 1.0 / 60, "0.016666667"},
    {"Angle", "right angle", "circle", 0.25, "0.25"},
    {"Angle (Solid)", "hemisphere", "sphere", 0.5, "0.5"},
    {"Angular Velocity", "revolution/second", "revolution/minute", 60, "60"},
    {"Angular Velocity", "degree/minute", "revolution/minute", 1.0 / 360, "0.0027777778"},
    {"Area", "kilometer²", "meter²", 1e6, "1000000"},
    {"Area", "hectare", "meter²", 1e4, "10000"},
    {"Area", "millimeter²", "centimeter²", 0.01, "0.01"},
    {"Area", "mile²", "acre", 640, "640"},
    {"Area", "acre", "yard²", 4840, "4840"},
    {"Area", "yard²", "foot²", 9, "9"},
    {"Area", "township (US)", "section", 36, "36"},
    {"Capacitance", "farad", "microfarad", 1e6, "1000000"},
    {"Charge", "ampere hour", "coulomb", 3600, "3600"},
    {"Charge", "franklin", "statcoulomb", 1, "1"},
    {"Concentration (Liquid)", "kilogram/liter", "gram/liter", 1000, "1000"},
    {"Concentration (Liquid)", "pound/gallon (UK)", "grain/gallon (UK)", 7000, "7000"},
    {"Current", "ampere", "milliampere", 1000, "1000"},
    {"Data", "kilobyte", "byte", 1024, "1024"},
    {"Data", "byte", "bit", 8, "8"},
    {"Data", "terabyte", "gigabyte", 1024, "1024"},
    {"Data", "megabit", "kilobit", 1024, "1024"},
    {"Data Transfer", "kilobyte/second", "kilobit/second", 8, "8"},
    {"Data Transfer", "megabit/second", "kilobit/second", 1024, "1024"},
    {"Data Transfer", "megabit/second (SI)", "kilobit/second (SI)", 1000, "1000"},
    {"Data Transfer", "gigabit/second (SI def.)", "gigabit/second (SI)", 1, "1"},
    {"Data Transfer", "CD-ROM 52X", "CD-ROM 1X", 52, "52"},
    {"Data Transfer", "OC48", "OC3", 16, "16"},
    {"Density", "pound/inch³", "pound/foot³", 1728, "1728"},
    {"Density", "ton/yard³", "pound/yard³", 2000, "2000"},
    {"Distance", "yard", "foot", 3, "3"},
    {"Distance", "foot", "inch", 12, "12"},
    {"Distance", "kilometer", "meter", 1000, "1000"},
    {"Distance", "league", "mile", 3, "3"},
    {"Distance", "chain (Gunter, Survey)", "link (Gunter, Surveyor)", 100, "100"},
    {"Distance", "furlong", "yard", 220, "220"},
    {"Distance", "light year", "light day", 365.25, "365.25"},
    {"Distance", "megaparsec", "parsec", 1e6, "1000000"},
    {"Distance", "cable (int.)", "nautical mile", 0.1, "0.1"},
    {"Energy", "kilowatt hour", "watt hour", 1000, "1000"},
    {"Energy", "kilocalorie (IT)", "calorie (IT)", 1000, "1000"},
    {"Energy", "therm (EC)", "megajoule", 105.506, "105.506"},
    {"Energy", "kilocalorie (mean)", "calorie (mean)", 1000, "1000"},
    {"Energy", "joule", "watt second", 1, "1"},
    {"Enthalpy (Molar)", "kilocalorie/mole", "calorie/mole", 1000, "1000"},
    {"Flow", "gallon/hour", "gallon/minute", 1.0 / 60, "0.016666667"},
    {"Flow", "gallon/minute", "ounce/minute", 128, "128"},
    {"Flow", "liter/second", "liter/minute", 60, "60"},
    {"Flow", "meter³/hour", "liter/hour", 1000, "1000"},
    {"Force", "kip", "pound-force", 1000, "1000"},
    {"Force", "pound-force", "ounce-force", 16, "16"},
    {"Force", "kilonewton", "newton", 1000, "1000"},
    {"Heat Flux", "Btu/minute·foot² (int.)", "Btu/hour·foot² (int.)", 60, "60"},
    {"Heat Generation (Vol.)", "Btu/second·foot³ (int.)", "Btu/hour·foot³ (int.)", 3600, "3600"},
    {"Illumination", "flame", "lumen/foot²", 4, "4"},
    {"Inductance", "henry", "millihenry", 1000, "1000"},
    {"Magnetic Flux", "megaline", "maxwell", 1e6, "1000000"},
    {"Mass", "stone", "pound", 14, "14"},
    {"Mass", "pound", "ounce", 16, "16"},
    {"Mass", "ton", "pound", 2000, "2000"},
    {"Mass", "pound", "grain", 7000, "7000"},
    {"Mass", "pound(troy)", "ounce(troy)", 12, "12"},
    {"Mass", "kilogram", "gram", 1000, "1000"},
    {"Permeability", "permeability inches (0 °C)", "permeability (0 °C)", 0.0254, "0.0254"},
    {"Power", "kilowatt", "watt", 1000, "1000"},
    {"Power", "watt", "joule/second", 1, "1"},
    {"Power", "kilowatt", "kilojoule/second", 1, "1"},
    {"Power", "megawatt", "kilowatt", 1000, "1000"},
    {"Power", "horsepower", "foot pound-force/second", 550, "550"},
    {"Power", "pferdesta\u0308rke", "horsepower (metric)", 1, "1"},
    {"Power", "Btu/second (int.)", "Btu/hour (int.)", 3600, "3600"},
    {"Pressure", "kilopascal", "pascal", 1000, "1000"},
    {"Pressure", "newton/mm²", "megapascal", 1, "1"},
    {"Pressure", "psi", "pound-force/inch²", 1, "1"},
    {"Pressure", "pound-force/inch²", "pound-force/foot²", 144, "144"},
    {"Pressure", "bar", "millibar", 1000, "1000"},
    {"Pressure", "centimeter of mercury", "millimeter of mercury", 10, "10"},
    {"Pressure", "atmosphere", "torr", 760, "760"},
    {"Radiation", "gray/second", "rad/second", 100, "100"},
    {"Surface Tension", "joule/meter²", "newton/meter", 1, "1"},
    {"Time", "week", "day", 7, "7"},
    {"Time", "century", "year", 100, "100"},
    {"Time", "year (Julian)", "day", 365.25, "365.25"},
    {"Torque", "pound-force foot", "pound-force inch", 12, "12"},
    {"Velocity", "kilometer/second", "kilometer/hour", 3600, "3600"},
    {"Velocity", "mile/hour", "feet/hour", 5280, "5280"},
    {"Viscosity (Dynamic)", "pascal·second", "poise", 10, "10"},
    {"Viscosity (Kinematic)", "stokes", "centistokes", 100, "100"},
    {"Volume", "meter³", "liter", 1000, "1000"},
    {"Volume", "gallon", "quart", 4, "4"},
    {"Volume", "cup", "ounce", 8, "8"},
    {"Volume", "yard³", "feet³", 27, "27"},
    {"Volume", "barrel (oil)", "gallon", 42, "42"},
    {"Volume (Dry)", "bushel", "peck", 4, "4"},
};
// clang-format on

TEST_F(BuiltinTable, FamiliesConvertExactly) {
    for (const FamilyPair& p : kFamilies) {
        const double ratio = Unit(p.category, p.unit).factor / Unit(p.category, p.other).factor;
        EXPECT_NEAR(ratio, p.ratio, p.ratio * 4e-16) << p.category << ": " << p.unit;
        EXPECT_EQ(Convert(p.category, p.unit, p.other, 1), p.shown)
            << p.category << ": 1 " << p.unit << " in " << p.other;
    }
}

struct Identity {
    const char* category;
    double amount;
    const char* from;
    const char* to;
    double expected;  // from the definitions, not from the table
    const char* shown;
};

// A defining identity per category whose units have one, and the everyday
// conversions that showed rounding noise when the table held six-digit
// decimals (1 mile read 5279.9869 ft, 1 bar 99999.973 Pa, 1 light second
// 299786.11 km from a light year that was no rounding at all).
// clang-format off
constexpr Identity kIdentities[] = {
    {"Distance", 1, "mile", "foot", 5280, "5280"},
    {"Velocity", 60, "mile/hour", "kilometer/hour", 60 * 1.609344, "96.56064"},
    {"Pressure", 1, "bar", "pascal", 1e5, "100000"},
    {"Angle", 1, "circle", "degree", 360, "360"},
    {"Angle", 180, "degree", "radian", kPi, "3.1415927"},
    {"Distance", 1, "light second", "kilometer", 299792.458, "299792.46"},
    {"Area", 1, "acre", "meter²", 4046.8564224, "4046.8564"},
    {"Energy", 1, "kilowatt hour", "British thermal unit (IT)", 3.6e6 / kBtu, "3412.1416"},
    {"Power", 1, "horsepower", "watt", 550 * kFt * kLb * kGn, "745.69987"},
    {"Temperature", 32, "degree Fahrenheit", "degree Celsius", 0, "0"},
    // A change of temperature carries no offset: 1 K more is 1.8 °F more.
    {"Temperature Difference", 1, "kelvin (difference)", "degree Fahrenheit (difference)", 1.8, "1.8"},
    {"Temperature Difference", 10, "degree Celsius (difference)", "degree Fahrenheit (difference)", 18, "18"},
    {"Temperature Difference", 18, "degree Fahrenheit (difference)", "kelvin (difference)", 10, "10"},
    {"Temperature Difference", 1, "degree Celsius (difference)", "degree Réaumur (difference)", 0.8, "0.8"},
    {"Temperature Difference", 9, "degree Rankine (difference)", "degree Fahrenheit (difference)", 9, "9"},
    {"Data", 1, "megabyte", "byte", 1048576, "1048576"},
    {"Acceleration", 1, "free fall", "meter/second²", kGn, "9.80665"},
    {"Angle (Solid)", 1, "sphere", "steradian", 4 * kPi, "12.566371"},
    {"Angular Velocity", 1, "revolution/minute", "radian/second", 2 * kPi / 60, "0.10471976"},
    {"Area", 1, "hectare", "acre", 1e4 / 4046.8564224, "2.4710538"},
    {"Capacitance", 1, "farad", "statfarad", 299792458.0 * 299792458.0 * 1e-5, "8.9875518e+011"},
    {"Charge", 1, "faraday", "coulomb", 1.602176634e-19 * 6.02214076e23, "96485.332"},
    {"Concentration (Liquid)", 1, "pound/gallon (US)", "gram/liter", 1000 * kLb / kGalUS, "119.82643"},
    {"Concentration (Molar)", 1, "mole/liter", "mole/meter³", 1000, "1000"},
    {"Current", 1, "abampere", "ampere", 10, "10"},
    {"Data", 1, "gigabyte", "megabyte", 1024, "1024"},
    {"Data Transfer", 1, "CD-ROM 1X", "kilobyte/second", 150, "150"},
    {"Density", 1, "pound/foot³", "kilogram/meter³", kLb / (kFt * kFt * kFt), "16.018463"},
    {"Distance", 1, "nautical mile", "meter", 1852, "1852"},
    {"Distance", 1, "light year", "meter", 299792458.0 * 365.25 * 86400, "9.4607305e+015"},
    {"Energy", 1, "calorie (IT)", "joule", 4.1868, "4.1868"},
    {"Energy", 1, "kilowatt hour", "megajoule", 3.6, "3.6"},
    {"Enthalpy (Mass)", 1, "British thermal units/pound", "kilojoule/kilogram", 2.326, "2.326"},
    {"Enthalpy (Molar)", 1, "kilocalorie/mole", "kilojoule/mole", 4.1868, "4.1868"},
    {"Enthalpy (Volume)", 1, "British thermal units/foot³", "kilojoule/meter³", kBtu / (kFt * kFt * kFt) / 1000, "37.258946"},
    {"Flow", 1, "gallon/minute", "liter/minute", kGalUS, "3.7854118"},
    {"Force", 1, "pound-force", "newton", kLb * kGn, "4.4482216"},
    {"Fuel Consumption", 30, "mile/gallon(US)", "liter/100-kilometer", 100 * kGalUS / (30 * 1.609344), "7.8404861"},
    {"Fuel Consumption", 10, "gallon (US)/100-mile", "mile/gallon(US)", 10, "10"},
    {"Fuel Consumption", 10, "mile/gallon(UK)", "gallon (UK)/100-mile", 10, "10"},
    {"Fuel Consumption", 4, "liter/100-kilometer", "kilometer/liter", 25, "25"},
    {"Heat Flux", 1, "Btu/hour·foot² (int.)", "watt/meter²", kBtu / 3600 / (kFt * kFt), "3.1545907"},
    {"Heat Generation (Vol.)", 1, "Btu/hour·foot³ (int.)", "watt/meter³", kBtu / 3600 / (kFt * kFt * kFt), "10.349707"},
    {"Illumination", 1, "lumen/foot²", "lux", 1 / (kFt * kFt), "10.76391"},
    {"Inductance", 1, "henry", "abhenry", 1e9, "1e+009"},
    {"Magnetic Flux", 1, "weber", "maxwell", 1e8, "1e+008"},
    {"Mass", 1, "pound", "ounce", 16, "16"},
    {"Mass", 1, "pound", "kilogram", kLb, "0.45359237"},
    {"Mass", 1, "ton(metric)", "kilogram", 1000, "1000"},
    {"Power", 1, "ton (refrigeration)", "watt", 12000 * kBtu / 3600, "3516.8528"},
    {"Pressure", 1, "psi", "pascal", kLb * kGn / (0.0254 * 0.0254), "6894.7573"},
    {"Pressure", 1, "atmosphere", "torr", 760, "760"},
    {"Pressure", 1, "atmosphere", "pascal", kAtm, "101325"},
    {"Pressure", 1, "millimeter of mercury", "pascal", 133.322387415, "133.32239"},
    {"Radiation", 1, "gray/second", "rad/second", 100, "100"},
    {"Radiation Exposure", 1, "roentgen", "coulomb/kilogram", 2.58e-4, "0.000258"},
    {"Surface Tension", 1, "pound-force/inch", "newton/meter", kLb * kGn / 0.0254, "175.12684"},
    {"Thermal Conductance (building)", 1, "U-value (imperial)", "U-value (metric)", kBtu / 3600 / (kFt * kFt) * 1.8, "5.6782633"},
    {"Thermal Conductance (building)", 1, "R-value (imperial)", "R-value (metric)", (kFt * kFt) / 1.8 * 3600 / kBtu, "0.17611018"},
    {"Thermal Conductance (building)", 4, "U-value (metric)", "R-value (metric)", 0.25, "0.25"},
    {"Time", 1, "day", "second", 86400, "86400"},
    {"Time", 1, "year (Gregorian)", "day", 365.2425, "365.2425"},
    {"Time", 1, "year (Julian)", "second", 31557600, "31557600"},
    {"Torque", 1, "pound-force foot", "newton meter", kLb * kGn * kFt, "1.3558179"},
    {"Velocity", 1, "knot", "kilometer/hour", 1.852, "1.852"},
    {"Velocity", 1, "c", "kilometer/second", 299792.458, "299792.46"},
    {"Viscosity (Dynamic)", 1, "pound-force·second/foot²", "pascal·second", kLb * kGn / (kFt * kFt), "47.880259"},
    {"Viscosity (Kinematic)", 1, "foot²/second", "meter²/second", kFt * kFt, "0.09290304"},
    {"Volume", 1, "gallon", "liter", kGalUS, "3.7854118"},
    {"Volume", 1, "feet³", "gallon", 1728.0 / 231, "7.4805195"},
    {"Volume", 1, "gallon (UK)", "ounce (UK)", 160, "160"},
    {"Volume (Dry)", 1, "bushel", "liter", 2150.42 * 0.016387064, "35.23907"},
    {"Volume (Dry)", 1, "barrel (US)", "bushel", 7056 / 2150.42, "3.2812195"},
};
// clang-format on

TEST_F(BuiltinTable, DefiningIdentitiesHoldAtFullPrecisionAndReadExactly) {
    for (const Identity& row : kIdentities) {
        const std::string what = std::string(row.category) + ": " +
                                 FormatDouble('g', 8, row.amount) + " " + row.from + " in " +
                                 row.to;
        EXPECT_EQ(Convert(row.category, row.from, row.to, row.amount), row.shown) << what;
        const double value = Again(row.amount);
        if (row.expected == 0)
            EXPECT_EQ(value, 0.0) << what;
        else
            EXPECT_NEAR(value, row.expected, std::abs(row.expected) * 1e-12) << what;
    }
}

// One temperature in every scale; the columns are the units in table order.
struct FixedPoint {
    const char* name;
    double value[5];
    const char* shown[5];       // default format
    const char* scientific[5];  // Scientific, 8 digits
};

constexpr const char* kScales[5] = {"degree Celsius", "degree Fahrenheit", "Kelvin",
                                    "degree Rankine", "degree Reaumur"};

// clang-format off
constexpr FixedPoint kFixedPoints[] = {
    {"water freezes", {0, 32, 273.15, 491.67, 0},
     {"0", "32", "273.15", "491.67", "0"},
     {"0.00000000e+000", "3.20000000e+001", "2.73150000e+002", "4.91670000e+002", "0.00000000e+000"}},
    {"water boils", {100, 212, 373.15, 671.67, 80},
     {"100", "212", "373.15", "671.67", "80"},
     {"1.00000000e+002", "2.12000000e+002", "3.73150000e+002", "6.71670000e+002", "8.00000000e+001"}},
    {"Celsius meets Fahrenheit", {-40, -40, 233.15, 419.67, -32},
     {"-40", "-40", "233.15", "419.67", "-32"},
     {"-4.00000000e+001", "-4.00000000e+001", "2.33150000e+002", "4.19670000e+002", "-3.20000000e+001"}},
    {"absolute zero", {-273.15, -459.67, 0, 0, -218.52},
     {"-273.15", "-459.67", "0", "0", "-218.52"},
     {"-2.73150000e+002", "-4.59670000e+002", "0.00000000e+000", "0.00000000e+000", "-2.18520000e+002"}},
};
// clang-format on

// Offsets cancel without rounding noise: 32 °F used to read -1.7769999e-009
// °C. Every scale to every other, both ways, at both formats.
TEST_F(BuiltinTable, TemperatureFixedPointsReadExactlyInEveryDirection) {
    for (const FixedPoint& p : kFixedPoints) {
        for (int from = 0; from < 5; ++from) {
            for (int to = 0; to < 5; ++to) {
                const std::string what = std::string(p.name) + ": " + p.shown[from] + " " +
                                         kScales[from] + " in " + kScales[to];
                prefs.format = 0;
                EXPECT_EQ(Convert("Temperature", kScales[from], kScales[to], p.value[from]),
                          p.shown[to])
                    << what;
                prefs.format = 1;
                prefs.precision = 8;
                EXPECT_EQ(Shown(in, out, prefs, p.value[from]), p.scientific[to]) << what;
            }
        }
    }
}

// Near a zero, the snap takes only what rounding leaves (an ulp of 273.15
// is 5.7e-14): a temperature a hair off the fixed point keeps its sign and
// size.
TEST_F(BuiltinTable, TemperaturesNearAFixedPointAreNotSnapped) {
    struct Near {
        const char* from;
        double x;
        const char* to;
        double expected;
    };
    constexpr Near kNear[] = {
        {"Kelvin", 273.15 + 1e-11, "degree Celsius", 1e-11},
        {"degree Fahrenheit", 32 - 1e-11, "degree Celsius", -1e-11 * 5 / 9},
        {"degree Celsius", -273.15 + 1e-11, "degree Rankine", 1.8e-11},
        {"degree Rankine", 491.67 - 1e-11, "degree Reaumur", -1e-11 * 4 / 9},
    };
    for (const Near& n : kNear) {
        Convert("Temperature", n.from, n.to, n.x);
        EXPECT_NEAR(Again(n.x), n.expected, 2e-13) << n.x << " " << n.from << " in " << n.to;
        EXPECT_NE(Again(n.x), 0.0) << n.from;
    }
}

TEST_F(BuiltinTable, ExactDefinitionsOfDerivedUnits) {
    EXPECT_DOUBLE_EQ(Unit("Distance", "astronomical unit").factor, 14959787070000.0);
    EXPECT_DOUBLE_EQ(Unit("Distance", "foot (US Survey)").factor, 120000.0 / 3937);
    EXPECT_DOUBLE_EQ(Unit("Energy", "electronvolt").factor, 1.602176634e-19);
    EXPECT_DOUBLE_EQ(Unit("Energy", "British thermal unit (th)").factor, 1054.3502644888889);
    EXPECT_DOUBLE_EQ(Unit("Volume", "feet³").factor, 28316.846592);
    EXPECT_DOUBLE_EQ(Unit("Velocity", "c").factor / Unit("Velocity", "meter/second").factor,
                     299792458.0);
    EXPECT_DOUBLE_EQ(Unit("Charge", "faraday").factor, 9648.5332123310018);
    EXPECT_DOUBLE_EQ(Unit("Force", "poundal").factor, 13825.495437600);
    EXPECT_DOUBLE_EQ(Unit("Data Transfer", "CD-ROM 1X").factor, 1228800.0);
}

TEST_F(BuiltinTable, EdgeCases) {
    EXPECT_EQ(Convert("SI Prefix", "yotta", "unity", 1), "1e+024");
    EXPECT_EQ(Convert("SI Prefix", "exa", "unity", 1), "1e+018");
    EXPECT_EQ(Convert("Temperature", "degree Celsius", "Kelvin", 100), "373.15");
    // Both share the offset -273.15.
    EXPECT_EQ(Convert("Temperature", "Kelvin", "degree Rankine", 0), "0");
    EXPECT_EQ(Convert("Thermal Conductance (building)", "R-value (metric)", "U-value (metric)", 1),
              "1");
    EXPECT_EQ(Convert("Thermal Conductance (building)", "R-value (metric)", "U-value (metric)", 2),
              "0.5");
    EXPECT_EQ(Convert("Currency", "United States dollar", "European euro", 1), "0.74872716");
    EXPECT_EQ(Convert("Temperature", "degree Fahrenheit", "degree Celsius", 212), "100");
    EXPECT_EQ(Convert("Temperature", "degree Celsius", "degree Fahrenheit", 100), "212");
    EXPECT_EQ(Convert("Fuel Consumption", "liter/100-kilometer", "kilometer/liter", 10), "10");
    EXPECT_EQ(Convert("Fuel Consumption", "kilometer/liter", "liter/100-kilometer", 10), "10");
}

TEST_F(BuiltinTable, DisplayNamesWithAndWithoutAbbreviations) {
    auto displayed = [&](std::string_view category, int showAbbreviation) {
        std::set<std::string> names;
        for (const auto& unit : catalog.FindCategory(category)->Units())
            names.insert(DisplayName(*unit, showAbbreviation != 0));
        return names;
    };
    EXPECT_EQ(displayed("Distance", 1).count("angstrom [\u212B]"), 1u);
    EXPECT_EQ(displayed("Distance", 0).count("angstrom"), 1u);
    EXPECT_EQ(displayed("Angle", 1).count("circle"), 1u);
    EXPECT_EQ(displayed("Angle", 0).count("circle"), 1u);
    EXPECT_EQ(displayed("Angle", 1).count("second [\"]"), 1u);
    EXPECT_EQ(displayed("Power", 1).count("pferdesta\xCC\x88rke [ps]"), 1u);
}

}  // namespace
