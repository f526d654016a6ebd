// The built-in table against the catalogue it builds: the category list,
// the factors the program has always shipped, families that must convert
// exactly, and properties every unit must have.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/BuiltinTable.h"
#include "catalogue/UnitCatalog.h"

namespace {

class BuiltinTable : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store, prefs};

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
        return catalog.ConvertInCurrent(x);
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
    EXPECT_EQ(units, 1028u);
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

// The factors the program has always shipped, as stored.
// clang-format off
constexpr GivenRow kGiven[] = {
    {"Temperature", "degree Celsius", 1, 0, 0},
    {"Temperature", "degree Fahrenheit", 0.5555555555, -17.777777777777, 0},
    {"Temperature", "Kelvin", 1, -273.15, 0},
    {"Temperature", "degree Rankine", 0.5555555555, -273.15, 0},
    {"Temperature", "degree Reaumur", 1.25, 0, 0},
    {"Fuel Consumption", "gallon (UK)/100-mile", 35.400619, 0, 1},
    {"Fuel Consumption", "gallon (US)/100-mile", 42.5143707, 0, 1},
    {"Fuel Consumption", "gallon (UK)/100-kilometer", 21.9969248, 0, 1},
    {"Fuel Consumption", "gallon (US)/100-kilometer", 26.4172052, 0, 1},
    {"Fuel Consumption", "kilometer/gallon (UK)", 0.219969, 0, 0},
    {"Fuel Consumption", "kilometer/gallon (US)", 0.264172, 0, 0},
    {"Fuel Consumption", "kilometer/liter", 1, 0, 0},
    {"Fuel Consumption", "liter/100-kilometer", 100, 0, 1},
    {"Fuel Consumption", "liter/100-mile", 160.9344, 0, 1},
    {"Fuel Consumption", "meter/gallon (US)", 0.000264172, 0, 0},
    {"Fuel Consumption", "meter/gallon (UK)", 0.000219969, 0, 0},
    {"Fuel Consumption", "meter/liter", 0.001, 0, 0},
    {"Fuel Consumption", "mile/gallon(US)", 0.425144, 0, 0},
    {"Fuel Consumption", "mile/gallon(UK)", 0.354006, 0, 0},
    {"Fuel Consumption", "mile/liter", 1.60934, 0, 0},
    {"Fuel Consumption", "nautical mile/gallon (UK)", 0.407383, 0, 0},
    {"Fuel Consumption", "nautical mile/gallon (US)", 0.489247, 0, 0},
    {"Fuel Consumption", "nautical mile/liter", 1.852, 0, 0},
    {"Thermal Conductance (building)", "R-value (imperial)", 5.67826333, 0, 1},
    {"Thermal Conductance (building)", "R-value (metric)", 1, 0, 1},
    {"Thermal Conductance (building)", "U-value (imperial)", 5.67826333, 0, 0},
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
    {"Angle", "degree", 0.00277778, 0, 0},
    {"Angle", "radian", 0.159155, 0, 0},
    {"Angle (Solid)", "steradian", 3282.81, 0, 0},
    {"Angle (Solid)", "sphere", 41253, 0, 0},
    {"Angular Velocity", "radian/second", 86400, 0, 0},
    {"Angular Velocity", "revolution/minute", 9047.79, 0, 0},
    {"Area", "meter²", 0.000247105, 0, 0},
    {"Area", "hectare", 2.47105, 0, 0},
    {"Area", "mile²", 640, 0, 0},
    {"Capacitance", "farad", 1e-09, 0, 0},
    {"Charge", "coulomb", 0.1, 0, 0},
    {"Charge", "ampere hour", 360, 0, 0},
    {"Concentration (Liquid)", "gram/liter", 70.1569, 0, 0},
    {"Concentration (Liquid)", "part/million", 0.0700768, 0, 0},
    {"Concentration (Molar)", "mole/liter", 1e-06, 0, 0},
    {"Concentration (Molar)", "kilomole/meter³", 1e-06, 0, 0},
    {"Conductance", "siemens", 1e-09, 0, 0},
    {"Current", "ampere", 0.1, 0, 0},
    {"Data", "byte", 8, 0, 0},
    {"Data", "kilobyte", 8192, 0, 0},
    {"Data", "megabyte", 8388610, 0, 0},
    {"Data", "gigabyte", 8589930000, 0, 0},
    {"Data Transfer", "kilobit/second", 1024, 0, 0},
    {"Data Transfer", "kilobit/second (SI)", 1000, 0, 0},
    {"Data Transfer", "modem (56k)", 56000, 0, 0},
    {"Density", "kilogram/meter³", 0.001, 0, 0},
    {"Density", "pound/foot³", 0.0160185, 0, 0},
    {"Distance", "meter", 100, 0, 0},
    {"Distance", "inch", 2.54, 0, 0},
    {"Distance", "foot", 30.48, 0, 0},
    {"Distance", "mile", 160934, 0, 0},
    {"Distance", "nautical mile", 185200, 0, 0},
    {"Distance", "light year", 9.46053e+17, 0, 0},
    {"Energy", "calorie (IT)", 4.1868, 0, 0},
    {"Energy", "kilowatt hour", 3600000, 0, 0},
    {"Energy", "British thermal unit (IT)", 1055.06, 0, 0},
    {"Enthalpy (Mass)", "British thermal units/pound", 2.32601, 0, 0},
    {"Enthalpy (Molar)", "calorie/mole", 4.1868, 0, 0},
    {"Enthalpy (Volume)", "kilojoule/meter³", 0.001, 0, 0},
    {"Flow", "liter/minute", 60000, 0, 0},
    {"Flow", "gallon/minute", 227125, 0, 0},
    {"Force", "newton", 100000, 0, 0},
    {"Force", "pound-force", 444822, 0, 0},
    {"Heat Flux", "Btu/hour·foot² (int.)", 3.154590745, 0, 0},
    {"Heat Generation (Vol.)", "Btu/hour·foot³ (int.)", 10.349707, 0, 0},
    {"Illumination", "lux", 0.0001, 0, 0},
    {"Illumination", "lumen/foot²", 0.00107639, 0, 0},
    {"Inductance", "henry", 1000000000, 0, 0},
    {"Magnetic Flux", "maxwell", 1e-08, 0, 0},
    {"Mass", "kilogram", 1000, 0, 0},
    {"Mass", "pound", 453.592, 0, 0},
    {"Mass", "ounce", 28.3495, 0, 0},
    {"Permeability", "permeability (0 °C)", 5.72135e-11, 0, 0},
    {"Power", "watt", 3.41214, 0, 0},
    {"Power", "kilowatt", 3412.14, 0, 0},
    {"Power", "horsepower", 2544.43, 0, 0},
    {"Pressure", "pascal", 9.86923267e-06, 0, 0},
    {"Pressure", "bar", 0.986923, 0, 0},
    {"Pressure", "psi", 0.068046, 0, 0},
    {"Pressure", "millimeter of mercury", 0.00131579, 0, 0},
    {"Radiation", "gray/second", 1e+18, 0, 0},
    {"Radiation Exposure", "roentgen", 0.000258, 0, 0},
    {"Surface Tension", "newton/meter", 1000, 0, 0},
    {"Time", "minute", 60, 0, 0},
    {"Time", "hour", 3600, 0, 0},
    {"Time", "day", 86400, 0, 0},
    {"Time", "year", 31536000, 0, 0},
    {"Time", "year (Gregorian)", 31557000, 0, 0},
    {"Torque", "pound-force foot", 1.35582, 0, 0},
    {"Velocity", "kilometer/hour", 100000, 0, 0},
    {"Velocity", "meter/second", 360000, 0, 0},
    {"Velocity", "mile/hour", 160934, 0, 0},
    {"Velocity", "knot", 185200, 0, 0},
    {"Viscosity (Dynamic)", "poise", 100, 0, 0},
    {"Viscosity (Dynamic)", "pascal·second", 1000, 0, 0},
    {"Viscosity (Kinematic)", "stokes", 0.0001, 0, 0},
    {"Viscosity (Kinematic)", "centistokes", 1e-06, 0, 0},
    {"Volume", "liter", 1000, 0, 0},
    {"Volume", "gallon", 3785.41, 0, 0},
    {"Volume", "gallon (UK)", 4546.09, 0, 0},
    {"Volume", "ounce", 29.5735, 0, 0},
    {"Volume (Dry)", "bushel", 0.304765, 0, 0},
    {"Volume (Dry)", "liter", 0.00864849, 0, 0},
};
// clang-format on

TEST_F(BuiltinTable, ShippedFactorsAreStoredExactly) {
    for (const GivenRow& row : kGiven) {
        const UnitEntry& u = Unit(row.category, row.unit);
        EXPECT_EQ(u.factor, row.factor) << row.category << ": " << row.unit;
        EXPECT_EQ(u.offset, row.offset) << row.category << ": " << row.unit;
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
                    const double y = c->ConvertValue(x);
                    c->SetInputUnit(to->name);
                    c->SetOutputUnit(from->name);
                    const double back = c->ConvertValue(y);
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

TEST_F(BuiltinTable, ExactDefinitionsWhereNothingShippedAnchorsThem) {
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
        catalog.SelectCategory(category);
        catalog.Current()->RestartUnits();
        for (std::string n = catalog.NextDisplayNameInCurrent(showAbbreviation); !n.empty();
             n = catalog.NextDisplayNameInCurrent(showAbbreviation))
            names.insert(n);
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
