// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's unit lookup on arbitrary text: "category\0from\0to".
// Besides crashes, leaks and undefined behaviour: a pair found lies in one
// category (the one asked for, if any), each unit is the one of that name or
// the only one of that abbreviation; a pair not found comes with a reason;
// without a category, CategoryOfUnitPair names the same category (or none).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitLookup.h"

namespace {

bool Names(const UnitCategory& category, const UnitEntry* unit, std::string_view text) {
    if (!unit || category.FindUnit(unit->name) != unit)
        return false;
    if (const UnitEntry* byName = category.FindUnit(text))
        return byName == unit;
    if (unit->abbreviation != text || text == " ")
        return false;
    int sharing = 0;
    for (const auto& u : category.Units())
        sharing += u->abbreviation == text;
    return sharing == 1;
}

MemorySettingsStore& Store() {
    static MemorySettingsStore store;
    return store;
}

UnitCatalog& Catalog() {
    static Preferences prefs;
    static UnitCatalog catalog(Store());
    return catalog;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        const std::size_t end = rest.find('\0');
        part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    std::string error;
    const auto match = FindUnitPair(Catalog(), parts[0], parts[1], parts[2], error);
    // Without a category, the category found before the catalogue is built
    // is the one the lookup in it settles on.
    if (parts[0].empty() &&
        CategoryOfUnitPair(Store(), parts[1], parts[2]) !=
            (match ? std::optional<std::string>(match->category->name) : std::nullopt)) {
        std::abort();
    }
    if (!match) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (!match->category || (!parts[0].empty() && match->category->name != parts[0]) ||
        !Names(*match->category, match->from, parts[1]) ||
        !Names(*match->category, match->to, parts[2])) {
        std::abort();
    }
    return 0;
}
