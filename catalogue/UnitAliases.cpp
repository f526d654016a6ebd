// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/UnitAliases.h"

namespace {

using D = Dimension;

// Serves as the scale of the eV row below. An electronvolt is this charge moved through one volt,
// so the same digits that count coulombs here count joules there, and the row carries the joule's
// dimension, Of(2, 1, -2). With the kilo prefix, 1 keV comes to 1e3 × 1.602176634e-19 =
// 1.602176634e-16 J. Changing the digits shifts each electronvolt value scaled from that row.
constexpr double kElementaryCharge = 1.602176634e-19;  // C, exact since 2019

// clang-format off
// Dimension::Of(length, mass, time, current, temperature, amount, luminous,
//               angle, information, currency)
constexpr SiSymbol kSiSymbols[] = {
    {"m",   "meter",       D::Of(1),                          1,      true,  false, false},
    {"g",   "gram",        D::Of(0, 1),                       1e-3,   true,  false, false},
    {"s",   "second",      D::Of(0, 0, 1),                    1,      true,  false, false},
    {"A",   "ampere",      D::Of(0, 0, 0, 1),                 1,      true,  false, false},
    {"K",   "kelvin",      D::Of(0, 0, 0, 0, 1),              1,      true,  false, true},
    {"mol", "mole",        D::Of(0, 0, 0, 0, 0, 1),           1,      true,  false, false},
    {"cd",  "candela",     D::Of(0, 0, 0, 0, 0, 0, 1),        1,      true,  false, false},
    {"rad", "radian",      D::Of(0, 0, 0, 0, 0, 0, 0, 1),     1,      true,  false, false},
    {"sr",  "steradian",   D::Of(0, 0, 0, 0, 0, 0, 0, 2),     1,      true,  false, false},
    {"Hz",  "hertz",       D::Of(0, 0, -1),                   1,      true,  false, false},
    {"N",   "newton",      D::Of(1, 1, -2),                   1,      true,  false, false},
    {"Pa",  "pascal",      D::Of(-1, 1, -2),                  1,      true,  false, false},
    {"J",   "joule",       D::Of(2, 1, -2),                   1,      true,  false, false},
    {"W",   "watt",        D::Of(2, 1, -3),                   1,      true,  false, false},
    {"C",   "coulomb",     D::Of(0, 0, 1, 1),                 1,      true,  false, false},
    {"V",   "volt",        D::Of(2, 1, -3, -1),               1,      true,  false, false},
    {"F",   "farad",       D::Of(-2, -1, 4, 2),               1,      true,  false, false},
    {"Ω",   "ohm",         D::Of(2, 1, -3, -2),               1,      true,  false, false},
    {"ohm", "ohm",         D::Of(2, 1, -3, -2),               1,      true,  false, false},
    {"S",   "siemens",     D::Of(-2, -1, 3, 2),               1,      true,  false, false},
    {"Wb",  "weber",       D::Of(2, 1, -2, -1),               1,      true,  false, false},
    {"T",   "tesla",       D::Of(0, 1, -2, -1),               1,      true,  false, false},
    {"H",   "henry",       D::Of(2, 1, -2, -2),               1,      true,  false, false},
    {"lm",  "lumen",       D::Of(0, 0, 0, 0, 0, 0, 1, 2),     1,      true,  false, false},
    {"lx",  "lux",         D::Of(-2, 0, 0, 0, 0, 0, 1, 2),    1,      true,  false, false},
    {"Bq",  "becquerel",   D::Of(0, 0, -1),                   1,      true,  false, false},
    {"Gy",  "gray",        D::Of(2, 0, -2),                   1,      true,  false, false},
    {"Sv",  "sievert",     D::Of(2, 0, -2),                   1,      true,  false, false},
    {"kat", "katal",       D::Of(0, 0, -1, 0, 0, 1),          1,      true,  false, false},
    {"L",   "liter",       D::Of(3),                          1e-3,   true,  false, false},
    {"l",   "liter",       D::Of(3),                          1e-3,   true,  false, false},
    {"t",   "tonne",       D::Of(0, 1),                       1000,   true,  false, false},
    {"eV",  "electronvolt", D::Of(2, 1, -2),                  kElementaryCharge, true, false, false},
    {"bar", "bar",         D::Of(-1, 1, -2),                  1e5,    true,  false, false},
    {"bit", "bit",         D::Of(0, 0, 0, 0, 0, 0, 0, 0, 1),  1,      true,  true,  false},
    {"B",   "byte",        D::Of(0, 0, 0, 0, 0, 0, 0, 0, 1),  8,      true,  true,  false},
    {"min", "minute",      D::Of(0, 0, 1),                    60,     false, false, false},
    {"h",   "hour",        D::Of(0, 0, 1),                    3600,   false, false, false},
    {"d",   "day",         D::Of(0, 0, 1),                    86400,  false, false, false},
};

// The last number is the power of 1000 where the factor is one: mega is 1e6 = 1000², so 2, and
// milli is 1e-3, so -1. Hecto, deca, deci and centi fall between those powers and carry 0, so a 0
// does not mean a factor of 1. Case separates M from m, P from p and Y from y, so these symbols
// must not be folded. Micro has three rows because the micro sign and the Greek mu look alike but
// differ in bytes, and u is the ASCII spelling.
constexpr UnitPrefix kSiPrefixes[] = {
    {"Q",  "quetta", 1e30,  10}, {"R",  "ronna", 1e27,  9}, {"Y",  "yotta", 1e24,  8},
    {"Z",  "zetta",  1e21,  7},  {"E",  "exa",   1e18,  6}, {"P",  "peta",  1e15,  5},
    {"T",  "tera",   1e12,  4},  {"G",  "giga",  1e9,   3}, {"M",  "mega",  1e6,   2},
    {"k",  "kilo",   1e3,   1},  {"h",  "hecto", 1e2,   0}, {"da", "deca",  1e1,   0},
    {"d",  "deci",   1e-1,  0},  {"c",  "centi", 1e-2,  0}, {"m",  "milli", 1e-3, -1},
    {"µ",  "micro",  1e-6, -2},  {"μ",  "micro", 1e-6, -2}, {"u",  "micro", 1e-6, -2},
    {"n",  "nano",   1e-9, -3},  {"p",  "pico",  1e-12, -4}, {"f",  "femto", 1e-15, -5},
    {"a",  "atto",   1e-18, -6}, {"z",  "zepto", 1e-21, -7}, {"y",  "yocto", 1e-24, -8},
    {"r",  "ronto",  1e-27, -9}, {"q",  "quecto", 1e-30, -10},
};

// Each factor is 1024 raised to the last number: Mi is 1024² = 1048576. These are powers of two,
// so a double holds even the 25 digits of Yi exactly. The power matches that of the SI prefix of
// like size, but the factors differ: 1 MiB is 1048576 × 8 = 8388608 bits, 1 MB is 8000000. Each
// symbol starts with a letter that is an SI prefix too, in either case for K, so matching that
// letter alone would leave an i in front of the unit.
constexpr UnitPrefix kBinaryPrefixes[] = {
    {"Ki", "kibi", 1024.0, 1},
    {"Mi", "mebi", 1048576.0, 2},
    {"Gi", "gibi", 1073741824.0, 3},
    {"Ti", "tebi", 1099511627776.0, 4},
    {"Pi", "pebi", 1125899906842624.0, 5},
    {"Ei", "exbi", 1152921504606846976.0, 6},
    {"Zi", "zebi", 1180591620717411303424.0, 7},
    {"Yi", "yobi", 1208925819614629174706176.0, 8},
};

// Each row gives a spelling, a category and a unit name as the catalogue writes it. The category
// matters because names repeat: arcmin and mins both lead to "minute", one in Angle and one in
// Time. Spellings may hold a space, so "deg C" has to be tried before "deg", which alone is an
// angle and would leave the C over. ΔC goes to Temperature Difference since a difference has no
// zero offset: 10 degrees Celsius of difference are 18 Fahrenheit, while a reading of 10 °C is 50
// °F.
constexpr UnitAlias kAliases[] = {
    {"mph",           "Velocity",            "mile/hour"},
    {"kph",           "Velocity",            "kilometer/hour"},
    {"kmh",           "Velocity",            "kilometer/hour"},
    {"km/hr",         "Velocity",            "kilometer/hour"},
    {"knots",         "Velocity",            "knot"},
    {"lbs",           "Mass",                "pound"},
    {"tonne",         "Mass",                "ton(metric)"},
    {"tonnes",        "Mass",                "ton(metric)"},
    {"kWh",           "Energy",              "kilowatt hour"},
    {"Wh",            "Energy",              "watt hour"},
    {"cc",            "Volume",              "centimeter³"},
    {"tbsp",          "Volume",              "tablespoon"},
    {"tbs",           "Volume",              "tablespoon"},
    {"tsp",           "Volume",              "teaspoon"},
    {"deg",           "Angle",               "degree"},
    {"arcmin",        "Angle",               "minute"},
    {"arcsec",        "Angle",               "second"},
    {"rpm",           "Angular Velocity",    "revolution/minute"},
    {"hr",            "Time",                "hour"},
    {"hrs",           "Time",                "hour"},
    {"sec",           "Time",                "second"},
    {"secs",          "Time",                "second"},
    {"mins",          "Time",                "minute"},
    {"yr",            "Time",                "year"},
    {"yrs",           "Time",                "year"},
    {"ksi",           "",                    "1000 psi"},
    {"foot³",         "Volume",              "feet³"},
    {"degC",          "Temperature",         "degree Celsius"},
    {"degF",          "Temperature",         "degree Fahrenheit"},
    {"degK",          "Temperature",         "Kelvin"},
    {"deg C",         "Temperature",         "degree Celsius"},
    {"deg F",         "Temperature",         "degree Fahrenheit"},
    {"° C",           "Temperature",         "degree Celsius"},
    {"° F",           "Temperature",         "degree Fahrenheit"},
    {"ºC",            "Temperature",         "degree Celsius"},
    {"ºF",            "Temperature",         "degree Fahrenheit"},
    {"℃",             "Temperature",         "degree Celsius"},
    {"℉",             "Temperature",         "degree Fahrenheit"},
    {"Δ°K",           "Temperature Difference", "kelvin (difference)"},
    {"ΔC",            "Temperature Difference", "degree Celsius (difference)"},
    {"ΔF",            "Temperature Difference", "degree Fahrenheit (difference)"},
    {"$",             "Currency",            "United States dollar"},
    {"€",             "Currency",            "European euro"},
    {"£",             "Currency",            "British pound sterling"},
    {"¥",             "Currency",            "Japanese yen"},
};

// Why each entry reads as it does.
constexpr UnitCollision kCollisions[] = {
    {"au", {"Distance|astronomical unit"}, "the astronomical unit's symbol since 2012 (IAU); "
                                           "the atomic units are written by name"},
    {"AU", {"Distance|astronomical unit"}, "the astronomical unit, as the catalogue writes it"},
    {"F", {"SI|F", "bare|Temperature|degree Fahrenheit"},
     "the farad in any product; Fahrenheit only as a lone temperature (98.6 F to C); "
     "the faraday is written by name"},
    {"C", {"SI|C", "bare|Temperature|degree Celsius"},
     "the coulomb in any product; Celsius only as a lone temperature (-40 C to F)"},
    {"t", {"SI|t"}, "the tonne, as the catalogue's ton(metric)"},
    {"ft", {"Distance|foot"}, "the foot, never a femto-tonne"},
    {"min", {"SI|min"}, "the minute of time; the angle's minute is written ′ or arcmin"},
    {"S", {"SI|S"}, "the siemens; the spat and the svedberg are written by name"},
    {"b", {"Data|bit", "Area|barn"}, "bit or barn, which differ in dimension; the Bohr "
                                     "radius is written by name"},
    {"µ", {"Distance|micron"}, "the micron (µm); the angle's mil is written by name"},
    {"h", {"SI|h"}, "the hour: not the Planck constant, not hecto"},
    {"g", {"SI|g"}, "the gram; free fall is written by name"},
    {"T", {"SI|T"}, "the tesla; tera is a prefix only"},
    {"cal", {"Energy|calorie (IT)", "Energy|calorie (th)", "Energy|calorie (mean)",
             "Energy|calorie (15 °C)", "Energy|calorie (20 °C)", "Distance|calibre"},
     "the calories differ by convention; the calibre (length) drops out by dimension"},
    {"kcal", {"Energy|kilocalorie (IT)", "Energy|kilocalorie (th)", "Energy|kilocalorie (mean)"},
     "three kilocalories, none plainly named"},
    {"Cal", {"Energy|kilocalorie (IT)", "Energy|kilocalorie (th)", "Energy|kilocalorie (mean)"},
     "the food Calorie is a kilocalorie, of the same three kinds"},
    {"Calorie", {"Energy|kilocalorie (IT)", "Energy|kilocalorie (th)",
                 "Energy|kilocalorie (mean)"}, "the food Calorie is a kilocalorie"},
    {"Calories", {"Energy|kilocalorie (IT)", "Energy|kilocalorie (th)",
                  "Energy|kilocalorie (mean)"}, "the food Calorie is a kilocalorie"},
    {"ton", {"Mass|ton", "Mass|ton(long)", "Mass|ton(metric)"},
     "the short ton in the catalogue, the long ton in Britain, the tonne elsewhere"},
    {"tons", {"Mass|ton", "Mass|ton(long)", "Mass|ton(metric)"}, "as ton"},
    {"barrel", {"Volume|barrel (US liq.)", "Volume|barrel (oil)", "Volume|barrel (English)",
                "Volume (Dry)|barrel (US)"}, "four barrels, none plainly named"},
    {"bbl", {"Volume|barrel (US liq.)", "Volume|barrel (oil)", "Volume|barrel (English)",
             "Volume (Dry)|barrel (US)"}, "as barrel"},
    {"therm", {"Energy|therm (EC)", "Energy|therm (US)"}, "two therms, none plainly named"},
    {"mpg", {"Fuel Consumption|mile/gallon(US)", "Fuel Consumption|mile/gallon(UK)"},
     "the US and the imperial gallon"},
    {"'", {"Distance|foot", "weak|Angle|minute"}, "feet unless the rest asks for an angle"},
    {"′", {"Distance|foot", "weak|Angle|minute"}, "feet unless the rest asks for an angle"},
    {"\"", {"Distance|inch", "weak|Angle|second"}, "inches unless the rest asks for an angle"},
    {"″", {"Distance|inch", "weak|Angle|second"}, "inches unless the rest asks for an angle"},
};
// clang-format on

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and its
// length follows the table. The symbol is what tells rows apart: L and l are both "liter", and Hz
// and Bq share dimension and factor. Factors are relative to the SI base units, which is why the
// gram has 1e-3 and a kilogram comes to 1e3 × 1e-3 = 1.
std::span<const SiSymbol> SiSymbols() {
    return kSiSymbols;
}
// Names repeat across the micro rows, so code that joins prefix names to unit names meets
// "micrometer" three times and has to cope with the duplicates.
std::span<const UnitPrefix> SiPrefixes() {
    return kSiPrefixes;
}
// Handed out apart from the SI prefixes, so a caller has to ask for both lists to accept both kB
// and KiB.
std::span<const UnitPrefix> BinaryPrefixes() {
    return kBinaryPrefixes;
}
// The targets are plain text, not pointers into a catalogue, so the compiler cannot notice when a
// catalogue unit is renamed; the name here has to be changed along with it.
std::span<const UnitAlias> UnitAliases() {
    return kAliases;
}
// A reading is "SI|symbol", naming a row of the SI table, or "category|unit". A leading "bare|" or
// "weak|" adds a condition, as for F, where Fahrenheit counts only for a lone temperature. The bar
// can separate the parts because no category or unit name used here contains one.
std::span<const UnitCollision> UnitCollisions() {
    return kCollisions;
}

// Compares the whole word byte for byte, so the caller must pass it untrimmed of nothing but its
// surroundings: "cal" and "Cal" are found through rows of their own, while "CAL" and "tonne" are
// not. An empty word matches no row.
bool InCollisionTable(std::string_view word) {
    // A plain scan is enough for a table this short, and it stops at the first match, so the order
    // of the rows has no effect on the answer.
    for (const UnitCollision& c : kCollisions) {
        if (word == c.text)
            return true;
    }
    // False says only that this table has no row for the word. It may still be a known spelling,
    // as "kph" is through the aliases.
    return false;
}
