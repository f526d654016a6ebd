// SPDX-License-Identifier: GPL-3.0-or-later

// The rates document reader on arbitrary bytes, as a download's body. Besides
// crashes, leaks and undefined behaviour: the date read is text of the
// document; every currency keeps a positive, finite factor, and one that took
// a rate has its reciprocal; the store holds one entry per currency that took
// a rate, and the next start reads the same factors (and added currencies)
// back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::string_view text = RatesTextOf(body);
    if (text.find('\0') != std::string_view::npos)
        std::abort();
    if (const auto date = ParseRatesDate(text);
        date && (date->empty() || text.find(*date) == std::string_view::npos))
        std::abort();

    // A fresh catalogue per input: state kept between inputs would make
    // libFuzzer suspect a leak and scan for one after nearly every input.
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog(store);
    const UnitCategory* currency = catalog.FindCategory(kCurrencyCategory);
    if (!currency)
        return 0;
    const int applied = ApplyRates(catalog, text);
    int withRate = 0;
    for (const auto& unit : currency->Units()) {
        if (!std::isfinite(unit->factor) || unit->factor <= 0)
            std::abort();
        const auto rate = ReadRate(text, unit->abbreviation);
        if (rate && unit->abbreviation.find_first_not_of(" \t") != std::string::npos) {
            ++withRate;
            if (unit->factor != 1.0 / *rate)
                std::abort();
        }
    }
    if (applied != withRate || store.EntryNames(settings::kCurrencyValuesSection).size() !=
                                   static_cast<std::size_t>(applied))
        std::abort();

    if (applied == 0)
        return 0;
    UnitCatalog restarted(store);
    restarted.LoadCustomizations();
    const UnitCategory* again = restarted.FindCategory(kCurrencyCategory);
    for (const auto& unit : currency->Units()) {
        const UnitEntry* read = again->FindUnit(unit->name);
        // Stored with every digit: the very factor comes back, and a
        // currency the document added comes back with its code.
        if (!read || read->factor != unit->factor || read->abbreviation != unit->abbreviation)
            std::abort();
    }
    return 0;
}
