// SPDX-License-Identifier: GPL-3.0-or-later

// How a word is looked up among the reader's names, once for both indexes:
// the one CatalogUnitNames builds from a catalogue and the one made at build
// time (BuiltinNameTables.h). A Names type gives
//   Ids(NameList, key)             the meanings' numbers of key (empty: none)
//   MeaningOf(number)              that meaning
//   ForEachFolded(f)               f(key, numbers) for every folded key
//   Prefixes(), LongestPrefixed()
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Utf8Text.h"
#include "catalogue/BuiltinNameTables.h"
#include "catalogue/CategoryDimensions.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"
#include "catalogue/UnitSpelling.h"

namespace unit_names {

inline constexpr double kCelsiusZero = 273.15;  // K

inline bool SameMeaning(const UnitMeaning& a, const UnitMeaning& b) {
    return a.dimension == b.dimension && a.absolute == b.absolute && a.bare == b.bare &&
           a.weak == b.weak && std::abs(a.factor - b.factor) <= 1e-12 * std::abs(a.factor) &&
           std::abs(a.zero - b.zero) <= 1e-12 * std::abs(a.zero);
}

inline void AddUnique(std::vector<UnitMeaning>& list, const UnitMeaning& meaning) {
    for (const UnitMeaning& known : list) {
        if (SameMeaning(known, meaning))
            return;
    }
    list.push_back(meaning);
}

// The base value of a category's units, in coherent SI units of its
// dimension: 1 for a quantity of its own.
inline double CategoryBase(const UnitCategory& category) {
    const CategoryDimension* row = category.custom ? nullptr : FindCategoryDimension(category.name);
    return row != nullptr && !row->conventional ? row->baseValue : 1;
}

inline UnitMeaning FromCatalog(const UnitCategory& category, const UnitEntry& unit,
                               const Dimension& dimension, double base, bool weak) {
    UnitMeaning m;
    m.name = unit.name;
    m.label = DisplayName(unit, true) + " (" + category.name + ")";
    m.category = &category;
    m.unit = &unit;
    m.dimension = dimension;
    m.weak = weak;
    m.factor = unit.factor * base;
    if (unit.inverse) {
        // x of an inverse unit is factor / x base units: as a unit of its
        // own it is the reciprocal quantity.
        m.dimension = Power(dimension, -1).value_or(dimension);
        m.factor = 1 / (unit.factor * base);
    }
    if (category.name == "Temperature" && !category.custom) {
        m.absolute = true;
        m.zero = unit.offset + kCelsiusZero;
    }
    return m;
}

// "NUMBER unit" of the alias table: times a unit's meaning, named for itself.
inline UnitMeaning Multiple(UnitMeaning m, std::string_view text, std::string_view unit,
                            double times) {
    m.name = std::string(text);
    m.label = std::string(text) + " [" + std::string(unit) + "]";
    m.factor *= times;
    m.category = nullptr;
    m.unit = nullptr;
    return m;
}

inline UnitMeaning WithPrefix(UnitMeaning m, const UnitPrefix& prefix, std::string_view symbol,
                              bool bySymbol, double factor) {
    m.name = std::string(prefix.name) + m.name;
    m.label = bySymbol ? m.name + " [" + prefix.symbol + std::string(symbol) + "] (SI)"
                       : m.name + " (SI)";
    m.factor *= factor;
    m.category = nullptr;
    m.unit = nullptr;
    if (m.absolute)
        m.zero *= factor;
    return m;
}

template <class Names>
std::vector<UnitMeaning> Resolve(const Names& names, std::span<const std::uint32_t> ids) {
    std::vector<UnitMeaning> out;
    out.reserve(ids.size());
    for (std::uint32_t id : ids)
        out.push_back(names.MeaningOf(id));
    return out;
}

// A prefix with a unit that takes one: "Mg", "MiB", "kilojoule"; symbols
// take symbols and names take names. Each split of the text is tried, the
// unit first: most words have no prefixed reading at all.
template <class Names>
std::vector<UnitMeaning> Prefixed(const Names& names, std::string_view text) {
    const Dimension information = Dimension::Of(0, 0, 0, 0, 0, 0, 0, 0, 1);
    std::vector<UnitMeaning> out;
    if (text.size() < 2 || text.size() > names.LongestPrefixed())
        return out;
    for (std::size_t split = 1; split < text.size() && split <= 6; ++split) {
        const std::string_view head = text.substr(0, split);
        const std::string_view rest = text.substr(split);
        for (bool bySymbol : {true, false}) {
            const std::span<const std::uint32_t> units =
                names.Ids(bySymbol ? NameList::PrefixSymbols : NameList::PrefixNames, rest);
            if (units.empty())
                continue;
            for (const UnitPrefix& prefix : names.Prefixes()) {
                if (head != (bySymbol ? prefix.symbol : prefix.name))
                    continue;
                const bool binary =
                    std::string_view(prefix.symbol).size() == 2 && prefix.symbol[1] == 'i';
                for (std::uint32_t id : units) {
                    const UnitMeaning unit = names.MeaningOf(id);
                    const bool isInformation = unit.dimension == information;
                    if (binary && !isInformation)
                        continue;
                    double factor = prefix.factor;
                    if (isInformation && !binary) {
                        // As the Data category counts: kilo is 1024, mega 1024².
                        if (prefix.thousands <= 0)
                            continue;
                        factor = std::pow(1024.0, prefix.thousands);
                    }
                    AddUnique(out, WithPrefix(unit, prefix, rest, bySymbol, factor));
                }
            }
        }
    }
    return out;
}

template <class Names>
std::vector<UnitMeaning> Find(const Names& names, std::string_view text) {
    for (NameList table : {NameList::Collision, NameList::Full}) {
        if (const auto ids = names.Ids(table, text); !ids.empty())
            return Resolve(names, ids);
    }
    if (const auto ids = names.Ids(NameList::Si, text); !ids.empty()) {
        std::vector<UnitMeaning> out = Resolve(names, ids);
        // The catalogue's unit of the same name beside the SI one (the
        // sievert of exposure beside the sievert of dose).
        for (std::uint32_t id : names.Ids(NameList::Abbreviation, text)) {
            const UnitMeaning m = names.MeaningOf(id);
            if (m.unit != nullptr && AsciiLower(m.unit->name) == AsciiLower(out.front().name))
                AddUnique(out, m);
        }
        return out;
    }
    for (NameList table : {NameList::Abbreviation, NameList::Alias}) {
        if (const auto ids = names.Ids(table, text); !ids.empty())
            return Resolve(names, ids);
    }
    std::vector<UnitMeaning> out = Prefixed(names, text);
    if (!out.empty())
        return out;
    return Resolve(names, names.Ids(NameList::Folded, AsciiLower(text)));
}

template <class Names>
std::vector<UnitMeaning> Near(const Names& names, std::string_view text, std::size_t most) {
    const std::string wanted = AsciiLower(text);
    const std::size_t allowed = std::max<std::size_t>(1, wanted.size() / 3);
    struct Hit {
        std::size_t distance;
        std::string_view key;
        std::span<const std::uint32_t> ids;
    };
    std::vector<Hit> hits;
    names.ForEachFolded([&](std::string_view key, std::span<const std::uint32_t> ids) {
        if (key.size() + allowed < wanted.size() || key.size() > wanted.size() + allowed)
            return;
        const std::size_t d = EditDistance(wanted, key);
        if (d <= allowed)
            hits.push_back({d, key, ids});
    });
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.key < b.key;
    });
    std::vector<UnitMeaning> out;
    for (const Hit& hit : hits) {
        for (std::uint32_t id : hit.ids) {
            if (out.size() < most)
                AddUnique(out, names.MeaningOf(id));
        }
    }
    return out;
}

}  // namespace unit_names
