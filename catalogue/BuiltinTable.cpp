// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in catalogue: 48 categories, 1033 units, entered in this order.
//
// How the factors were chosen:
// - Every factor is its unit's definition evaluated at double precision, never
//   a rounded decimal: six-digit roundings showed wrong digits in the
//   eight-digit output (1 mile read 5279.9869 ft). Authorities: the SI
//   Brochure (9th ed.) and its exact constants (c, e, h, N_A), the 1959
//   international yard and pound (ft = 0.3048 m, lb = 0.45359237 kg),
//   standard gravity 9.80665 m/s², the standard atmosphere 101325 Pa, US
//   customary volume (gallon = 231 in³, bushel = 2150.42 in³), the
//   International Table calorie (4.1868 J) and Btu, the EC therm of
//   Directive 80/181/EEC, NIST SP 811 (2008) appendix B for the rest, IAU
//   2012/2015, EPSG for the historical survey feet, and the defining standard
//   of each data interface or line rate.
// - Every measured constant (Bohr radius, x unit, Planck length and time,
//   atomic unit of time) is the CODATA 2022 recommended value.
// - A unit that is an exact multiple of another is derived from it by that
//   ratio, so conversions inside a family read exactly (1 yard = 3 foot,
//   1 stone = 14 pound, 1 km² = 1000000 m²). Two names for one unit share
//   one factor.
// - Units that have a conventional rather than a defined value (drops, bus
//   rates, historic German units, the mean calorie, mach) carry a value from
//   a named source; the table's comment says which convention. A unit
//   defined from such a value (the perms from the conventional density of
//   mercury, the mean Btu from the mean calorie) is derived from it as GNU
//   units' definitions derive it.
// - Currency rows are dated starting rates, replaced by downloaded ones.
// Each table's comment names what it rests on and any judgement made.
#include "catalogue/BuiltinTable.h"

#include <array>
#include <cstddef>
#include <numbers>

