// Reading the entry names under which custom units and stored currency
// factors are kept. The names carry all the data; see StoredUnitKey.
#pragma once

#include <optional>
#include <string_view>

// unit + "@" + category + "?val=" + factor + "?i=" + inverse.
struct StoredUnitKeyParts {
    std::string_view unitName;
    std::string_view categoryName;
    double factor = 0.0;
    bool inverse = false;
    // The factor's text had at most eight significant digits and reads as a
    // normal number: factor is then already what the store keeps.
    bool factorAsStored = false;
};

// unit + "@" + category + "?val=" + factor.
struct StoredFactorKeyParts {
    std::string_view unitName;
    std::string_view categoryName;
    double factor = 0.0;
};

// The pieces are found from the key's ends: the unit name runs to the first
// "@" (unit names cannot hold one), the inverse flag follows the last "?i=",
// the factor lies between the last "?val=" before that and the "?i=", and
// the category name is everything between. Category names are not filtered,
// so one holding "i=", "val=" or "@" still reads back whole. A key with the
// markers missing or out of order, or without a unit name, gives nothing.
// An unreadable factor reads as 0, as strtod reads it; the views point into
// key.
std::optional<StoredUnitKeyParts> ParseStoredUnitKey(std::string_view key);

// A custom unit's factor must be positive and finite: 0, a negative number,
// an infinity or NaN would turn every conversion through the unit into 0, a
// wrong sign, inf or nan. The dialog and the import refuse such factors; the
// start-up load leaves such a unit out and its entry in the store.
bool CustomFactorAccepted(double factor);
std::optional<StoredFactorKeyParts> ParseStoredFactorKey(std::string_view key);
