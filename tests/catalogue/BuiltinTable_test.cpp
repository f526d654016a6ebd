// The built-in table against the catalogue it builds: the category list,
// factors against their definitions, defining identities as the output box
// shows them, families that must convert exactly, and properties every unit
// must have.
#include <cmath>
#include <set>
#include <string>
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
        EXPECT_TRUE(catalog.SelectCategory(category));
        EXPECT_TRUE(catalog.Current()->SetInputUnit(from)) << from;
        EXPECT_TRUE(catalog.Current()->SetOutputUnit(to)) << to;
        return ShownInCurrent(catalog, prefs, x);
    }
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
    // Entering the table selects each category in turn; the last one stays.
    EXPECT_EQ(catalog.CurrentCategoryName(), "Volume (Dry)");
}

TEST_F(BuiltinTable, RowsMatchTheCatalogueTheyBuild) {
    std::size_t i = 0;
    for (const BuiltinCategory& c : BuiltinCatalog()) {
        const UnitCategory& built = *catalog.Categories()[i++];
        ASSERT_EQ(built.UnitCount(), c.units.size()) << c.name;
        for (std::size_t k = 0; k < c.units.size(); ++k) {
            const UnitEntry& u = *built.Units()[k];
            EXPECT_EQ(u.name, c.units[k].name);
            EXPECT_EQ(u.abbreviation, c.units[k].abbreviation);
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
    {"Permeability", "permeability (0 °C)", 5.72135e-11, 0, 0},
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
                    c->SetInputUnit(from->name);
                    c->SetOutputUnit(to->name);
                    const double y = c->Convert(x);
                    c->SetInputUnit(to->name);
                    c->SetOutputUnit(from->name);
                    const double back = c->Convert(y);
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
    {"Energy", "therm (EC)", "British thermal unit (IT)", 1e5, "100000"},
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
        const double value = catalog.Current()->Convert(row.amount);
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
                EXPECT_EQ(ShownInCurrent(catalog, prefs, p.value[from]), p.scientific[to]) << what;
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
        EXPECT_NEAR(catalog.Current()->Convert(n.x), n.expected, 2e-13)
            << n.x << " " << n.from << " in " << n.to;
        EXPECT_NE(catalog.Current()->Convert(n.x), 0.0) << n.from;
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