namespace {

// A row as written below; the rows are read at compile time only, into the
// one text and the offsets of BuiltinUnit (kBuilt).
struct Row {
    const char* name;
    const char* abbreviation;  // " " when the unit has no abbreviation
    double factor;
    double offset;
    bool inverse;
};

struct CategoryRow {
    const char* name;
    bool visible;
    std::span<const Row> units;
    CategoryKind kind = CategoryKind::Linear;
};

// Exact definitions shared by several tables.
namespace def {
constexpr double kPi = std::numbers::pi;
constexpr double kInch = 0.0254;                            // m, international inch (1959)
constexpr double kFoot = 0.3048;                            // m
constexpr double kMile = 5280 * kFoot;                      // m, 1609.344
constexpr double kNauticalMile = 1852;                      // m
constexpr double kAcre = 43560 * kFoot * kFoot;             // m², 4046.8564224
constexpr double kPound = 0.45359237;                       // kg, international pound (1959)
constexpr double kGn = 9.80665;                             // m/s², standard gravity
constexpr double kPoundForce = kPound * kGn;                // N
constexpr double kPoundal = kPound * kFoot;                 // N
constexpr double kSlug = kPoundForce / kFoot;               // kg
constexpr double kGallonUS = 3.785411784;                   // L, 231 in³
constexpr double kGallonUK = 4.54609;                       // L
constexpr double kCubicInch = kInch * kInch * kInch * 1e3;  // L, 0.016387064
constexpr double kFoot3 = kFoot * kFoot * kFoot * 1e3;      // L
constexpr double kCalIT = 4.1868;                           // J
constexpr double kCalTh = 4.184;                            // J
constexpr double kBtuIT = 1055.05585262;  // J, 4.1868 J/(g·°C) × 453.59237 g × 5/9 °C
constexpr double kBtuTh = kCalTh * kPound * 1e3 / 1.8;   // J, 1054.3502644888...
constexpr double kFootPoundForce = kFoot * kPoundForce;  // J
constexpr double kHorsepower = 550 * kFootPoundForce;    // W, 745.69987...
constexpr double kMetricHorsepower = 75 * kGn;           // W, 735.49875
constexpr double kC = 299792458;                         // m/s
constexpr double kStatCoulombPerCoulomb = kC * 10;       // ESU per SI charge
constexpr double kElementaryCharge = 1.602176634e-19;    // C
constexpr double kAvogadro = 6.02214076e23;              // 1/mol
constexpr double kPlanck = 6.62607015e-34;               // J s
constexpr double kAtmosphere = 101325;                   // Pa, standard atmosphere
constexpr double kPsi = kPoundForce / (kInch * kInch);   // Pa, 6894.757...
constexpr double kMmHg = 133.322387415;                  // Pa, conventional (13.5951 g/cm³, g_n)
constexpr double kDay = 86400;                           // s
constexpr double kJulianYear = 365.25 * kDay;            // s
constexpr double kGrain = kPound / 7000;                 // kg, 64.79891 mg
}  // namespace def

// clang-format off

// Base centimeter/second² (galileo). International foot, inch and mile;
// free fall is standard gravity, 9.80665 m/s².
namespace acceleration {
constexpr double kMeterPerS2 = 100;
constexpr double kFootPerS2 = 30.48;
constexpr double kMile = 5280 * kFootPerS2;  // mile/second² in base units
constexpr Row kUnits[] = {
    {"centimeter/second²",   "cm/s²",    1,                        0, 0},
    {"foot/second²",         "ft/s²",    kFootPerS2,               0, 0},
    {"free fall",            "g",        980.665,                  0, 0},
    {"galileo",              "Gal",      1,                        0, 0},
    {"inch/second²",         "in/s²",    kFootPerS2 / 12,          0, 0},
    {"kilometer/hour·second", "km/h·s",  kMeterPerS2 * 1000 / 3600, 0, 0},
    {"meter/second²",        "m/s²",     kMeterPerS2,              0, 0},
    {"mile/hour·minute",     "mi/h·min", kMile / 3600 / 60,        0, 0},
    {"mile/hour·second",     "mi/h·s",   kMile / 3600,             0, 0},
    {"yard/second²",         "yd/s²",    3 * kFootPerS2,           0, 0},
};
}  // namespace acceleration

// Base mole. SI prefixes.
namespace amount {
constexpr Row kUnits[] = {
    {"kilomole",  "kmol", 1000, 0, 0},
    {"micromole", "µmol", 1e-6, 0, 0},
    {"millimole", "mmol", 1e-3, 0, 0},
    {"mole",      "mol",  1,    0, 0},
};
}  // namespace amount

// Base circle. Degree 1/360, radian 1/(2 pi); the named fractions of a turn
// (quadrant, gon, compass point of 1/32, zodiac sign of 1/12) are exact
// fractions of the circle. The mil is the NATO mil of 1/6400 circle (a
// convention: other armies divide the circle into 6000 or 6300).
namespace angle {
constexpr double kDegree = 1.0 / 360;
constexpr Row kUnits[] = {
    {"circle",      " ",   1,                0, 0},
    {"degree",      "°",   kDegree,          0, 0},
    {"gon",         "gr",  1.0 / 400,        0, 0},
    {"grade",       "gr",  1.0 / 400,        0, 0},
    {"mil",         "µ",   1.0 / 6400,       0, 0},
    {"minute",      "'",   kDegree / 60,     0, 0},
    {"octant",      " ",   1.0 / 8,          0, 0},
    {"point",       " ",   1.0 / 32,         0, 0},
    {"quadrant",    " ",   1.0 / 4,          0, 0},
    {"radian",      "rad", 0.5 / def::kPi,   0, 0},
    {"revolution",  "r",   1,                0, 0},
    {"right angle", " ",   1.0 / 4,          0, 0},
    {"second",      "\"",  kDegree / 3600,   0, 0},
    {"sign",        " ",   1.0 / 12,         0, 0},
    {"sextant",     " ",   1.0 / 6,          0, 0},
    {"turn",        " ",   1,                0, 0},
};
}  // namespace angle

// Base square degree, (pi/180)² steradian. The sphere is 4 pi sr, the
// hemisphere half of it, the spherical right angle 1/8 (pi/2 sr).
namespace solid_angle {
constexpr double kSteradian = (180 / def::kPi) * (180 / def::kPi);
constexpr double kSphere = 4 * def::kPi * kSteradian;
constexpr Row kUnits[] = {
    {"hemisphere",            " ", kSphere / 2,       0, 0},
    {"square degree",         " ", 1,                 0, 0},
    {"square minute",         " ", 1.0 / 3600,        0, 0},
    {"square second",         " ", 1.0 / 12960000,    0, 0},
    {"steradian",             " ", kSteradian,        0, 0},
    {"sphere",                " ", kSphere,           0, 0},
    {"spherical right angle", " ", kSphere / 8,       0, 0},
};
}  // namespace solid_angle

// Base radian/day. A revolution is 2 pi radian, a degree 1/360 revolution.
namespace angular_velocity {
constexpr double kRadPerS = def::kDay;
constexpr double kRevPerDay = 2 * def::kPi;
constexpr double kRevPerMin = kRevPerDay * 1440;
constexpr Row kUnits[] = {
    {"degree/day",        "°/d",     kRevPerDay / 360,         0, 0},
    {"degree/hour",       "°/h",     kRevPerDay * 24 / 360,    0, 0},
    {"degree/minute",     "°/min",   kRevPerMin / 360,         0, 0},
    {"degree/second",     "°/s",     kRevPerMin * 60 / 360,    0, 0},
    {"radian/day",        "rad/d",   1,                        0, 0},
    {"radian/hour",       "rad/h",   24,                       0, 0},
    {"radian/minute",     "rad/min", 1440,                     0, 0},
    {"radian/second",     "rad/s",   kRadPerS,                 0, 0},
    {"revolution/day",    "r/d",     kRevPerDay,               0, 0},
    {"revolution/hour",   "r/h",     kRevPerDay * 24,          0, 0},
    {"revolution/minute", "r/min",   kRevPerMin,               0, 0},
    {"revolution/second", "r/s",     kRevPerMin * 60,          0, 0},
};
}  // namespace angular_velocity

// Base acre (international, 43560 ft² = 4046.8564224 m²). English rows are
// exact fractions of the acre (mile² = section = 640 acre, township = 36
// sections). Darcy from its definition: the permeability that lets 1 cm³/s
// of a 1 cP fluid through 1 cm² under 1 atm/cm, 1 cP · 1 cm² / (1 s · 1 atm)
// = 9.86923266716e-13 m². Sulung: the Kentish ploughland of two hides, taken
// as 240 acre (vague).
namespace area {
constexpr double kMeter2 = 1 / def::kAcre;
constexpr double kDarcy = 1e-3 * 1e-4 / def::kAtmosphere;  // m², cP · cm² / (s · atm)
constexpr Row kUnits[] = {
    {"acre",           "ac",  1,                       0, 0},
    {"barn",           "b",   kMeter2 * 1e-28,         0, 0},
    {"centimeter²",    "cm²", kMeter2 * 1e-4,          0, 0},
    {"darcy",          " ",   kMeter2 * kDarcy,        0, 0},
    {"foot²",          "ft²", 1.0 / 43560,             0, 0},
    {"hectare",        "ha",  kMeter2 * 1e4,           0, 0},
    {"inch²",          "in²", 1.0 / (43560 * 144),     0, 0},
    {"kilometer²",     "km²", kMeter2 * 1e6,           0, 0},
    {"meter²",         "m²",  kMeter2,                 0, 0},
    {"mile²",          "mi²", 640,                     0, 0},
    {"millimeter²",    "mm²", kMeter2 * 1e-6,          0, 0},
    {"rood",           "ro",  1.0 / 4,                 0, 0},
    {"section",        " ",   640,                     0, 0},
    {"square rod",     " ",   1.0 / 160,               0, 0},
    {"square perch",   " ",   1.0 / 160,               0, 0},
    {"sulung",         " ",   240,                     0, 0},
    {"township (US)",  "twp", 36 * 640,                0, 0},
    {"yard²",          "yd²", 1.0 / 4840,              0, 0},
};
}  // namespace area

// Base abfarad (1e9 F). The statfarad is 1 abfarad / c² with c in cm/s.
namespace capacitance {
constexpr double kFarad = 1e-09;
constexpr double kStatFarad = 1e9 / (def::kC * def::kC * 1e4) * kFarad;
constexpr Row kUnits[] = {
    {"abfarad",               "abF", 1,              0, 0},
    {"EMU of capacitance",    " ",   1,              0, 0},
    {"ESU of capacitance",    " ",   kStatFarad,     0, 0},
    {"farad",                 "F",   kFarad,         0, 0},
    {"microfarad",            "µF",  kFarad * 1e-6,  0, 0},
    {"picofarad",             "pF",  kFarad * 1e-12, 0, 0},
    {"statfarad",             "stF", kStatFarad,     0, 0},
};
}  // namespace capacitance

// Base abcoulomb (10 C). The faraday is e·N_A coulomb (exact since 2019);
// the franklin (statcoulomb) is 1/(10 c) C with c in m/s.
namespace charge {
constexpr double kCoulomb = 0.1;
constexpr double kStatC = kCoulomb / def::kStatCoulombPerCoulomb;
constexpr Row kUnits[] = {
    {"abcoulomb",     "abC",   1,                                                0, 0},
    {"ampere hour",   "A·h",   360,                                              0, 0},
    {"ampere minute", "A·min", kCoulomb * 60,                                    0, 0},
    {"ampere second", "A·s",   kCoulomb,                                         0, 0},
    {"coulomb",       "C",     kCoulomb,                                         0, 0},
    {"faraday",       "F",     kCoulomb * def::kElementaryCharge * def::kAvogadro, 0, 0},
    {"franklin",      "Fr",    kStatC,                                           0, 0},
    {"statcoulomb",   "statC", kStatC,                                           0, 0},
};
}  // namespace charge

// Base grain/gallon (UK): grain 64.79891 mg (1/7000 lb), UK gallon
// 4.54609 L, US gallon 3.785411784 L, foot³ 28.316846592 L. Part/million is
// a mass fraction; in a dilute watery solution it is taken as 1 mg/L, the
// water-analysis convention (water at 1 kg/L; e.g. US EPA drinking-water
// reports, APHA Standard Methods).
namespace concentration_liquid {
constexpr double kGramPerLiter = 1e-3 * def::kGallonUK / def::kGrain;
constexpr double kLbPerGalUK = 7000;
constexpr double kUSPerUK = def::kGallonUK / def::kGallonUS;
constexpr Row kUnits[] = {
    {"grain/gallon (UK)",           "gr/gal (UK)",        1,                                          0, 0},
    {"grain/gallon (US)",           "gr/gal (US)",        kUSPerUK,                                   0, 0},
    {"gram/liter",                  "g/L",                kGramPerLiter,                              0, 0},
    {"kilogram/liter",              "kg/L",               kGramPerLiter * 1000,                       0, 0},
    {"milligram/liter",             "mg/L",               kGramPerLiter / 1000,                       0, 0},
    {"part/million",                "ppm",                kGramPerLiter / 1000,                       0, 0},
    {"pound/foot³",                 "lb/ft³",             kLbPerGalUK * def::kGallonUK / def::kFoot3, 0, 0},
    {"pound/gallon (UK)",           "lb/gal (UK)",        kLbPerGalUK,                                0, 0},
    {"pound/gallon (US)",           "lb/gal (US)",        kLbPerGalUK * kUSPerUK,                     0, 0},
    {"pound/million gallon (UK)",   "lb/10^6 gal (UK)",   kLbPerGalUK * 1e-6,                         0, 0},
    {"pound/million gallon (US)",   "lb/10^6 gal (US)",   kLbPerGalUK * kUSPerUK * 1e-6,              0, 0},
};
}  // namespace concentration_liquid

// Base kilomole/centimeter³ (mole/millimeter³). Powers of ten.
namespace concentration_molar {
constexpr Row kUnits[] = {
    {"kilomole/centimeter³",  "kmol/cm³", 1,     0, 0},
    {"kilomole/meter³",       "kmol/m³",  1e-06, 0, 0},
    {"kilomole/millimeter³",  "kmol/mm³", 1e3,   0, 0},
    {"kilomole/liter",        "kmol/L",   1e-3,  0, 0},
    {"millimole/centimeter³", "mmol/cm³", 1e-6,  0, 0},
    {"millimole/meter³",      "mmol/m³",  1e-12, 0, 0},
    {"millimole/millimeter³", "mmol/mm³", 1e-3,  0, 0},
    {"millimole/liter",       "mmol/L",   1e-9,  0, 0},
    {"mole/centimeter³",      "mol/cm³",  1e-3,  0, 0},
    {"mole/liter",            "mol/L",    1e-06, 0, 0},
    {"mole/meter³",           "mol/m³",   1e-9,  0, 0},
    {"mole/millimeter³",      "mol/mm³",  1,     0, 0},
};
}  // namespace concentration_molar

// Base abmho (1e9 S). The gemmho is the micromho; the statmho is
// 1 abmho / c² with c in cm/s.
namespace conductance {
constexpr double kSiemens = 1e-09;
constexpr Row kUnits[] = {
    {"abmho",       " ",  1,                                           0, 0},
    {"gemmho",      " ",  kSiemens * 1e-6,                             0, 0},
    {"kilosiemen",  "kS", kSiemens * 1e3,                              0, 0},
    {"megasiemen",  "MS", kSiemens * 1e6,                              0, 0},
    {"mho",         " ",  kSiemens,                                    0, 0},
    {"micromho",    " ",  kSiemens * 1e-6,                             0, 0},
    {"microsiemen", "µS", kSiemens * 1e-6,                             0, 0},
    {"millisiemen", "mS", kSiemens * 1e-3,                             0, 0},
    {"siemens",     "S",  kSiemens,                                    0, 0},
    {"statmho",     " ",  1e9 / (def::kC * def::kC * 1e4) * kSiemens,  0, 0},
};
}  // namespace conductance

// Base European euro. Starting values only: stored and downloaded rates
// replace them. Abbreviations are the ISO 4217 codes the rate document uses.
namespace currency {
constexpr Row kUnits[] = {
    {"Australian dollar",      "AUD", 0.779058897,   0, 0},
    {"Brazilian real",         "BRL", 0.411133495,   0, 0},
    {"British pound sterling", "GBP", 1.199184555,   0, 0},
    {"Bulgarian lev",          "BGN", 0.511299724,   0, 0},
    {"Canadian dollar",        "CAD", 0.751258358,   0, 0},
    {"Chinese yuan",           "CNY", 0.118921619,   0, 0},
    {"Croatian kuna",          "HRK", 0.133111481,   0, 0},
    {"Czech Republic koruna",  "CZK", 0.040436717,   0, 0},
    {"Danish krone",           "DKK", 0.134410409,   0, 0},
    {"European euro",          "EUR", 1,             0, 0},
    {"Hong Kong dollar",       "HKD", 0.096427366,   0, 0},
    {"Hungarian forint",       "HUF", 0.00339075,    0, 0},
    {"Indian rupee",           "INR", 0.01481174275, 0, 0},
    {"Indonesian rupiah",      "IDR", 8.16644e-05,   0, 0},
    {"Israeli new sheqel",     "ILS", 0.20173492,    0, 0},
    {"Japanese yen",           "JPY", 0.009127419,   0, 0},
    {"Latvian lats",           "LVL", 1.427959446,   0, 0},
    {"Lithuanian litas",       "LTL", 0.289620019,   0, 0},
    {"Malaysian ringgit",      "MYR", 0.244403167,   0, 0},
    {"Mexican peso",           "MXN", 0.058746813,   0, 0},
    {"New Zealand dollar",     "NZD", 0.615233173,   0, 0},
    {"Norwegian krone",        "NOK", 0.131509732,   0, 0},
    {"Philippine peso",        "PHP", 0.017457796,   0, 0},
    {"Polish zloty",           "PLN", 0.240836183,   0, 0},
    {"Russian ruble",          "RUB", 0.02544853,    0, 0},
    {"Romanian lei",           "RON", 0.228206298,   0, 0},
    {"Singapore dollar",       "SGD", 0.596125186,   0, 0},
    {"South African rand",     "ZAR", 0.097730693,   0, 0},
    {"South Korean won",       "KRW", 0.000660947,   0, 0},
    {"Swedish krona",          "SEK", 0.113051834,   0, 0},
    {"Swiss franc",            "CHF", 0.830220008,   0, 0},
    {"Thai baht",              "THB", 0.024285402,   0, 0},
    {"Turkish lira",           "TRY", 0.420627576,   0, 0},
    {"United States dollar",   "USD", 0.748727164,   0, 0},
};
}  // namespace currency

// Base abampere (10 A). The statampere is 1/(10 c) A with c in m/s. The
// gilbert is a magnetomotive force, 10/(4 pi) ampere-turn, listed here as
// amperes.
namespace current {
constexpr double kAmpere = 0.1;
constexpr double kStatA = kAmpere / def::kStatCoulombPerCoulomb;
constexpr Row kUnits[] = {
    {"abampere",       "abA", 1,                                0, 0},
    {"ampere",         "A",   kAmpere,                          0, 0},
    {"EMU of current", " ",   1,                                0, 0},
    {"ESU of current", " ",   kStatA,                           0, 0},
    {"gilbert",        " ",   kAmpere * 10 / (4 * def::kPi),    0, 0},
    {"microampere",    "µA",  kAmpere * 1e-6,                   0, 0},
    {"milliampere",    "mA",  kAmpere * 1e-3,                   0, 0},
    {"statampere",     "stA", kStatA,                           0, 0},
};
}  // namespace current

// Base bit. Binary multiples, as the kilobyte of 8192 bit fixes: every
// kilo- to zetta- row is an exact power of two. A block is 512
// bytes, a character one byte, a word 16 bits, a MAPM-word 32 bits and a
// quadruple-word 64 bits. Disc capacities are user-data bytes from their
// standards: CD 333000 and 360000 sectors of 2048 bytes (ECMA-130), DVD
// 4.70, 8.54, 9.40 and 17.08 GB (ECMA-267/268), Blu-ray 25.0 and 50.0 GB
// (BD-ROM 1.0), HD DVD 15 and 30 GB (ECMA-375, decimal gigabytes).
namespace data {
constexpr double kByte = 8;
constexpr double kKilobyte = 1024 * kByte;
constexpr double kMegabyte = 1024 * kKilobyte;
constexpr double kGigabyte = 1024 * kMegabyte;
constexpr Row kUnits[] = {
    {"bit",                     "b",  1,                                   0, 0},
    {"block",                   " ",  512 * kByte,                         0, 0},
    {"byte",                    "B",  kByte,                               0, 0},
    {"Blu-ray (1 layer)",       " ",  25025314816.0 * kByte,               0, 0},
    {"Blu-ray (2 layer)",       " ",  50050629632.0 * kByte,               0, 0},
    {"CD (74 minute)",          " ",  333000.0 * 2048 * kByte,             0, 0},
    {"CD (80 minute)",          " ",  360000.0 * 2048 * kByte,             0, 0},
    {"character",               " ",  kByte,                               0, 0},
    {"DVD (1 layer, 1 side)",   " ",  4700372992.0 * kByte,                0, 0},
    {"DVD (2 layer, 1 side)",   " ",  8543666176.0 * kByte,                0, 0},
    {"DVD (1 layer, 2 side)",   " ",  9400745984.0 * kByte,                0, 0},
    {"DVD (2 layer, 2 side)",   " ",  17087332352.0 * kByte,               0, 0},
    {"HD-DVD (1 layer)",        " ",  15e9 * kByte,                        0, 0},
    {"HD-DVD (2 layer)",        " ",  30e9 * kByte,                        0, 0},
    {"kilobit",                 "kb", 1024.0,                              0, 0},
    {"kilobyte",                "kB", kKilobyte,                           0, 0},
    {"megabit",                 "Mb", 1048576.0,                           0, 0},
    {"megabyte",                "MB", kMegabyte,                           0, 0},
    {"gigabit",                 "Gb", 1073741824.0,                        0, 0},
    {"gigabyte",                "GB", kGigabyte,                           0, 0},
    {"terabit",                 "Tb", 1099511627776.0,                     0, 0},
    {"terabyte",                "TB", kGigabyte * 1024,                    0, 0},
    {"petabit",                 "Pb", 1125899906842624.0,                  0, 0},
    {"petabyte",                "PB", kGigabyte * 1024 * 1024,             0, 0},
    {"exabit",                  "Eb", 1152921504606846976.0,               0, 0},
    {"exabyte",                 "EB", kGigabyte * 1024 * 1024 * 1024,      0, 0},
    {"nibble",                  " ",  4,                                   0, 0},
    {"zettabyte",               "ZB", kGigabyte * 1024 * 1024 * 1024 * 1024, 0, 0},
    {"word",                    " ",  16,                                  0, 0},
    {"MAPM-word",               " ",  32,                                  0, 0},
    {"quadruple-word",          " ",  64,                                  0, 0},
};
}  // namespace data

// Base bit/second. Plain multiples are binary (kilobit/second = 1024), the
// "(SI)" and "(SI def.)" rows decimal, as their names say. Interfaces
// and line rates are nominal, in bit/s, from their standards: Ethernet IEEE
// 802.3; ISDN and H channels ITU-T I.412; T-carrier ANSI T1.107 (payload:
// 56 kbit/s per channel, "Z" and B8ZS: 64 kbit/s clear channel); E-carrier
// (E.P.T.A.) ITU-T G.704/G.751 (payload: 30, 120, 480 channels of 64 kbit/s);
// SONET ANSI T1.105, SDH ITU-T G.707, virtual tributaries GR-253; ATM at the
// OC-3 rate; CD-ROM 1X = 75 sectors of 2048 bytes/s (ECMA-130); DVD-ROM 1X =
// 11.08 Mbit/s (ECMA-267); IDE modes from the ATA cycle times (2 bytes per
// cycle); parallel buses at clock × width (AGP 66 2/3 MHz × 32 bit, PCI and
// VLB 33 1/3 MHz); SCSI at its SPI byte rate on the narrow 8-bit bus unless
// the name says Wide or carries its rate (Ultra80/160/320; Ultra-3 is
// defined on the wide bus only), asynchronous SCSI at the customary
// 1.5 Mbyte/s; USB 1.1 full speed and USB 2.0
// high speed; FireWire S400; 1GFC fibre channel line rate; token ring
// 16 Mbit/s; IrDA SIR 115.2 kbit/s and FIR 4 Mbit/s; ISA 8-bit at 4.77 MHz
// and 16-bit at 8.33 MHz (customary figures, vague).
namespace data_transfer {
constexpr double kKbit = 1024;
constexpr double kMbit = kKbit * 1024;
constexpr double kGbit = kMbit * 1024;
constexpr double kTbit = kGbit * 1024;
constexpr double kMB = 8e6;                    // decimal megabyte/second of bus rates
constexpr double kCdRom = 75 * 2048 * 8;       // 1X
constexpr double kDvdRom = 11.08e6;            // 1X
constexpr double kAgp = 200e6 / 3 * 32;        // 1X
constexpr double kPci = 100e6 / 3 * 32;        // 33 MHz, 32 bit
constexpr double kAtaWord = 16;                // bits per ATA cycle
constexpr Row kUnits[] = {
    {"bit/second",                     " ", 1,                0, 0},
    {"byte/second",                    " ", 8,                0, 0},
    {"kilobit/second (SI)",            " ", 1000,             0, 0},
    {"kilobyte/second (SI)",           " ", 8e3,              0, 0},
    {"megabit/second (SI)",            " ", 1e6,              0, 0},
    {"megabyte/second (SI)",           " ", 8e6,              0, 0},
    {"gigabit/second (SI)",            " ", 1e9,              0, 0},
    {"gigabyte/second (SI)",           " ", 8e9,              0, 0},
    {"terabit/second (SI)",            " ", 1e12,             0, 0},
    {"terabyte/second (SI)",           " ", 8e12,             0, 0},
    {"terabit/second",                 " ", kTbit,            0, 0},
    {"terabyte/second",                " ", 8 * kTbit,        0, 0},
    {"ethernet",                       " ", 10e6,             0, 0},
    {"ethernet (fast)",                " ", 100e6,            0, 0},
    {"ethernet (gigabit)",             " ", 1e9,              0, 0},
    {"ISDN (single channel)",          " ", 64e3,             0, 0},
    {"ISDN (dual channel)",            " ", 128e3,            0, 0},
    {"SCSI (Fast)",                    " ", 10 * kMB,         0, 0},
    {"T2 (signal)",                    " ", 6.312e6,          0, 0},
    {"T3 (signal)",                    " ", 44.736e6,         0, 0},
    {"T3 (payload)",                   " ", 672 * 56e3,       0, 0},
    {"T3Z (payload)",                  " ", 672 * 64e3,       0, 0},
    {"T4 (signal)",                    " ", 274.176e6,        0, 0},
    {"STS3 (signal)",                  " ", 155.52e6,         0, 0},
    {"STS3 (payload)",                 " ", 150.336e6,        0, 0},
    {"STS3c (signal)",                 " ", 155.52e6,         0, 0},
    {"STS3c (payload)",                " ", 149.76e6,         0, 0},
    {"STS48 (signal)",                 " ", 2488.32e6,        0, 0},
    {"AGP",                            " ", kAgp,             0, 0},
    {"AGP 2X",                         " ", 2 * kAgp,         0, 0},
    {"AGP 4X",                         " ", 4 * kAgp,         0, 0},
    {"AGP 8X",                         " ", 8 * kAgp,         0, 0},
    {"ATM",                            " ", 155.52e6,         0, 0},
    {"CD-ROM 12X",                     " ", 12 * kCdRom,      0, 0},
    {"CD-ROM 16X",                     " ", 16 * kCdRom,      0, 0},
    {"CD-ROM 1X",                      " ", kCdRom,           0, 0},
    {"CD-ROM 24X",                     " ", 24 * kCdRom,      0, 0},
    {"CD-ROM 2X",                      " ", 2 * kCdRom,       0, 0},
    {"CD-ROM 32X",                     " ", 32 * kCdRom,      0, 0},
    {"CD-ROM 3X",                      " ", 3 * kCdRom,       0, 0},
    {"CD-ROM 40X",                     " ", 40 * kCdRom,      0, 0},
    {"CD-ROM 48X",                     " ", 48 * kCdRom,      0, 0},
    {"CD-ROM 4X",                      " ", 4 * kCdRom,       0, 0},
    {"CD-ROM 52X",                     " ", 52 * kCdRom,      0, 0},
    {"CD-ROM 6X",                      " ", 6 * kCdRom,       0, 0},
    {"CD-ROM 8X",                      " ", 8 * kCdRom,       0, 0},
    {"character/second",               " ", 8,                0, 0},
    {"DVD-ROM 1X",                     " ", kDvdRom,          0, 0},
    {"DVD-ROM 2X",                     " ", 2 * kDvdRom,      0, 0},
    {"DVD-ROM 3X",                     " ", 3 * kDvdRom,      0, 0},
    {"DVD-ROM 4X",                     " ", 4 * kDvdRom,      0, 0},
    {"DVD-ROM 6X",                     " ", 6 * kDvdRom,      0, 0},
    {"DVD-ROM 8X",                     " ", 8 * kDvdRom,      0, 0},
    {"E.P.T.A. 1 (payload)",           " ", 30 * 64e3,        0, 0},
    {"E.P.T.A. 1 (signal)",            " ", 2.048e6,          0, 0},
    {"E.P.T.A. 2 (payload)",           " ", 120 * 64e3,       0, 0},
    {"E.P.T.A. 2 (signal)",            " ", 8.448e6,          0, 0},
    {"E.P.T.A. 3 (payload)",           " ", 480 * 64e3,       0, 0},
    {"E.P.T.A. 3 (signal)",            " ", 34.368e6,         0, 0},
    {"ethernet (10 gigabit)",          " ", 10e9,             0, 0},
    {"fiber channel",                  " ", 1.0625e9,         0, 0},
    {"firewire (IEEE-1394)",           " ", 400e6,            0, 0},
    {"gigabit/second",                 " ", kGbit,            0, 0},
    {"gigabit/second (SI def.)",       " ", 1e9,              0, 0},
    {"gigabyte/second",                " ", 8 * kGbit,        0, 0},
    {"gigabyte/second (SI def.)",      " ", 8e9,              0, 0},
    {"H0",                             " ", 384e3,            0, 0},
    {"H11",                            " ", 1.536e6,          0, 0},
    {"H12",                            " ", 1.92e6,           0, 0},
    {"IDE (DMA mode 0)",               " ", kAtaWord / 480e-9, 0, 0},
    {"IDE (DMA mode 1)",               " ", kAtaWord / 150e-9, 0, 0},
    {"IDE (DMA mode 2)",               " ", kAtaWord / 120e-9, 0, 0},
    {"IDE (PIO mode 0)",               " ", kAtaWord / 600e-9, 0, 0},
    {"IDE (PIO mode 1)",               " ", kAtaWord / 383e-9, 0, 0},
    {"IDE (PIO mode 2)",               " ", kAtaWord / 240e-9, 0, 0},
    {"IDE (PIO mode 3)",               " ", kAtaWord / 180e-9, 0, 0},
    {"IDE (PIO mode 4)",               " ", kAtaWord / 120e-9, 0, 0},
    {"IDE (UDMA mode 0)",              " ", 50.0 / 3 * kMB,   0, 0},
    {"IDE (UDMA mode 1)",              " ", 25 * kMB,         0, 0},
    {"IDE (UDMA mode 2)",              " ", 100.0 / 3 * kMB,  0, 0},
    {"IDE (UDMA mode 3)",              " ", 400.0 / 9 * kMB,  0, 0},
    {"IDE (UDMA mode 4)",              " ", 200.0 / 3 * kMB,  0, 0},
    {"IDE (UDMA mode 5)",              " ", 100 * kMB,        0, 0},
    {"IDE (UDMA mode 6)",              " ", 400.0 / 3 * kMB,  0, 0},
    {"IDE (UDMA-100)",                 " ", 100 * kMB,        0, 0},
    {"IDE (UDMA-133)",                 " ", 400.0 / 3 * kMB,  0, 0},
    {"IDE (UDMA-33)",                  " ", 100.0 / 3 * kMB,  0, 0},
    {"IDE (UDMA-66)",                  " ", 200.0 / 3 * kMB,  0, 0},
    {"IrDA",                           " ", 115200,           0, 0},
    {"IrDA-2",                         " ", 4e6,              0, 0},
    {"ISA (16-bit)",                   " ", 8.33e6 * 16 / 2,  0, 0},
    {"ISA (8-bit)",                    " ", 4.77e6 * 8 / 4,   0, 0},
    {"kilobit/second",                 " ", kKbit,            0, 0},
    {"kilobyte/second",                " ", 8 * kKbit,        0, 0},
    {"megabit/second",                 " ", kMbit,            0, 0},
    {"megabyte/second",                " ", 8 * kMbit,        0, 0},
    {"modem (110)",                    " ", 110,              0, 0},
    {"modem (1200)",                   " ", 1200,             0, 0},
    {"modem (14.4k)",                  " ", 14400,            0, 0},
    {"modem (2400)",                   " ", 2400,             0, 0},
    {"modem (28.8k)",                  " ", 28800,            0, 0},
    {"modem (300)",                    " ", 300,              0, 0},
    {"modem (33.6k)",                  " ", 33600,            0, 0},
    {"modem (56k)",                    " ", 56000,            0, 0},
    {"modem (9600)",                   " ", 9600,             0, 0},
    {"OC1",                            " ", 51.84e6,          0, 0},
    {"OC12",                           " ", 622.08e6,         0, 0},
    {"OC192",                          " ", 9953.28e6,        0, 0},
    {"OC24",                           " ", 1244.16e6,        0, 0},
    {"OC3",                            " ", 155.52e6,         0, 0},
    {"OC48",                           " ", 2488.32e6,        0, 0},
    {"OC768",                          " ", 39813.12e6,       0, 0},
    {"PCI",                            " ", kPci,             0, 0},
    {"PCI (64-bit 66MHz)",             " ", 4 * kPci,         0, 0},
    {"PCI (64-bit)",                   " ", 2 * kPci,         0, 0},
    {"PCI-X",                          " ", 8 * kPci,         0, 0},
    {"SCSI (Async)",                   " ", 1.5 * kMB,        0, 0},
    {"SCSI (Fast Ultra Wide)",         " ", 40 * kMB,         0, 0},
    {"SCSI (Fast Ultra)",              " ", 20 * kMB,         0, 0},
    {"SCSI (Fast Wide)",               " ", 20 * kMB,         0, 0},
    {"SCSI (LVD Ultra160)",            " ", 160 * kMB,        0, 0},
    {"SCSI (LVD Ultra320)",            " ", 320 * kMB,        0, 0},
    {"SCSI (LVD Ultra80)",             " ", 80 * kMB,         0, 0},
    {"SCSI (Sync)",                    " ", 5 * kMB,          0, 0},
    {"SCSI (Ultra-2)",                 " ", 40 * kMB,         0, 0},
    {"SCSI (Ultra-3)",                 " ", 160 * kMB,        0, 0},
    {"STM-1 (signal)",                 " ", 155.52e6,         0, 0},
    {"STM-16 (signal)",                " ", 2488.32e6,        0, 0},
    {"STM-4 (signal)",                 " ", 622.08e6,         0, 0},
    {"STM-64 (signal)",                " ", 9953.28e6,        0, 0},
    {"STS1 (payload)",                 " ", 50.112e6,         0, 0},
    {"STS1 (signal)",                  " ", 51.84e6,          0, 0},
    {"STS12 (signal)",                 " ", 622.08e6,         0, 0},
    {"STS192 (signal)",                " ", 9953.28e6,        0, 0},
    {"STS24 (signal)",                 " ", 1244.16e6,        0, 0},
    {"T0 (B8ZS payload)",              " ", 64e3,             0, 0},
    {"T0 (payload)",                   " ", 56e3,             0, 0},
    {"T1 (payload)",                   " ", 24 * 56e3,        0, 0},
    {"T1 (signal)",                    " ", 1.544e6,          0, 0},
    {"T1C (payload)",                  " ", 48 * 56e3,        0, 0},
    {"T1C (signal)",                   " ", 3.152e6,          0, 0},
    {"T1Z (payload)",                  " ", 24 * 64e3,        0, 0},
    {"token ring",                     " ", 16e6,             0, 0},
    {"USB",                            " ", 12e6,             0, 0},
    {"USB 2.0",                        " ", 480e6,            0, 0},
    {"Virtual Tributary 1 (payload)",  " ", 1.544e6,          0, 0},
    {"Virtual Tributary 1 (signal)",   " ", 1.728e6,          0, 0},
    {"Virtual Tributary 2 (payload)",  " ", 2.048e6,          0, 0},
    {"Virtual Tributary 2 (signal)",   " ", 2.304e6,          0, 0},
    {"Virtual Tributary 6 (payload)",  " ", 6.312e6,          0, 0},
    {"Virtual Tributary 6 (signal)",   " ", 6.912e6,          0, 0},
    {"VLB",                            " ", kPci,             0, 0},
};
}  // namespace data_transfer

// Base gram/centimeter³ (kilogram/liter). The English rows follow the
// pound/foot³ (0.45359237 kg / 28.316846592 L) by exact ratios (1728 in³ to
// the foot³, 231 in³ to the US gallon, 7000 grain and 16 ounce to the pound,
// the slug of g_n/0.3048 pound, the short ton).
namespace density {
constexpr double kKgPerM3 = 0.001;
constexpr double kLbPerFt3 = def::kPound / def::kFoot3;
constexpr double kLbPerGalUS = kLbPerFt3 * 1728 / 231;
constexpr Row kUnits[] = {
    {"grain/gallon (US)",  "gr/gal (US)",  kLbPerGalUS / 7000,                          0, 0},
    {"gram/centimeter³",   "g/cm³",        1,                                           0, 0},
    {"gram/liter",         "g/L",          kKgPerM3,                                    0, 0},
    {"gram/meter³",        "g/m³",         kKgPerM3 * 1e-3,                             0, 0},
    {"kilogram/meter³",    "kg/m³",        kKgPerM3,                                    0, 0},
    {"kilogram/liter",     "kg/L",         1,                                           0, 0},
    {"milligram/meter³",   "mg/m³",        kKgPerM3 * 1e-6,                             0, 0},
    {"ounce/gallon",       "oz/gal",       kLbPerGalUS / 16,                            0, 0},
    {"pound/foot³",        "lb/ft³",       kLbPerFt3,                                   0, 0},
    {"pound/gallon (UK)",  "lb/gal (UK)",  kLbPerFt3 * def::kFoot3 / def::kGallonUK,    0, 0},
    {"pound/gallon (US)",  "lb/gal (US)",  kLbPerGalUS,                                 0, 0},
    {"pound/inch³",        "lb/in³",       kLbPerFt3 * 1728,                            0, 0},
    {"pound/yard³",        "lb/yd³",       kLbPerFt3 / 27,                              0, 0},
    {"slug/foot³",         "slug/ft³",     kLbPerFt3 * def::kSlug / def::kPound,        0, 0},
    {"ton/yard³",          "t/yd³",        kLbPerFt3 * 2000 / 27,                       0, 0},
};
}  // namespace density

// Base centimeter. International inch, foot (0.3048 m) and mile (5280 ft);
// units defined in feet or inches (yard, chain, furlong, link, rod, fathom,
// cable, the typographic units) follow them, the league is 3 miles. The
// nautical mile is 1852 m (the nautical league 3, the international cable
// 1/10). Light second to light year: c = 299792458 m/s times the second and
// the Julian year of 365.25 days (IAU). Metric and astronomical rows are
// exact: au 149597870700 m (IAU 2012), parsec 648000/pi au (IAU 2015),
// Bohr radius, x unit (Cu Kα1) and Planck length CODATA 2022. Survey feet
// per EPSG, from the defining ratios: Benoit 1895 A a third of the yard of
// 0.9143992 m (9051), Clarke 0.3047972654 m (9005), Indian 12/39.370142 m
// (9080), Sears 1922 12/39.370147 m (9040), US survey 1200/3937 m.
// Japanese units from the shaku of 10/33 m. Typographic points: PostScript
// 1/72 in, TeX 1/72.27 in, ATA 0.013837 in, Didot 0.376065 mm (DIN 16507),
// metric 0.375 mm; cicero 12 Didot points; em (pica) 12 PostScript points.
// German units are Prussian (1816): the Fuß of 139.13 Paris lines (a line
// is 1/443.296 m by the French law of 1799), the Faden 6 Fuß, the Meile
// 24000 Fuß. Klafter: the Vienna Klafter, 1.896484 m, as fixed at Austria's
// metric conversion. Judgements on vague or regional units: arm length
// 28 in, bamboo 3.2 m, mkono (the Swahili cubit) 18 in, geographical mile
// one minute of arc of the WGS 84 equator, megalithic yard 2.72 ft, mondo
// point 1 mm, mickey 1/200 in, leather ounce 1/64 in, pied (Canada) the
// pied du roi of 144/443.296 m, marathon 42195 m, metric mile 1500 m.
namespace distance {
constexpr double kMeter = 100;
constexpr double kInch = 2.54;
constexpr double kFoot = 30.48;
constexpr double kMile = 160934.4;  // 5280 ft
constexpr double kNauticalMile = 185200;
constexpr double kLightSecond = def::kC * kMeter;
constexpr double kLightDay = kLightSecond * def::kDay;
constexpr double kLightYear = kLightSecond * def::kJulianYear;
constexpr double kPrussianFoot = 139.13 / 443.296 * kMeter;
constexpr double kAu = 149597870700 * kMeter;
constexpr double kParsec = kAu * 648000 / def::kPi;
constexpr double kShaku = kMeter * 10 / 33;
constexpr double kBohr = 5.29177210544e-11 * kMeter;
constexpr double kXUnit = 1.00207697e-13 * kMeter;
constexpr Row kUnits[] = {
    {"agate line",                " ",                 kInch / 14,                 0, 0},
    {"angstrom",                  "\u212B",           kMeter * 1e-10,             0, 0},  // U+212B
    {"arm length",                " ",                 28 * kInch,                 0, 0},
    {"astronomical unit",         "AU",                kAu,                        0, 0},
    {"atomic unit of length",     "au",                kBohr,                      0, 0},
    {"bamboo",                    " ",                 3.2 * kMeter,               0, 0},
    {"barleycorn",                " ",                 kInch / 3,                  0, 0},
    {"Bohr radius",               "b",                 kBohr,                      0, 0},
    {"bu (Japan)",                " ",                 kShaku / 100,               0, 0},
    {"cable (int.)",              " ",                 kNauticalMile / 10,         0, 0},
    {"cable (UK)",                " ",                 608 * kFoot,                0, 0},
    {"cable (US)",                " ",                 720 * kFoot,                0, 0},
    {"calibre",                   "cal",               kInch / 100,                0, 0},
    {"centimeter",                "cm",                1,                          0, 0},
    {"chain (Gunter, Survey)",    "ch",                66 * kFoot,                 0, 0},
    {"chain (Ramsden, Engineer)", "ch",                100 * kFoot,                0, 0},
    {"cho (Japan)",               " ",                 360 * kShaku,               0, 0},
    {"cicero",                    " ",                 12 * 0.376065e-3 * kMeter,  0, 0},
    {"cubit",                     " ",                 18 * kInch,                 0, 0},
    {"decimeter",                 "dm",                kMeter / 10,                0, 0},
    {"dekameter",                 "dam",               kMeter * 10,                0, 0},
    {"ell (UK)",                  " ",                 45 * kInch,                 0, 0},
    {"em (pica)",                 " ",                 kInch / 6,                  0, 0},
    {"faden (German)",            " ",                 6 * kPrussianFoot,          0, 0},
    {"fathom",                    "fm",                6 * kFoot,                  0, 0},
    {"fermi",                     "fm",                kMeter * 1e-15,             0, 0},
    {"finger",                    " ",                 kInch * 7 / 8,              0, 0},
    {"finger (cloth)",            " ",                 4.5 * kInch,                0, 0},
    {"foot (Benoit)",             "ft (Benoit)",       0.9143992 / 3 * kMeter,     0, 0},
    {"foot (Clarke, Cape)",       "ft (Clarke, Cape)", 0.3047972654 * kMeter,      0, 0},
    {"foot",                      "ft",                kFoot,                      0, 0},
    {"foot (Indian)",             "ft (Indian)",       12 / 39.370142 * kMeter,    0, 0},
    {"foot (Sear)",               "ft (Sear)",         12 / 39.370147 * kMeter,    0, 0},
    {"foot (US Survey)",          "ft (US Survey)",    kMeter * 1200 / 3937,       0, 0},
    {"furlong",                   "fur",               660 * kFoot,                0, 0},
    {"fuß (German)",              " ",                 kPrussianFoot,              0, 0},
    {"geographical mile",         " ",                 6378137 * kMeter * 2 * def::kPi / 21600, 0, 0},
    {"hand",                      " ",                 4 * kInch,                  0, 0},
    {"hectometer",                "hm",                kMeter * 100,               0, 0},
    {"inch",                      "in",                kInch,                      0, 0},
    {"jo (Japan)",                " ",                 10 * kShaku,                0, 0},
    {"ken (Japan)",               " ",                 6 * kShaku,                 0, 0},
    {"kilometer",                 "km",                kMeter * 1000,              0, 0},
    {"klafter",                   " ",                 1.896484 * kMeter,          0, 0},
    {"league",                    "lea",               3 * kMile,                  0, 0},
    {"league (nautical)",         "lea (nautical)",    3 * kNauticalMile,          0, 0},
    {"light day",                 " ",                 kLightDay,                  0, 0},
    {"light hour",                " ",                 kLightSecond * 3600,        0, 0},
    {"light minute",              " ",                 kLightSecond * 60,          0, 0},
    {"light second",              " ",                 kLightSecond,               0, 0},
    {"light year",                "ly",                kLightYear,                 0, 0},
    {"line",                      "li",                kInch / 12,                 0, 0},
    {"link (Gunter, Surveyor)",   " ",                 0.66 * kFoot,               0, 0},
    {"link (Ramsden, Engineer)",  " ",                 kFoot,                      0, 0},
    {"marathon",                  " ",                 42195 * kMeter,             0, 0},
    {"megalithic yard",           " ",                 2.72 * kFoot,               0, 0},
    {"megameter",                 "Mm",                kMeter * 1e6,               0, 0},
    {"megaparsec",                "Mpc",               kParsec * 1e6,              0, 0},
    {"meile (German)",            " ",                 24000 * kPrussianFoot,      0, 0},
    {"meter",                     "m",                 kMeter,                     0, 0},
    {"mickey",                    " ",                 kInch / 200,                0, 0},
    {"microinch",                 "µin",               kInch * 1e-6,               0, 0},
    {"micrometer",                "µm",                kMeter * 1e-6,              0, 0},
    {"micron",                    "µ",                 kMeter * 1e-6,              0, 0},
    {"mil",                       " ",                 kInch / 1000,               0, 0},
    {"mile",                      "mi",                kMile,                      0, 0},
    {"mile (metric)",             "mi (metric)",       1500 * kMeter,              0, 0},
    {"millimeter",                "mm",                kMeter / 1000,              0, 0},
    {"millimicron",               "mµ",                kMeter * 1e-9,              0, 0},
    {"milliparsec",               "mpc",               kParsec / 1000,             0, 0},
    {"mkono (Africa)",            " ",                 18 * kInch,                 0, 0},
    {"mo (Japan)",                " ",                 kShaku / 10000,             0, 0},
    {"mondo point",               " ",                 kMeter / 1000,              0, 0},
    {"nail (cloth)",              " ",                 2.25 * kInch,               0, 0},
    {"nanometer",                 "nm",                kMeter * 1e-9,              0, 0},
    {"nautical mile",             "NM, nmi",           kNauticalMile,              0, 0},
    {"parsec",                    "pc",                kParsec,                    0, 0},
    {"pace",                      " ",                 2.5 * kFoot,                0, 0},
    {"palm",                      " ",                 3 * kInch,                  0, 0},
    {"perch",                     " ",                 16.5 * kFoot,               0, 0},
    {"pica (ATA)",                " ",                 12 * 0.013837 * kInch,      0, 0},
    {"pica (PostScript)",         " ",                 kInch / 6,                  0, 0},
    {"pica (Tex)",                " ",                 12 * kInch / 72.27,         0, 0},
    {"picometer",                 "pm",                kMeter * 1e-12,             0, 0},
    {"pied (Canada)",             " ",                 kMeter * 144 / 443.296,     0, 0},
    {"point (ATA)",               " ",                 0.013837 * kInch,           0, 0},
    {"point (Didot, Europe)",     " ",                 0.376065e-3 * kMeter,       0, 0},
    {"point (metric)",            " ",                 0.375e-3 * kMeter,          0, 0},
    {"point (PostScript)",        " ",                 kInch / 72,                 0, 0},
    {"point (Tex)",               " ",                 kInch / 72.27,              0, 0},
    {"Planck",                    " ",                 1.616255e-35 * kMeter,      0, 0},
    {"pole",                      " ",                 16.5 * kFoot,               0, 0},
    {"siegbahn",                  " ",                 kXUnit,                     0, 0},
    {"ounce",                     " ",                 kInch / 64,                 0, 0},
    {"span",                      " ",                 9 * kInch,                  0, 0},
    {"span (cloth)",              " ",                 9 * kInch,                  0, 0},
    {"spat",                      "S",                 1e12 * kMeter,              0, 0},
    {"twip",                      "twp",               kInch / 1440,               0, 0},
    {"x unit",                    "xu",                kXUnit,                     0, 0},
    {"yard",                      "yd",                3 * kFoot,                  0, 0},
};
}  // namespace distance

// Base joule. International Table calorie 4.1868 J and Btu 1055.05585262 J
// (the quad is 1e15 of it); thermochemical calorie 4.184 J and Btu
// 1054.350264488...; kilowatt hour 3.6 MJ; ton of TNT 4.184e9 J by
// definition; electronvolt exact since 2019. The EC therm is 105506000 J
// exactly (Directive 80/181/EEC), not 1e5 IT Btu; the US therm is 1e5 Btu
// (59 °F), fixed at 1.054804e8 J. The mean and the temperature-bound
// calories and Btu are measured, not defined: NIST SP 811 values, calorie
// (mean) 4.19002, (15 °C) 4.1858, (20 °C) 4.1819, Btu (39 °F) 1059.67, Btu
// (59 °F) 1054.804. The Btu (mean) is the mean calorie per gram and °C
// taken for a pound and a °F, as the IT and thermochemical Btu are, so the
// two mean units agree (NIST rounds it to 1055.87).
namespace energy {
constexpr double kCalIT = def::kCalIT;
constexpr double kCalMean = 4.19002;  // J, measured
constexpr double kBtuMean = kCalMean * def::kPound * 1e3 / 1.8;  // J, 1055.8672789...
constexpr double kKWh = 3600000;
constexpr double kBtuIT = def::kBtuIT;
constexpr Row kUnits[] = {
    {"British thermal unit (IT)",     "Btu (IT)",     kBtuIT,                  0, 0},
    {"British thermal unit (th)",     "Btu (th)",     def::kBtuTh,             0, 0},
    {"British thermal unit (mean)",   "Btu (mean)",   kBtuMean,                0, 0},
    {"British thermal unit (39 °F)",  "Btu (39 °F)",  1059.67,                 0, 0},
    {"British thermal unit (59 °F)",  "Btu (59 °F)",  1054.804,                0, 0},
    {"calorie (IT)",                  "cal (IT)",     kCalIT,                  0, 0},
    {"calorie (th)",                  "cal (th)",     def::kCalTh,             0, 0},
    {"calorie (mean)",                "cal (mean)",   kCalMean,                0, 0},
    {"calorie (15 °C)",               "cal (15 °C)",  4.1858,                  0, 0},
    {"calorie (20 °C)",               "cal (20 °C)",  4.1819,                  0, 0},
    {"electronvolt",                  "eV",           def::kElementaryCharge,  0, 0},
    {"erg",                           "erg",          1e-7,                    0, 0},
    {"foot poundal",                  " ",            def::kFoot * def::kPoundal, 0, 0},
    {"foot pound-force",              "ft·lbf",       def::kFootPoundForce,    0, 0},
    {"joule",                         "J",            1,                       0, 0},
    {"kilocalorie (IT)",              "kcal (IT)",    kCalIT * 1000,           0, 0},
    {"kilocalorie (th)",              "kcal (th)",    def::kCalTh * 1000,      0, 0},
    {"kilocalorie (mean)",            "kcal (mean)",  kCalMean * 1000,         0, 0},
    {"kilojoule",                     "kJ",           1000,                    0, 0},
    {"kilowatt hour",                 "kW·h",         kKWh,                    0, 0},
    {"megajoule",                     "MJ",           1e6,                     0, 0},
    {"quad",                          " ",            kBtuIT * 1e15,           0, 0},
    {"therm (EC)",                    " ",            105506000,               0, 0},
    {"therm (US)",                    " ",            1.054804e8,              0, 0},
    {"ton of TNT",                    "tTNT",         4.184e9,                 0, 0},
    {"watt hour",                     "W·h",          kKWh / 1000,             0, 0},
    {"watt second",                   "W·s",          1,                       0, 0},
};
}  // namespace energy

// Base kilojoule/kilogram. The IT Btu per pound is exactly 2.326 kJ/kg
// (the IT Btu is defined so); calories are IT calories, as in the molar
// table.
namespace enthalpy_mass {
constexpr Row kUnits[] = {
    {"British thermal units/pound", "Btu/lb",   2.326,              0, 0},
    {"calorie/gram",                "cal/g",    def::kCalIT,        0, 0},
    {"joule/kilogram",              "J/kg",     1e-3,               0, 0},
    {"kilocalorie/kilogram",        "kcal/kg",  def::kCalIT,        0, 0},
    {"kilojoule/kilogram",          "kJ/kg",    1,                  0, 0},
};
}  // namespace enthalpy_mass

// Base joule/mole. IT calories; Btu (IT)/pound mole is exactly 2.326 J/mol.
namespace enthalpy_molar {
constexpr double kCalPerMol = def::kCalIT;
constexpr Row kUnits[] = {
    {"British thermal units/pound mole", "Btu/lbmol", 2.326,                            0, 0},
    {"calorie/mole",                     "cal/mol",   kCalPerMol,                       0, 0},
    {"joule/mole",                       "J/mol",     1,                                0, 0},
    {"joule/kilomole",                   "J/kmol",    1e-3,                             0, 0},
    {"kilocalorie/kilomole",             "kcal/kmol", kCalPerMol,                       0, 0},
    {"kilocalorie/mole",                 "kcal/mol",  kCalPerMol * 1000,                0, 0},
    {"kilojoule/mole",                   "kJ/mol",    1000,                             0, 0},
};
}  // namespace enthalpy_molar

// Base megajoule/meter³. Btu (IT) against the foot³ and the US gallon,
// IT kilocalorie.
namespace enthalpy_volume {
constexpr double kKJPerM3 = 0.001;
constexpr Row kUnits[] = {
    {"British thermal units/foot³",  "Btu/ft³",  def::kBtuIT / def::kFoot3 * kKJPerM3,     0, 0},
    {"British thermal units/gallon", "Btu/gal",  def::kBtuIT / def::kGallonUS * kKJPerM3,  0, 0},
    {"kilocalorie/meter³",           "kcal/m³",  def::kCalIT * kKJPerM3,                   0, 0},
    {"kilojoule/meter³",             "kJ/m³",    kKJPerM3,                                 0, 0},
    {"megajoule/meter³",             "MJ/m³",    1,                                        0, 0},
};
}  // namespace enthalpy_volume

// Base centimeter³/hour (milliliter/hour). US gallon 231 in³ = 3.785411784 L
// and US fluid ounce 1/128 of it, UK gallon 4.54609 L and UK fluid ounce
// 1/160 of it, foot³ 28.316846592 L, yard³ 27 foot³: all exact.
namespace flow {
constexpr double kLiterPerMin = 60000;
constexpr double kLiterPerHour = kLiterPerMin / 60;
constexpr double kGalPerMin = def::kGallonUS * kLiterPerMin;
constexpr double kGalPerHour = kGalPerMin / 60;
constexpr double kGalUKPerHour = def::kGallonUK * 1000;
constexpr double kFt3PerHour = def::kFoot3 * 1000;
constexpr Row kUnits[] = {
    {"centimeter³/hour",    "cm³/h",       1,                        0, 0},
    {"centimeter³/minute",  "cm³/min",     60,                       0, 0},
    {"centimeter³/second",  "cm³/s",       3600,                     0, 0},
    {"foot³/hour",          "ft³/h",       kFt3PerHour,              0, 0},
    {"foot³/minute",        "ft³/min",     kFt3PerHour * 60,         0, 0},
    {"foot³/second",        "ft³/s",       kFt3PerHour * 3600,       0, 0},
    {"gallon/day(UK)",      "gal/d (UK)",  kGalUKPerHour / 24,       0, 0},
    {"gallon/hour (UK)",    "gal/h (UK)",  kGalUKPerHour,            0, 0},
    {"gallon/minute (UK)",  "gal/min (UK)", kGalUKPerHour * 60,      0, 0},
    {"gallon/second (UK)",  "gal/s (UK)",  kGalUKPerHour * 3600,     0, 0},
    {"gallon/day",          "gal/d",       kGalPerHour / 24,         0, 0},
    {"gallon/hour",         "gal/h",       kGalPerHour,              0, 0},
    {"gallon/minute",       "gal/min",     kGalPerMin,               0, 0},
    {"gallon/second",       "gal/s",       kGalPerHour * 3600,       0, 0},
    {"liter/day",           "L/d",         kLiterPerHour / 24,       0, 0},
    {"liter/hour",          "L/h",         kLiterPerHour,            0, 0},
    {"liter/minute",        "L/min",       kLiterPerMin,             0, 0},
    {"liter/second",        "L/s",         kLiterPerHour * 3600,     0, 0},
    {"megaliter/day",       "ML/d",        kLiterPerHour / 24 * 1e6, 0, 0},
    {"meter³/day",          "m³/d",        kLiterPerHour / 24 * 1e3, 0, 0},
    {"meter³/hour",         "m³/h",        kLiterPerHour * 1e3,      0, 0},
    {"meter³/minute",       "m³/min",      kLiterPerMin * 1e3,       0, 0},
    {"meter³/second",       "m³/s",        kLiterPerHour * 3600 * 1e3, 0, 0},
    {"million gallon/day",  "10^6 g/d",    kGalPerHour / 24 * 1e6,   0, 0},
    {"milliliter/hour",     "mL/h",        1,                        0, 0},
    {"milliliter/minute",   "mL/min",      60,                       0, 0},
    {"milliliter/second",   "mL/s",        3600,                     0, 0},
    {"ounce/hour (UK)",     "oz/h (UK)",   kGalUKPerHour / 160,      0, 0},
    {"ounce/minute (UK)",   "oz/min (UK)", kGalUKPerHour * 60 / 160, 0, 0},
    {"ounce/second (UK)",   "oz/s (UK)",   kGalUKPerHour * 3600 / 160, 0, 0},
    {"ounce/hour",          "oz/h",        kGalPerHour / 128,        0, 0},
    {"ounce/minute",        "oz/min",      kGalPerMin / 128,         0, 0},
    {"ounce/second",        "oz/s",        kGalPerHour * 3600 / 128, 0, 0},
    {"yard³/hour",          "yd³/h",       kFt3PerHour * 27,         0, 0},
    {"yard³/minute",        "yd³/min",     kFt3PerHour * 27 * 60,    0, 0},
    {"yard³/second",        "yd³/s",       kFt3PerHour * 27 * 3600,  0, 0},
};
}  // namespace flow

// Base dyne. The pound-force is 0.45359237 kg × 9.80665 m/s² (ounce-force
// 1/16, kip 1000, short ton-force 2000 of it); gram- and kilogram-force and
// the poundal are exact too.
namespace force {
constexpr double kNewton = 100000;
constexpr double kPoundForce = def::kPoundForce * kNewton;
constexpr Row kUnits[] = {
    {"dyne",                   "dyn",            1,                           0, 0},
    {"gram-force",             "gf",             def::kGn * 1e-3 * kNewton,   0, 0},
    {"joule/centimeter",       "J/cm",           kNewton * 100,               0, 0},
    {"joule/meter",            "J/m",            kNewton,                     0, 0},
    {"kilogram-force",         "kgf",            def::kGn * kNewton,          0, 0},
    {"kilonewton",             "kN",             kNewton * 1000,              0, 0},
    {"kip",                    "kip",            kPoundForce * 1000,          0, 0},
    {"millinewton",            "mN",             kNewton / 1000,              0, 0},
    {"newton",                 "N",              kNewton,                     0, 0},
    {"ounce-force",            "ozf",            kPoundForce / 16,            0, 0},
    {"pound-force",            "lbf",            kPoundForce,                 0, 0},
    {"poundal",                "pdl",            def::kPoundal * kNewton,     0, 0},
    {"ton-force (2000 lbf)",   "tf (2000 lbf)",  kPoundForce * 2000,          0, 0},
};
}  // namespace force

// Base kilometer/liter; inverse rows hold volume per distance, so a value x
// of one is factor / x km/L. Mile 1.609344 km, nautical mile 1.852 km, US
// gallon 3.785411784 L, UK gallon 4.54609 L.
namespace fuel {
constexpr double kMileKm = def::kMile / 1000;
constexpr double kNauticalMileKm = def::kNauticalMile / 1000;
constexpr Row kUnits[] = {
    {"gallon (UK)/100-mile",        "gal (UK)/100-mi",  100 * kMileKm / def::kGallonUK,  0, 1},
    {"gallon (US)/100-mile",        "gal (US)/100-mi",  100 * kMileKm / def::kGallonUS,  0, 1},
    {"gallon (UK)/100-kilometer",   "gal (UK)/100-km",  100 / def::kGallonUK,            0, 1},
    {"gallon (US)/100-kilometer",   "gal (US)/100-km",  100 / def::kGallonUS,            0, 1},
    {"kilometer/gallon (UK)",       "km/gal (UK)",      1 / def::kGallonUK,              0, 0},
    {"kilometer/gallon (US)",       "km/gal (US)",      1 / def::kGallonUS,              0, 0},
    {"kilometer/liter",             "km/L",             1,                               0, 0},
    {"liter/100-kilometer",         "L/100-km",         100,                             0, 1},
    {"liter/100-mile",              "L/100-mi",         100 * kMileKm,                   0, 1},
    {"meter/gallon (US)",           "m/gal (US)",       1e-3 / def::kGallonUS,           0, 0},
    {"meter/gallon (UK)",           "m/gal (UK)",       1e-3 / def::kGallonUK,           0, 0},
    {"meter/liter",                 "m/L",              0.001,                           0, 0},
    {"mile/gallon(US)",             "mi/gal (US)",      kMileKm / def::kGallonUS,        0, 0},
    {"mile/gallon(UK)",             "mi/gal (UK)",      kMileKm / def::kGallonUK,        0, 0},
    {"mile/liter",                  "mi/L",             kMileKm,                         0, 0},
    {"nautical mile/gallon (UK)",   "nmi/gal (UK)",     kNauticalMileKm / def::kGallonUK, 0, 0},
    {"nautical mile/gallon (US)",   "nmi/gal (US)",     kNauticalMileKm / def::kGallonUS, 0, 0},
    {"nautical mile/liter",         "nmi/L",            kNauticalMileKm,                 0, 0},
};
}  // namespace fuel

// Base watt/meter² (joule/second·meter²). IT and thermochemical Btu and
// calories, the foot² of 0.09290304 m², the centigrade heat unit (1.8 Btu),
// the foot pound-force and the horsepowers (550 ft·lbf/s and 75 kgf·m/s)
// are exact. The erg row is per
// meter², as its name says (its symbol reads mm²).
namespace heat_flux {
constexpr double kFt2 = def::kFoot * def::kFoot;
constexpr double kBtuHFt2 = def::kBtuIT / 3600 / kFt2;
constexpr double kIn2 = def::kInch * def::kInch;
constexpr double kCm2 = 1e-4;
constexpr Row kUnits[] = {
    {"Btu/second·foot² (int.)",            "Btu/s·ft² (int.)",     kBtuHFt2 * 3600,              0, 0},
    {"Btu/minute·foot² (int.)",            "Btu/min·ft² (int.)",   kBtuHFt2 * 60,                0, 0},
    {"Btu/hour·foot² (int.)",              "Btu/h·ft² (int.)",     kBtuHFt2,                     0, 0},
    {"Btu/second·inch² (th.)",             "Btu/s·in² (th.)",      def::kBtuTh / kIn2,           0, 0},
    {"Btu/second·foot² (th.)",             "Btu/s·ft² (th.)",      def::kBtuTh / kFt2,           0, 0},
    {"Btu/minute·foot² (th.)",             "Btu/min·ft² (th.)",    def::kBtuTh / 60 / kFt2,      0, 0},
    {"Btu/hour·foot² (th.)",               "Btu/h·ft² (th.)",      def::kBtuTh / 3600 / kFt2,    0, 0},
    {"chu/hour·foot²",                     "Chu/h·ft²",            kBtuHFt2 * 1.8,               0, 0},
    {"watt/meter²",                        "W/m²",                 1,                            0, 0},
    {"kilowatt/meter²",                    "kW/m²",                1000,                         0, 0},
    {"watt/centimeter²",                   "W/cm²",                1e4,                          0, 0},
    {"joule/second·meter²",                "J/s·m²",               1,                            0, 0},
    {"kilocalorie/hour·meter² (int.)",     "kcal/h·m² (int.)",     def::kCalIT * 1000 / 3600,    0, 0},
    {"kilocalorie/hour·foot² (int.)",      "kcal/h·ft² (int.)",    def::kCalIT * 1000 / 3600 / kFt2, 0, 0},
    {"calorie/second·centimeter² (int.)",  "cal/s·cm² (int.)",     def::kCalIT / kCm2,           0, 0},
    {"calorie/minute·centimeter² (int.)",  "cal/min·cm² (int.)",   def::kCalIT / 60 / kCm2,      0, 0},
    {"calorie/hour·centimeter² (int.)",    "cal/h·cm² (int.)",     def::kCalIT / 3600 / kCm2,    0, 0},
    {"calorie/second·centimeter² (th.)",   "cal/s·cm² (th.)",      def::kCalTh / kCm2,           0, 0},
    {"calorie/minute·centimeter² (th.)",   "cal/min·cm² (th.)",    def::kCalTh / 60 / kCm2,      0, 0},
    {"calorie/hour·centimeter² (th.)",     "cal/h·cm² (th.)",      def::kCalTh / 3600 / kCm2,    0, 0},
    {"dyne/hour·centimeter",               "dyn/h·cm",             1e-5 / 3600 / 1e-2,           0, 0},
    {"erg/hour·meter²",                    "erg/h·mm²",            1e-7 / 3600,                  0, 0},
    {"foot pound/minute·foot²",            "ft·lb/min·ft²",        def::kFootPoundForce / 60 / kFt2, 0, 0},
    {"horsepower/foot²",                   "hp/ft²",               def::kHorsepower / kFt2,      0, 0},
    {"horsepower/foot² (metric)",          "hp/ft² (metric)",      def::kMetricHorsepower / kFt2, 0, 0},
};
}  // namespace heat_flux

// Base watt/meter³ (joule/second·meter³). IT and thermochemical Btu per
// foot³ of 0.028316846592 m³, exact.
namespace heat_generation {
constexpr double kBtuHFt3 = def::kBtuIT / 3600 / (def::kFoot3 * 1e-3);
constexpr double kThBtuHFt3 = def::kBtuTh / 3600 / (def::kFoot3 * 1e-3);
constexpr Row kUnits[] = {
    {"Btu/hour·foot³ (int.)",    "Btu/h·ft³ (int.)",   kBtuHFt3,             0, 0},
    {"Btu/minute·foot³ (int.)",  "Btu/min·ft³ (int.)", kBtuHFt3 * 60,        0, 0},
    {"Btu/second·foot³ (int.)",  "Btu/s·ft³ (int.)",   kBtuHFt3 * 3600,      0, 0},
    {"Btu/hour·foot³ (th.)",     "Btu/h·ft³ (th.)",    kThBtuHFt3,           0, 0},
    {"Btu/minute·foot³ (th.)",   "Btu/min·ft³ (th.)",  kThBtuHFt3 * 60,      0, 0},
    {"Btu/second·foot³ (th.)",   "Btu/s·ft³ (th.)",    kThBtuHFt3 * 3600,    0, 0},
    {"joule/second·meter³",      "J/s·m³",             1,                    0, 0},
    {"kilowatt/meter³",          "kW/m³",              1000,                 0, 0},
    {"watt/meter³",              "W/m³",               1,                    0, 0},
    {"watt/centimeter³",         "W/cm³",              1e6,                  0, 0},
    {"watt/millimeter³",         "W/mm³",              1e9,                  0, 0},
};
}  // namespace heat_generation

// Base centimeter·candle (phot, lumen/centimeter²). The foot² is
// 929.0304 cm², the flame 4 lumen/foot², the nox a millilux.
namespace illumination {
constexpr double kLux = 0.0001;
constexpr double kLmPerFt2 = 1 / 929.0304;
constexpr Row kUnits[] = {
    {"centimeter·candle",   "cm·c",    1,               0, 0},
    {"flame",               " ",       4 * kLmPerFt2,   0, 0},
    {"lumen/centimeter²",   "lm/cm²",  1,               0, 0},
    {"lumen/foot²",         "lm/ft²",  kLmPerFt2,       0, 0},
    {"lumen/meter²",        "lm/m²",   kLux,            0, 0},
    {"lux",                 "lx",      kLux,            0, 0},
    {"meter candle",        "m·c",     kLux,            0, 0},
    {"nox",                 " ",       kLux / 1000,     0, 0},
    {"phot",                "ph",      1,               0, 0},
};
}  // namespace illumination

// Base abhenry (nanohenry). SI prefixes of the henry (1e9 abhenry); the stathenry
// is c² abhenry with c in cm/s.
namespace inductance {
constexpr double kHenry = 1000000000;
constexpr double kStatHenry = def::kC * def::kC * 1e4;
constexpr Row kUnits[] = {
    {"abhenry",              "abH", 1,               0, 0},
    {"attohenry",            "aH",  kHenry * 1e-18,  0, 0},
    {"centihenry",           "cH",  kHenry * 1e-2,   0, 0},
    {"decihenry",            "dH",  kHenry * 1e-1,   0, 0},
    {"dekahenry",            "daH", kHenry * 10,     0, 0},
    {"EMU of inductance",    " ",   1,               0, 0},
    {"ESU of inductance",    " ",   kStatHenry,      0, 0},
    {"exahenry",             "EH",  kHenry * 1e18,   0, 0},
    {"femtohenry",           "fH",  kHenry * 1e-15,  0, 0},
    {"gigahenry",            "GH",  kHenry * 1e9,    0, 0},
    {"hectohenry",           "hH",  kHenry * 100,    0, 0},
    {"henry",                "H",   kHenry,          0, 0},
    {"kilohenry",            "kH",  kHenry * 1e3,    0, 0},
    {"megahenry",            "MH",  kHenry * 1e6,    0, 0},
    {"microhenry",           "µH",  kHenry * 1e-6,   0, 0},
    {"millihenry",           "mH",  kHenry * 1e-3,   0, 0},
    {"nanohenry",            "nH",  1,               0, 0},
    {"petahenry",            "PH",  kHenry * 1e15,   0, 0},
    {"picohenry",            "pH",  kHenry * 1e-12,  0, 0},
    {"stathenry",            "stH", kStatHenry,      0, 0},
    {"terahenry",            "TH",  kHenry * 1e12,   0, 0},
};
}  // namespace inductance

// Base weber. The line, kiloline and megaline follow the maxwell (1e-8 Wb);
// the unit pole carries 4 pi maxwell; the flux quantum is h/2e (exact since
// 2019).
namespace magnetic_flux {
constexpr double kMaxwell = 1e-08;
constexpr Row kUnits[] = {
    {"weber",                   "Wb",   1,                                        0, 0},
    {"milliweber",              "mWb",  1e-3,                                     0, 0},
    {"microweber",              "µWb",  1e-6,                                     0, 0},
    {"volt·second",             "V·s",  1,                                        0, 0},
    {"unit pole",               " ",    4 * def::kPi * kMaxwell,                  0, 0},
    {"megaline",                " ",    kMaxwell * 1e6,                           0, 0},
    {"kiloline",                " ",    kMaxwell * 1e3,                           0, 0},
    {"line",                    " ",    kMaxwell,                                 0, 0},
    {"maxwell",                 "Mx",   kMaxwell,                                 0, 0},
    {"tesla·meter²",            "T·m²", 1,                                        0, 0},
    {"tesla·centimeter²",       "T·cm²", 1e-4,                                    0, 0},
    {"gauss·meter²",            "G·m²", 1e-4,                                     0, 0},
    {"gauss·centimeter²",       "G·cm²", kMaxwell,                                0, 0},
    {"magnetic flux quantum",   " ",    def::kPlanck / (2 * def::kElementaryCharge), 0, 0},
};
}  // namespace magnetic_flux

// Base gram. The avoirdupois and troy rows follow the international pound
// of 453.59237 g (16 ounce, 7000 grain, 14 pound to the stone, short ton
// 2000 and long ton 2240 pound, troy ounce 480 grain, troy pound 5760 grain,
// pennyweight 24 grain); the metric carat is 200 mg.
namespace mass {
constexpr double kKilogram = 1000;
constexpr double kPound = 453.59237;
constexpr double kGrain = kPound / 7000;
constexpr Row kUnits[] = {
    {"carat",        "kt",      0.2,               0, 0},
    {"grain",        "gr",      kGrain,            0, 0},
    {"gram",         "g",       1,                 0, 0},
    {"kilogram",     "kg",      kKilogram,         0, 0},
    {"microgram",    "µg",      1e-6,              0, 0},
    {"milligram",    "mg",      1e-3,              0, 0},
    {"ounce",        "oz",      kPound / 16,       0, 0},
    {"ounce(troy)",  "oz (tr)", 480 * kGrain,      0, 0},
    {"pennyweight",  "dwt",     24 * kGrain,       0, 0},
    {"pound",        "lb",      kPound,            0, 0},
    {"pound(troy)",  "lb (tr)", 5760 * kGrain,     0, 0},
    {"stone",        "st",      14 * kPound,       0, 0},
    {"ton",          " ",       2000 * kPound,     0, 0},
    {"ton(long)",    " ",       2240 * kPound,     0, 0},
    {"ton(metric)",  "t",       kKilogram * 1000,  0, 0},
};
}  // namespace mass

// Number bases: converted by ConvertNumberBase, which reads the base out of
// the name; the factors are never used.
namespace numbers {
constexpr Row kUnits[] = {
    {"base-02 (binary)",      " ", 0, 0, 0},
    {"base-03",               " ", 0, 0, 0},
    {"base-04",               " ", 0, 0, 0},
    {"base-05",               " ", 0, 0, 0},
    {"base-06",               " ", 0, 0, 0},
    {"base-07",               " ", 0, 0, 0},
    {"base-08 (octal)",       " ", 0, 0, 0},
    {"base-09",               " ", 0, 0, 0},
    {"base-10 (decimal)",     " ", 0, 0, 0},
    {"base-11",               " ", 0, 0, 0},
    {"base-12",               " ", 0, 0, 0},
    {"base-13",               " ", 0, 0, 0},
    {"base-14",               " ", 0, 0, 0},
    {"base-15",               " ", 0, 0, 0},
    {"base-16 (hexadecimal)", " ", 0, 0, 0},
    {"base-17",               " ", 0, 0, 0},
    {"base-18",               " ", 0, 0, 0},
    {"base-19",               " ", 0, 0, 0},
    {"base-20",               " ", 0, 0, 0},
    {"base-21",               " ", 0, 0, 0},
    {"base-22",               " ", 0, 0, 0},
    {"base-23",               " ", 0, 0, 0},
    {"base-24",               " ", 0, 0, 0},
    {"base-25",               " ", 0, 0, 0},
    {"base-26",               " ", 0, 0, 0},
    {"base-27",               " ", 0, 0, 0},
    {"base-28",               " ", 0, 0, 0},
    {"base-29",               " ", 0, 0, 0},
    {"base-30",               " ", 0, 0, 0},
    {"base-31",               " ", 0, 0, 0},
    {"base-32",               " ", 0, 0, 0},
    {"base-33",               " ", 0, 0, 0},
    {"base-34",               " ", 0, 0, 0},
    {"base-35",               " ", 0, 0, 0},
    {"base-36",               " ", 0, 0, 0},
};
}  // namespace numbers

// Base kilogram/(pascal·second·meter²). A perm is a grain per hour, foot²
// and inch of mercury, so its value depends on the mercury's temperature.
// Derived as GNU units' definitions derive them (perm_0C, perm_23C): one
// grain per hour, foot² and inch of mercury, the inch of mercury being
// 0.0254 m of mercury of 13.5951 g/cm³ (0 °C, the conventional density of
// the millimeter of mercury) or 13.5386 g/cm³ (23 °C) under standard
// gravity: 5.7213495e-11 and 5.7452261e-11 (NIST SP 811 prints the
// roundings 5.72135e-11 and 5.74525e-11). A perm inch is a perm times one
// inch of thickness.
namespace permeability {
constexpr double kGrainPerHourFt2 = def::kGrain / (3600 * def::kFoot * def::kFoot);
constexpr double kInHg0 = def::kInch * 13595.1 * def::kGn;   // Pa
constexpr double kInHg23 = def::kInch * 13538.6 * def::kGn;  // Pa
constexpr double kPerm0 = kGrainPerHourFt2 / kInHg0;
constexpr double kPerm23 = kGrainPerHourFt2 / kInHg23;
constexpr Row kUnits[] = {
    {"kilogram/(pascal-second-meter²)", "kg/Pa-s-m²", 1,                     0, 0},
    {"permeability (0 °C)",             " ",          kPerm0,                0, 0},
    {"permeability (23 °C)",            " ",          kPerm23,               0, 0},
    {"permeability inches (0 °C)",      " ",          kPerm0 * def::kInch,   0, 0},
    {"permeability inches (23 °C)",     " ",          kPerm23 * def::kInch,  0, 0},
};
}  // namespace permeability

// Base Btu/hour (int.): the watt is 3600/1055.05585262 of it. Everything
// defined in joules (watt prefixes, joule rates, calories) follows the
// watt; the horsepower is 550 ft·lbf/s = 745.69987158227022 W and the foot
// pound-force rows follow it; Btu rates, MBH and MBtu/hour (thousands of
// Btu/h, the trade's M) and the ton of refrigeration (12000 Btu/h) are
// multiples of the base; the thermochemical Btu is the exact ratio
// 1054.350264488.../1055.05585262. Electric hp 746 W and metric hp (and
// pferdestärke, 75 kgf·m/s) 735.49875 W by definition; boiler hp 9809.5 W,
// UK hp 745.70 W and water hp 746.043 W are NIST SP 811 values.
namespace power {
constexpr double kWatt = 3600 / def::kBtuIT;
constexpr double kHorsepower = def::kHorsepower * kWatt;
constexpr double kBtuTh = def::kBtuTh / def::kBtuIT;
constexpr double kFtLbfPerS = kHorsepower / 550;
constexpr Row kUnits[] = {
    {"attojoule/second",           "aJ/s",              kWatt * 1e-18,              0, 0},
    {"attowatt",                   "aW",                kWatt * 1e-18,              0, 0},
    {"Btu/hour (int.)",            "Btu/h (int.)",      1,                          0, 0},
    {"Btu/hour (th.)",             "Btu/h (th.)",       kBtuTh,                     0, 0},
    {"Btu/minute (int.)",          "Btu/min (int.)",    60,                         0, 0},
    {"Btu/minute (th.)",           "Btu/min (th.)",     kBtuTh * 60,                0, 0},
    {"Btu/second (int.)",          "Btu/s (int.)",      3600,                       0, 0},
    {"Btu/second (th.)",           "Btu/s (th.)",       kBtuTh * 3600,              0, 0},
    {"calorie/hour (int.)",        "cal/h (int.)",      kWatt * def::kCalIT / 3600, 0, 0},
    {"calorie/hour (th.)",         "cal/h (th.)",       kWatt * def::kCalTh / 3600, 0, 0},
    {"calorie/minute (int.)",      "cal/min (int.)",    kWatt * def::kCalIT / 60,   0, 0},
    {"calorie/minute (th.)",       "cal/min (th.)",     kWatt * def::kCalTh / 60,   0, 0},
    {"calorie/second (int.)",      "cal/s (int.)",      kWatt * def::kCalIT,        0, 0},
    {"calorie/second (th.)",       "cal/s (th.)",       kWatt * def::kCalTh,        0, 0},
    {"centijoule/second",          "cJ/s",              kWatt * 1e-2,               0, 0},
    {"centiwatt",                  "cW",                kWatt * 1e-2,               0, 0},
    {"decijoule/second",           "dJ/s",              kWatt * 1e-1,               0, 0},
    {"deciwatt",                   "dW",                kWatt * 1e-1,               0, 0},
    {"dekajoule/second",           "daJ/s",             kWatt * 10,                 0, 0},
    {"dekawatt",                   "daW",               kWatt * 10,                 0, 0},
    {"erg/second",                 "erg/s",             kWatt * 1e-7,               0, 0},
    {"exajoule/second",            "EJ/s",              kWatt * 1e18,               0, 0},
    {"exawatt",                    "EW",                kWatt * 1e18,               0, 0},
    {"femtojoule/second",          "fJ/s",              kWatt * 1e-15,              0, 0},
    {"femtowatt",                  "fW",                kWatt * 1e-15,              0, 0},
    {"gigajoule/second",           "GJ/s",              kWatt * 1e9,                0, 0},
    {"gigawatt",                   "GW",                kWatt * 1e9,                0, 0},
    {"hectojoule/second",          "hJ/s",              kWatt * 100,                0, 0},
    {"hectowatt",                  "hW",                kWatt * 100,                0, 0},
    {"horsepower",                 "hp",                kHorsepower,                0, 0},
    {"horsepower (boiler)",        "hp (boiler)",       kWatt * 9809.5,                      0, 0},
    {"horsepower (electric)",      "hp (electric)",     kWatt * 746,                0, 0},
    {"horsepower (metric)",        "hp (metric)",       kWatt * def::kMetricHorsepower, 0, 0},
    {"horsepower (UK)",            "hp (UK)",           kWatt * 745.70,             0, 0},
    {"horsepower (water)",         "hp (water)",        kWatt * 746.043,            0, 0},
    {"joule/hour",                 "J/h",               kWatt / 3600,               0, 0},
    {"joule/minute",               "J/min",             kWatt / 60,                 0, 0},
    {"joule/second",               "J/s",               kWatt,                      0, 0},
    {"kilocalorie/hour (int.)",    "kcal/h (int.)",     kWatt * def::kCalIT * 1000 / 3600, 0, 0},
    {"kilocalorie/hour (th.)",     "kcal/h (th.)",      kWatt * def::kCalTh * 1000 / 3600, 0, 0},
    {"kilocalorie/minute (int.)",  "kcal/min (int.)",   kWatt * def::kCalIT * 1000 / 60,   0, 0},
    {"kilocalorie/minute (th.)",   "kcal/min (th.)",    kWatt * def::kCalTh * 1000 / 60,   0, 0},
    {"kilocalorie/second (int.)",  "kcal/s (int.)",     kWatt * def::kCalIT * 1000, 0, 0},
    {"kilocalorie/second (th.)",   "kcal/s (th.)",      kWatt * def::kCalTh * 1000, 0, 0},
    {"kilojoule/hour",             "kJ/h",              kWatt * 1000 / 3600,        0, 0},
    {"kilojoule/minute",           "kJ/min",            kWatt * 1000 / 60,          0, 0},
    {"kilojoule/second",           "kJ/s",              kWatt * 1000,               0, 0},
    {"kilowatt",                   "kW",                kWatt * 1000,               0, 0},
    {"MBH",                        " ",                 1000,                       0, 0},
    {"MBtu/hour",                  "MBtu/h",            1000,                       0, 0},
    {"megajoule/second",           "MJ/s",              kWatt * 1e6,                0, 0},
    {"megawatt",                   "MW",                kWatt * 1e6,                0, 0},
    {"microjoule/second",          "µJ/s",              kWatt * 1e-6,               0, 0},
    {"microwatt",                  "µW",                kWatt * 1e-6,               0, 0},
    {"millijoule/second",          "mJ/s",              kWatt * 1e-3,               0, 0},
    {"milliwatt",                  "mW",                kWatt * 1e-3,               0, 0},
    {"nanojoule/second",           "nJ/s",              kWatt * 1e-9,               0, 0},
    {"nanowatt",                   "nW",                kWatt * 1e-9,               0, 0},
    {"petajoule/second",           "PJ/s",              kWatt * 1e15,               0, 0},
    {"petawatt",                   "PW",                kWatt * 1e15,               0, 0},
    {"pferdesta\u0308rke",         "ps",                kWatt * def::kMetricHorsepower, 0, 0},
    {"picojoule/second",           "pJ/s",              kWatt * 1e-12,              0, 0},
    {"picowatt",                   "pW",                kWatt * 1e-12,              0, 0},
    {"foot pound-force/hour",      "ft·lbf/h",          kFtLbfPerS / 3600,          0, 0},
    {"foot pound-force/minute",    "ft·lbf/min",        kFtLbfPerS / 60,            0, 0},
    {"foot pound-force/second",    "ft·lbf/s",          kFtLbfPerS,                 0, 0},
    {"terajoule/second",           "TJ/s",              kWatt * 1e12,               0, 0},
    {"terawatt",                   "TW",                kWatt * 1e12,               0, 0},
    {"ton (refrigeration)",        " ",                 12000,                      0, 0},
    {"watt",                       "W",                 kWatt,                      0, 0},
};
}  // namespace power

// Base standard atmosphere, 101325 Pa. Bar 1e5 Pa; kilogram-force rows g_n
// pascal per kg/m²; psi 0.45359237 kg × 9.80665 m/s² / 0.0254² m² (1/144
// of it for the foot², 2000 times for the short ton-force); the torr is
// 1/760 atmosphere exactly. The millimeter of mercury is the conventional
// 133.322387415 Pa (mercury of 13.5951 g/cm³ under g_n, NIST SP 811), so
// 760 mmHg is not quite one atmosphere; centimeter and inch (25.4 mm) of
// mercury follow it.
namespace pressure {
constexpr double kPascal = 1 / def::kAtmosphere;
constexpr double kBar = 1e5 / def::kAtmosphere;
constexpr double kPsi = def::kPsi / def::kAtmosphere;
constexpr double kMmHg = def::kMmHg / def::kAtmosphere;
constexpr Row kUnits[] = {
    {"atmosphere",               "atm",     1,                     0, 0},
    {"bar",                      " ",       kBar,                  0, 0},
    {"centimeter of mercury",    "cmHg",    kMmHg * 10,            0, 0},
    {"dyne/centimeter²",         "dyn/cm²", kPascal / 10,          0, 0},
    {"hectopascal",              "hPa",     kPascal * 100,         0, 0},
    {"inch of Mercury",          "inHg",    kMmHg * 25.4,          0, 0},
    {"kilogram/centimeter²",     "kg/cm²",  kPascal * def::kGn * 1e4, 0, 0},
    {"kilogram/meter²",          "kg/m²",   kPascal * def::kGn,    0, 0},
    {"kilopascal",               "kPa",     kPascal * 1e3,         0, 0},
    {"megapascal",               "MPa",     kPascal * 1e6,         0, 0},
    {"microbar",                 "µbar",    kBar * 1e-6,           0, 0},
    {"millibar",                 "mbar",    kBar * 1e-3,           0, 0},
    {"millimeter of mercury",    "mmHg",    kMmHg,                 0, 0},
    {"newton/meter²",            "N/m²",    kPascal,               0, 0},
    {"newton/mm²",               "N/mm²",   kPascal * 1e6,         0, 0},
    {"pascal",                   "Pa",      kPascal,               0, 0},
    {"pound-force/foot²",        "lbf/ft²", kPsi / 144,            0, 0},
    {"pound-force/inch²",        "lbf/in²", kPsi,                  0, 0},
    {"psi",                      "psi",     kPsi,                  0, 0},
    {"ton-force/foot²",          "tf/ft²",  kPsi * 2000 / 144,     0, 0},
    {"ton-force/inch²",          "tf/in²",  kPsi * 2000,           0, 0},
    {"torr",                     "torr",    1.0 / 760,             0, 0},
};
}  // namespace pressure

// Base attogray/second. SI prefixes of the gray/second; the rad is
// a centigray.
namespace radiation {
constexpr double kGray = 1e+18;
constexpr Row kUnits[] = {
    {"attogray/second",        "aGy/s",  1,              0, 0},
    {"centigray/second",       "cGy/s",  kGray * 1e-2,   0, 0},
    {"decigray/second",        "dGy/s",  kGray * 1e-1,   0, 0},
    {"dekagray/second",        "daGy/s", kGray * 10,     0, 0},
    {"exagray/second",         "EGy/s",  kGray * 1e18,   0, 0},
    {"femtogray/second",       "fGy/s",  kGray * 1e-15,  0, 0},
    {"gigagray/second",        "GGy/s",  kGray * 1e9,    0, 0},
    {"gray/second",            "Gy/s",   kGray,          0, 0},
    {"hectogray/second",       "hGy/s",  kGray * 100,    0, 0},
    {"joule/kilogram/second",  "J/kg/s", kGray,          0, 0},
    {"kilogray/second",        "kGy/s",  kGray * 1e3,    0, 0},
    {"megagray/second",        "MGy/s",  kGray * 1e6,    0, 0},
    {"microgray/second",       "µGy/s",  kGray * 1e-6,   0, 0},
    {"milligray/second",       "mGy/s",  kGray * 1e-3,   0, 0},
    {"nanogray/second",        "nGy/s",  kGray * 1e-9,   0, 0},
    {"petagray/second",        "PGy/s",  kGray * 1e15,   0, 0},
    {"picogray/second",        "pGy/s",  kGray * 1e-12,  0, 0},
    {"rad/second",             "rd/s",   kGray * 1e-2,   0, 0},
    {"teragray/second",        "TGy/s",  kGray * 1e12,   0, 0},
};
}  // namespace radiation

// Base coulomb/kilogram. Only the roentgen (2.58e-4 C/kg by definition) is an
// exposure. The dose units listed beside it are equated to exposure by the
// customary rule of thumb for soft tissue: one rep, parker, tissue roentgen
// or rem per roentgen, 100 rem to the sievert. The millicurie of intensity
// hour is taken as 8.4 roentgen (a filtered radium source at 1 cm). All of
// these are approximations by nature.
namespace radiation_exposure {
constexpr double kRoentgen = 0.000258;
constexpr Row kUnits[] = {
    {"coulomb/kilogram",               "C/kg",   1,                  0, 0},
    {"microcoulomb/kilogram",          "µC/kg",  1e-6,               0, 0},
    {"millicoulomb/kilogram",          "mC/kg",  1e-3,               0, 0},
    {"millicurie of intensity hour",   " ",      8.4 * kRoentgen,    0, 0},
    {"millirem",                       "mrem",   kRoentgen / 1000,   0, 0},
    {"parker",                         " ",      kRoentgen,          0, 0},
    {"rem",                            " ",      kRoentgen,          0, 0},
    {"rep",                            " ",      kRoentgen,          0, 0},
    {"roentgen",                       "R",      kRoentgen,          0, 0},
    {"sievert",                        "Sv",     kRoentgen * 100,    0, 0},
    {"tissue roentgen",                " ",      kRoentgen,          0, 0},
};
}  // namespace radiation_exposure

// Base unity. Powers of ten.
namespace si_prefix {
constexpr Row kUnits[] = {
    {"peta",  "P",  1e+15,         0, 0},
    {"tera",  "T",  1000000000000, 0, 0},
    {"giga",  "G",  1000000000,    0, 0},
    {"mega",  "M",  1000000,       0, 0},
    {"kilo",  "k",  1000,          0, 0},
    {"hecto", "h",  100,           0, 0},
    {"deca",  "da", 10,            0, 0},
    {"unity", " ",  1,             0, 0},
    {"deci",  "d",  0.1,           0, 0},
    {"centi", "c",  0.01,          0, 0},
    {"milli", "m",  0.001,         0, 0},
    {"micro", "µ",  1e-06,         0, 0},
    {"nano",  "n",  1e-09,         0, 0},
    {"pico",  "p",  1e-12,         0, 0},
    {"femto", "f",  1e-15,         0, 0},
    {"yotta", "Y",  1e+24,         0, 0},
    {"zetta", "Z",  1e+21,         0, 0},
    {"exa",   "E",  1e+18,         0, 0},
};
}  // namespace si_prefix

// Base dyne/centimeter (erg/centimeter², gram/second²). SI rows follow the
// newton/meter (1000 dyn/cm); pound-force and poundal rows are exact.
namespace surface_tension {
constexpr double kNewtonPerM = 1000;
constexpr Row kUnits[] = {
    {"dyne/centimeter",       "dyn/cm",  1,                                              0, 0},
    {"erg/centimeter²",       "erg/cm²", 1,                                              0, 0},
    {"erg/millimeter²",       "erg/mm²", 100,                                            0, 0},
    {"gram-force/centimeter", "gf/cm",   def::kGn * 1e-3 / 1e-2 * kNewtonPerM,           0, 0},
    {"gram/second²",          "g/s²",    1,                                              0, 0},
    {"joule/meter²",          "J/m²",    kNewtonPerM,                                    0, 0},
    {"kilogram/second²",      "kg/s²",   kNewtonPerM,                                    0, 0},
    {"pound-force/foot",      "lbf/ft",  def::kPoundForce / def::kFoot * kNewtonPerM,    0, 0},
    {"pound-force/inch",      "lbf/in",  def::kPoundForce / def::kInch * kNewtonPerM,    0, 0},
    {"poundal/inch",          "pdl/in",  def::kPoundal / def::kInch * kNewtonPerM,       0, 0},
    {"newton/meter",          "N/m",     kNewtonPerM,                                    0, 0},
};
}  // namespace surface_tension

// Base degree Celsius; the only offsets (x units are x × factor + offset
// °C). A Fahrenheit or Rankine degree is 5/9 kelvin, a Reaumur degree 5/4;
// 0 °C is 273.15 K, 32 °F and 491.67 °R (459.67 °R is 0 °F). The Fahrenheit
// offset is -32 × fl(5/9), the very product 32 °F makes, so the freezing
// point cancels exactly; the other near-zero results are snapped by the
// conversion.
namespace temperature {
constexpr double kFahrenheitDegree = 5.0 / 9;
constexpr double kCelsiusZero = 273.15;  // K
constexpr Row kUnits[] = {
    {"degree Celsius",    "°C", 1,                 0,                        0},
    {"degree Fahrenheit", "°F", kFahrenheitDegree, -32 * kFahrenheitDegree,  0},
    {"Kelvin",            "K",  1,                 -kCelsiusZero,            0},
    {"degree Rankine",    "°R", kFahrenheitDegree, -kCelsiusZero,            0},
    {"degree Reaumur",    "°r", 1.25,              0,                        0},
};
}  // namespace temperature

// Base kelvin. Differences of temperature, not temperatures: pure factors
// without the offsets above, so a change of 1 °C reads as 1.8 °F and not
// 33.8 °F. A Fahrenheit or Rankine degree is 5/9 kelvin, a Réaumur degree
// 5/4. Every name says "(difference)" and every abbreviation starts with Δ,
// so neither the lists nor the status text can pass for a temperature.
namespace temperature_difference {
constexpr Row kUnits[] = {
    {"kelvin (difference)",            "ΔK",   1,                             0, 0},
    {"degree Celsius (difference)",    "Δ°C",  1,                             0, 0},
    {"degree Fahrenheit (difference)", "Δ°F",  temperature::kFahrenheitDegree, 0, 0},
    {"degree Rankine (difference)",    "Δ°R",  temperature::kFahrenheitDegree, 0, 0},
    {"degree Réaumur (difference)",    "Δ°Ré", 1.25,                          0, 0},
};
}  // namespace temperature_difference

// Base U-value (metric); the R-values are its inverses. One Btu (IT) per
// hour, foot² and degree Fahrenheit (5/9 K) in W/(m²·K).
namespace thermal_conductance {
constexpr double kImperial = def::kBtuIT / 3600 / (def::kFoot * def::kFoot) * 1.8;
constexpr Row kUnits[] = {
    {"R-value (imperial)", "h·ft²·°F/Btu",   kImperial, 0, 1},
    {"R-value (metric)",   "m²·K/W",         1,         0, 1},
    {"U-value (imperial)", "Btu/(h·ft²·°F)", kImperial, 0, 0},
    {"U-value (metric)",   "W/(m²·K)",       1,         0, 0},
};
}  // namespace thermal_conductance

// Base second. Calendar rows are counted in days of 86400 s: decade,
// century, lustrum and millennium in the plain year of 365 days, the
// Gregorian rows in the Gregorian year of 365.2425 days, Julian rows in
// 365.25 days. Cycles in days: Callippic
// 27759, Hipparchic 111035, Metonic (enneadecaeteris) 6940, octaeteris
// 2922, Sothic 1461 years of 365 days. Mean sidereal day 86400 s /
// 1.002737909350795 (the IERS ratio of universal to sidereal time,
// 86164.0905308 s), sidereal year 365.256363004 d (IERS), tropical year
// 365.24219 d (J2000).
// Helek 1/1080 hour, moment 90 s, jiffy 0.01 s (alternate 1/60 s), shake
// 1e-8 s, sigma 1 µs, svedberg 1e-13 s. Atomic unit of time and Planck time
// CODATA 2022.
namespace time {
constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kDay = 86400;
constexpr double kYear = 31536000;
constexpr double kGregorianYear = 365.2425 * kDay;
constexpr double kJulianYear = 365.25 * kDay;
constexpr double kSiderealDay = kDay / 1.002737909350795;
constexpr Row kUnits[] = {
    {"atomic unit of time",    "au",            2.4188843265864e-17,      0, 0},
    {"attosecond",             "as",            1e-18,                    0, 0},
    {"Callippic cycle",        " ",             27759 * kDay,             0, 0},
    {"century",                " ",             100 * kYear,              0, 0},
    {"century (Julian)",       " ",             100 * kJulianYear,        0, 0},
    {"day",                    "d",             kDay,                     0, 0},
    {"day (sidereal)",         "d (sidereal)",  kSiderealDay,             0, 0},
    {"decade",                 " ",             10 * kYear,               0, 0},
    {"enneadecaeteris",        " ",             6940 * kDay,              0, 0},
    {"femtosecond",            "fs",            1e-15,                    0, 0},
    {"fortnight",              " ",             14 * kDay,                0, 0},
    {"helek",                  " ",             kHour / 1080,             0, 0},
    {"Hipparchic cycle",       " ",             111035 * kDay,            0, 0},
    {"hour",                   "h",             kHour,                    0, 0},
    {"hour (sidereal)",        "h (sidereal)",  kSiderealDay / 24,        0, 0},
    {"jiffy",                  " ",             0.01,                     0, 0},
    {"jiffy (alternate)",      " ",             1.0 / 60,                 0, 0},
    {"lustre",                 " ",             5 * kYear,                0, 0},
    {"lustrum",                " ",             5 * kYear,                0, 0},
    {"Metonic cycle",          " ",             6940 * kDay,              0, 0},
    {"microsecond",            "µs",            1e-6,                     0, 0},
    {"millennium",             " ",             1000 * kYear,             0, 0},
    {"millennium (Gregorian)", " ",             1000 * kGregorianYear,    0, 0},
    {"millennium (Julian)",    " ",             1000 * kJulianYear,       0, 0},
    {"millisecond",            "ms",            1e-3,                     0, 0},
    {"minute",                 "min",           kMinute,                  0, 0},
    {"minute (sidereal)",      "min (sidereal)", kSiderealDay / 1440,     0, 0},
    {"month (30 days)",        " ",             30 * kDay,                0, 0},
    {"month (hollow)",         " ",             29 * kDay,                0, 0},
    {"moment",                 " ",             1.5 * kMinute,            0, 0},
    {"nanosecond",             "ns",            1e-9,                     0, 0},
    {"octaeteris",             " ",             2922 * kDay,              0, 0},
    {"picosecond",             "ps",            1e-12,                    0, 0},
    {"Planck time",            " ",             5.391247e-44,             0, 0},
    {"second",                 "s",             1,                        0, 0},
    {"second (sidereal)",      "s (sidereal)",  kSiderealDay / 86400,     0, 0},
    {"shake",                  " ",             1e-8,                     0, 0},
    {"sigma",                  " ",             1e-6,                     0, 0},
    {"Sothic cycle",           " ",             1461 * 365 * kDay,        0, 0},
    {"svedberg",               "S",             1e-13,                    0, 0},
    {"week",                   "wk",            7 * kDay,                 0, 0},
    {"year",                   " ",             kYear,                    0, 0},
    {"year (365 days)",        " ",             kYear,                    0, 0},
    {"year (Gregorian)",       " ",             kGregorianYear,           0, 0},
    {"year (Julian)",          " ",             kJulianYear,              0, 0},
    {"year (leap)",            " ",             366 * kDay,               0, 0},
    {"year (sidereal)",        " ",             365.256363004 * kDay,     0, 0},
    {"year (tropical)",        " ",             365.24219 * kDay,         0, 0},
};
}  // namespace time

// Base newton meter. The pound-force foot is 0.45359237 kg × 9.80665 m/s²
// × 0.3048 m, the inch and ounce rows follow it (12 inch to the foot, 16
// ounce to the pound); gram- and kilogram-force (kilopond) rows are exact.
namespace torque {
constexpr double kLbfFt = def::kFootPoundForce;
constexpr Row kUnits[] = {
    {"dyne centimeter",         "dyn·cm",  1e-7,               0, 0},
    {"gram-force centimeter",   "gf·cm",   def::kGn * 1e-5,    0, 0},
    {"kilogram-force meter",    "kgf·m",   def::kGn,           0, 0},
    {"kilonewton meter",        "kN·m",    1e3,                0, 0},
    {"kilopond meter",          "kp·m",    def::kGn,           0, 0},
    {"meganewton meter",        "MN·m",    1e6,                0, 0},
    {"micronewton meter",       "µN·m",    1e-6,               0, 0},
    {"millinewton meter",       "mN·m",    1e-3,               0, 0},
    {"newton meter",            "N·m",     1,                  0, 0},
    {"ounce-force foot",        "ozf·ft",  kLbfFt / 16,        0, 0},
    {"ounce-force inch",        "ozf·in",  kLbfFt / 16 / 12,   0, 0},
    {"pound-force foot",        "lbf·ft",  kLbfFt,             0, 0},
    {"pound-force inch",        "lbf·in",  kLbfFt / 12,        0, 0},
};
}  // namespace torque

// Base centimeter/hour. c is 299792458 m/s; the international mile of
// 160934.4 cm (5280 ft) and the nautical mile of 1852 m. Mach: the speed of
// sound at sea level in the ISO 2533 standard atmosphere, 340.294 m/s (a
// convention).
namespace velocity {
constexpr double kKmPerH = 100000;
constexpr double kMPerS = 360000;
constexpr double kMiPerH = 160934.4;
constexpr double kFtPerH = kMiPerH / 5280;
constexpr Row kUnits[] = {
    {"c",                 " ",      def::kC * kMPerS,    0, 0},
    {"centimeter/hour",   "cm/h",   1,                   0, 0},
    {"centimeter/minute", "cm/min", 60,                  0, 0},
    {"centimeter/second", "cm/s",   3600,                0, 0},
    {"feet/hour",         "ft/h",   kFtPerH,             0, 0},
    {"feet/minute",       "ft/min", kFtPerH * 60,        0, 0},
    {"feet/second",       "ft/s",   kFtPerH * 3600,      0, 0},
    {"kilometer/hour",    "km/h",   kKmPerH,             0, 0},
    {"kilometer/minute",  "km/min", kKmPerH * 60,        0, 0},
    {"kilometer/second",  "km/s",   kKmPerH * 3600,      0, 0},
    {"knot",              "kn",     185200,              0, 0},
    {"mach",              "M",      340.294 * kMPerS,    0, 0},
    {"meter/hour",        "m/h",    kMPerS / 3600,       0, 0},
    {"meter/minute",      "m/min",  kMPerS / 60,         0, 0},
    {"meter/second",      "m/s",    kMPerS,              0, 0},
    {"mile/hour",         "mi/h",   kMiPerH,             0, 0},
    {"mile/minute",       "mi/min", kMiPerH * 60,        0, 0},
    {"mile/second",       "mi/s",   kMiPerH * 3600,      0, 0},
};
}  // namespace velocity

// Base centipoise (millipascal·second). Metric and gravitational-metric rows
// follow the poise and pascal·second; the English rows are exact
// (pound, foot, poundal, slug, pound-force). The hyl is the metric slug,
// 9.80665 kg.
namespace viscosity_dynamic {
constexpr double kPoise = 100;
constexpr double kPaS = 1000;
constexpr double kLbPerFtS = def::kPound / def::kFoot * kPaS;
constexpr double kLbfSPerFt2 = def::kPoundForce / (def::kFoot * def::kFoot) * kPaS;
constexpr Row kUnits[] = {
    {"centipoise",                       "cP",          1,                                0, 0},
    {"decipoise",                        "dP",          kPoise / 10,                      0, 0},
    {"dyne second/centimeter²",          "dyn·s/cm²",   kPoise,                           0, 0},
    {"gram-force·second/centimeter²",    "gf·s/cm²",    def::kGn * 1e-3 / 1e-4 * kPaS,    0, 0},
    {"gram/centimeter·second",           "g/cm·s",      kPoise,                           0, 0},
    {"hyl/meter·second",                 "hyl/m·s",     def::kGn * kPaS,                  0, 0},
    {"kilogram-force·second/meter²",     "kgf·s/m²",    def::kGn * kPaS,                  0, 0},
    {"kilogram/meter·hour",              "kg/m·h",      kPaS / 3600,                      0, 0},
    {"kilogram/meter·second",            "kg/m·s",      kPaS,                             0, 0},
    {"millipascal·second",               "mPa·s",       1,                                0, 0},
    {"millipoise",                       "mP",          kPoise / 1000,                    0, 0},
    {"newton·second/meter²",             "N·s/m²",      kPaS,                             0, 0},
    {"pascal·second",                    "Pa·s",        kPaS,                             0, 0},
    {"poise",                            "P",           kPoise,                           0, 0},
    {"poiseuille",                       " ",           kPaS,                             0, 0},
    {"pound-force·second/foot²",         "lbf·s/ft²",   kLbfSPerFt2,                      0, 0},
    {"pound-force·second/inch²",         "lbf·s/in²",   kLbfSPerFt2 * 144,                0, 0},
    {"pound/foot·hour",                  "lb/ft·h",     kLbPerFtS / 3600,                 0, 0},
    {"pound/foot·second",                "lb/ft·s",     kLbPerFtS,                        0, 0},
    {"poundal·hour/foot²",               "pdl·h/ft²",   kLbPerFtS * 3600,                 0, 0},
    {"poundal·second/foot²",             "pdl·s/ft²",   kLbPerFtS,                        0, 0},
    {"reyn",                             " ",           kLbfSPerFt2 * 144,                0, 0},
    {"slug/foot·second",                 "slug/ft·s",   kLbfSPerFt2,                      0, 0},
};
}  // namespace viscosity_dynamic

// Base meter²/second. Centimeter² rows (and the lentor and the
// poise·centimeter³/gram, both a stokes) follow the stokes,
// millimeter² rows the centistokes; foot² and inch² are exact. A
// liter/centimeter is 0.1 m².
namespace viscosity_kinematic {
constexpr double kStokes = 0.0001;
constexpr double kCentistokes = 1e-06;
constexpr double kFt2 = def::kFoot * def::kFoot;
constexpr double kIn2 = def::kInch * def::kInch;
constexpr Row kUnits[] = {
    {"centistokes",                "cSt",       kCentistokes,          0, 0},
    {"centimeter²/day",            "cm²/d",     kStokes / 86400,       0, 0},
    {"centimeter²/hour",           "cm²/h",     kStokes / 3600,        0, 0},
    {"centimeter²/minute",         "cm²/min",   kStokes / 60,          0, 0},
    {"centimeter²/second",         "cm²/sec",   kStokes,               0, 0},
    {"foot²/day",                  "ft²/d",     kFt2 / 86400,          0, 0},
    {"foot²/hour",                 "ft²/h",     kFt2 / 3600,           0, 0},
    {"foot²/minute",               "ft²/min",   kFt2 / 60,             0, 0},
    {"foot²/second",               "ft²/s",     kFt2,                  0, 0},
    {"inch²/day",                  "in²/d",     kIn2 / 86400,          0, 0},
    {"inch²/hour",                 "in²/h",     kIn2 / 3600,           0, 0},
    {"inch²/minute",               "in²/min",   kIn2 / 60,             0, 0},
    {"inch²/second",               "in²/s",     kIn2,                  0, 0},
    {"lentor",                     " ",         kStokes,               0, 0},
    {"liter/centimeter·day",       "L/cm·d",    0.1 / 86400,           0, 0},
    {"liter/centimeter·hour",      "L/cm·h",    0.1 / 3600,            0, 0},
    {"liter/centimeter·minute",    "L/cm·min",  0.1 / 60,              0, 0},
    {"liter/centimeter·second",    "L/cm·sec",  0.1,                   0, 0},
    {"meter²/day",                 "m²/d",      1.0 / 86400,           0, 0},
    {"meter²/hour",                "m²/h",      1.0 / 3600,            0, 0},
    {"meter²/minute",              "m²/min",    1.0 / 60,              0, 0},
    {"meter²/second",              "m²/s",      1,                     0, 0},
    {"millimeter²/day",            "mm²/d",     kCentistokes / 86400,  0, 0},
    {"millimeter²/hour",           "mm²/h",     kCentistokes / 3600,   0, 0},
    {"millimeter²/minute",         "mm²/min",   kCentistokes / 60,     0, 0},
    {"millimeter²/second",         "mm²/s",     kCentistokes,          0, 0},
    {"poise·centimeter³/gram",     "P·cm³/g",   kStokes,               0, 0},
    {"stokes",                     "St",        kStokes,               0, 0},
};
}  // namespace viscosity_kinematic

// Base centimeter³ (milliliter). US liquid measure from the gallon of
// 231 in³ (quart 1/4, pint 1/8, barrels 31.5 and 42 gallon, fluid ounce
// 1/128; cup 8, tablespoon 1/2, teaspoon 1/6 fluid ounce); Imperial measure
// from the UK gallon of 4.54609 L (fluid ounce 1/160, gill 1/32, English
// beer barrel 36 gallon). Cubic inch, foot and yard and the acre-foot
// (43560 ft³, and in US survey feet) are exact. A drop has no legal value;
// all six come from one list of customary definitions (the pharmacists'
// list reproduced in the reference article "Drop (unit)"): metric 1/20 mL,
// medical 1/12 mL, US 1/480 US fluid ounce (1/60 fluid dram), US alternate
// 1/576 US fluid ounce (1/96 teaspoon), Imperial 1/288 UK fluid ounce
// (1/36 fluid drachm), Imperial alternate 1/1824 UK gill.
namespace volume {
constexpr double kLiter = 1000;
constexpr double kGallon = 3785.411784;
constexpr double kGallonUK = 4546.09;
constexpr double kOunce = kGallon / 128;
constexpr double kOunceUK = kGallonUK / 160;
constexpr double kGillUK = kGallonUK / 32;
constexpr double kInch3 = 2.54 * 2.54 * 2.54;
constexpr double kFoot3 = 1728 * kInch3;
constexpr double kSurveyFoot = 1200.0 / 3937 * 100;  // cm
constexpr Row kUnits[] = {
    {"acre-foot",                "AF",             43560 * kFoot3,                          0, 0},
    {"acre-foot (US survey)",    "AF",             43560 * kSurveyFoot * kSurveyFoot * kSurveyFoot, 0, 0},
    {"barrel (US liq.)",         "bbl (US liq.)",  31.5 * kGallon,                          0, 0},
    {"barrel (oil)",             "bbl (oil)",      42 * kGallon,                            0, 0},
    {"barrel (English)",         "bbl (English)",  36 * kGallonUK,                          0, 0},
    {"centimeter³",              "cm³",            1,                                       0, 0},
    {"cup",                      " ",              8 * kOunce,                              0, 0},
    {"drop (metric)",            " ",              kLiter * 5e-5,                           0, 0},
    {"drop (U.S.) (alt)",        "gtt",            kOunce / 576,                            0, 0},
    {"drop (Imperial) (alt)",    "gtt",            kGillUK / 1824,                          0, 0},
    {"drop (U.S.)",              "gtt",            kOunce / 480,                            0, 0},
    {"drop (medical)",           " ",              kLiter / 12000,                          0, 0},
    {"drop (Imperial)",          "gtt",            kOunceUK / 288,                          0, 0},
    {"feet³",                    "ft³",            kFoot3,                                  0, 0},
    {"gallon",                   "gal",            kGallon,                                 0, 0},
    {"gallon (UK)",              "gal (UK)",       kGallonUK,                               0, 0},
    {"inch³",                    "in³",            kInch3,                                  0, 0},
    {"liter",                    "L",              kLiter,                                  0, 0},
    {"meter³",                   "m³",             kLiter * 1000,                           0, 0},
    {"milliliter",               "mL",             1,                                       0, 0},
    {"millimeter³",              "mm³",            1e-3,                                    0, 0},
    {"ounce",                    "fl oz",          kOunce,                                  0, 0},
    {"ounce (UK)",               "fl oz (UK)",     kOunceUK,                                0, 0},
    {"pint",                     "pt",             kGallon / 8,                             0, 0},
    {"quart",                    "qt",             kGallon / 4,                             0, 0},
    {"stere",                    "st",             kLiter * 1000,                           0, 0},
    {"tablespoon",               " ",              kOunce / 2,                              0, 0},
    {"teaspoon",                 " ",              kOunce / 6,                              0, 0},
    {"yard³",                    "yd³",            27 * kFoot3,                             0, 0},
};
}  // namespace volume

// Base barrel (US dry, 7056 in³). Dry measure follows the Winchester bushel
// of 2150.42 in³ (peck 1/4, quart 1/32, pint 1/64); the gills, liquid
// measures, follow the liter (UK gill 142.0653125 mL, US gill
// 118.29411825 mL). Cubic inch 16.387064 mL.
namespace volume_dry {
constexpr double kBushel = 2150.42 / 7056;
constexpr double kLiter = 1 / (7056 * def::kCubicInch);
constexpr Row kUnits[] = {
    {"barrel (US)", "bbl (US)", 1,                        0, 0},
    {"bushel",      "bu",       kBushel,                  0, 0},
    {"liter",       "L",        kLiter,                   0, 0},
    {"peck",        "pk",       kBushel / 4,              0, 0},
    {"pint",        "pt",       kBushel / 64,             0, 0},
    {"quart",       "qt",       kBushel / 32,             0, 0},
    {"gill (UK)",   "gi (UK)",  kLiter * 0.1420653125,    0, 0},
    {"gill (US)",   "gi (US)",  kLiter * 0.11829411825,   0, 0},
};
}  // namespace volume_dry

constexpr CategoryRow kCategoryRows[] = {
    {"Acceleration",                   1, acceleration::kUnits},
    {"Amount of Substance",            0, amount::kUnits},
    {"Angle",                          1, angle::kUnits},
    {"Angle (Solid)",                  0, solid_angle::kUnits},
    {"Angular Velocity",               0, angular_velocity::kUnits},
    {"Area",                           1, area::kUnits},
    {"Capacitance",                    0, capacitance::kUnits},
    {"Charge",                         1, charge::kUnits},
    {"Concentration (Liquid)",         0, concentration_liquid::kUnits},
    {"Concentration (Molar)",          0, concentration_molar::kUnits},
    {"Conductance",                    1, conductance::kUnits},
    {"Currency",                       1, currency::kUnits},
    {"Current",                        1, current::kUnits},
    {"Data",                           1, data::kUnits},
    {"Data Transfer",                  1, data_transfer::kUnits},
    {"Density",                        1, density::kUnits},
    {"Distance",                       1, distance::kUnits},
    {"Energy",                         1, energy::kUnits},
    {"Enthalpy (Mass)",                0, enthalpy_mass::kUnits},
    {"Enthalpy (Molar)",               0, enthalpy_molar::kUnits},
    {"Enthalpy (Volume)",              0, enthalpy_volume::kUnits},
    {"Flow",                           0, flow::kUnits},
    {"Force",                          1, force::kUnits},
    {"Fuel Consumption",               1, fuel::kUnits},
    {"Heat Flux",                      0, heat_flux::kUnits},
    {"Heat Generation (Vol.)",         0, heat_generation::kUnits},
    {"Illumination",                   0, illumination::kUnits},
    {"Inductance",                     0, inductance::kUnits},
    {"Magnetic Flux",                  0, magnetic_flux::kUnits},
    {"Mass",                           1, mass::kUnits},
    {"Numbers",                        1, numbers::kUnits, CategoryKind::NumberBase},
    {"Permeability",                   1, permeability::kUnits},
    {"Power",                          1, power::kUnits},
    {"Pressure",                       1, pressure::kUnits},
    {"Radiation",                      0, radiation::kUnits},
    {"Radiation Exposure",             0, radiation_exposure::kUnits},
    {"SI Prefix",                      1, si_prefix::kUnits},
    {"Surface Tension",                0, surface_tension::kUnits},
    {"Temperature",                    1, temperature::kUnits},
    {"Temperature Difference",         1, temperature_difference::kUnits},
    {"Thermal Conductance (building)", 1, thermal_conductance::kUnits},
    {"Time",                           1, time::kUnits},
    {"Torque",                         1, torque::kUnits},
    {"Velocity",                       1, velocity::kUnits},
    {"Viscosity (Dynamic)",            0, viscosity_dynamic::kUnits},
    {"Viscosity (Kinematic)",          0, viscosity_kinematic::kUnits},
    {"Volume",                         1, volume::kUnits},
    {"Volume (Dry)",                   1, volume_dry::kUnits},
};

// clang-format on

constexpr std::size_t Length(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

constexpr std::size_t kUnitCount = [] {
    std::size_t n = 0;
    for (const CategoryRow& c : kCategoryRows)
        n += c.units.size();
    return n;
}();

constexpr std::size_t kTextBytes = [] {
    std::size_t n = 0;
    for (const CategoryRow& c : kCategoryRows) {
        for (const Row& r : c.units)
            n += Length(r.name) + Length(r.abbreviation);
    }
    return n;
}();

struct Built {
    std::array<char, kTextBytes> text;
    std::array<BuiltinUnit, kUnitCount> units;
};

constexpr Built kBuilt = [] {
    Built b{};
    std::size_t at = 0;
    std::size_t unit = 0;
    auto place = [&b, &at](const char* text) {
        const std::size_t start = at;
        for (std::size_t i = 0; text[i] != '\0'; ++i)
            b.text[at++] = text[i];
        return static_cast<std::uint32_t>(start);
    };
    for (const CategoryRow& c : kCategoryRows) {
        for (const Row& r : c.units) {
            BuiltinUnit& u = b.units[unit++];
            u.nameAt = place(r.name);
            u.nameLength = static_cast<std::uint32_t>(Length(r.name));
            u.abbreviationAt = place(r.abbreviation);
            u.abbreviationLength = static_cast<std::uint32_t>(Length(r.abbreviation));
            u.factor = r.factor;
            u.offset = r.offset;
            u.inverse = r.inverse;
        }
    }
    return b;
}();

constexpr auto kCategories = [] {
    std::array<BuiltinCategory, std::size(kCategoryRows)> out{};
    std::size_t first = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const CategoryRow& row = kCategoryRows[i];
        out[i] = {row.name, row.visible, std::span(kBuilt.units).subspan(first, row.units.size()),
                  row.kind};
        first += row.units.size();
    }
    return out;
}();

}  // namespace

std::string_view BuiltinUnit::Name() const {
    return {kBuilt.text.data() + nameAt, nameLength};
}

std::string_view BuiltinUnit::Abbreviation() const {
    return {kBuilt.text.data() + abbreviationAt, abbreviationLength};
}

std::span<const BuiltinCategory> BuiltinCatalog() {
    return kCategories;
}
