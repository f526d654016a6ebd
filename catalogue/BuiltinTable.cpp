// Interim table: a few categories until the full catalogue lands.
#include "catalogue/BuiltinTable.h"

namespace {

// clang-format off
constexpr BuiltinUnit kCurrency[] = {
    {"European euro",        "EUR", 1.0,         0.0, 0},
    {"United States dollar", "USD", 0.748727164, 0.0, 0},
    {"Japanese yen",         "JPY", 0.00666,     0.0, 0},
};
constexpr BuiltinUnit kDistance[] = {
    {"centimeter", "cm",  1.0,    0.0, 0},
    {"meter",      "m",   100.0,  0.0, 0},
    {"foot",       "ft",  30.48,  0.0, 0},
};
constexpr BuiltinUnit kFuelConsumption[] = {
    {"kilometer/liter",     "km/l",      1.0,   0.0, 0},
    {"liter/100-kilometer", "l/100 km", 100.0,  0.0, 1},
};
constexpr BuiltinUnit kNumbers[] = {
    {"base-02 (binary)",      " ", 0.0, 0.0, 0},
    {"base-10 (decimal)",     " ", 0.0, 0.0, 0},
    {"base-16 (hexadecimal)", " ", 0.0, 0.0, 0},
};
constexpr BuiltinUnit kTemperature[] = {
    {"degree Celsius",    "°C", 1.0,          0.0,               0},
    {"degree Fahrenheit", "°F", 0.5555555555, -17.777777777777,  0},
    {"Kelvin",            "K",  1.0,          -273.15,           0},
};
constexpr BuiltinCategory kCategories[] = {
    {"Currency",         1, kCurrency},
    {"Distance",         1, kDistance},
    {"Fuel Consumption", 1, kFuelConsumption},
    {"Numbers",          1, kNumbers},
    {"Temperature",      1, kTemperature},
};
// clang-format on

}  // namespace

std::span<const BuiltinCategory> BuiltinCatalog() {
    return kCategories;
}
