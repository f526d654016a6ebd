// SPDX-License-Identifier: GPL-3.0-or-later

// The readers' names of the built-in catalogue, indexed at build time: the
// tables CatalogUnitNames and PhraseReader build from a catalogue, written
// out by tools/name-index as sorted arrays in read-only data (offsets into
// one text, so that loading them relocates nothing). A process that reads
// one phrase then looks up its few words instead of indexing every name of
// the catalogue (about 2 ms of a 3.6 ms command). The rows name catalogue
// units by their places in the built-in table; factors are taken from the
// catalogue at run time, so stored currency rates still count.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/Dimension.h"

// CatalogUnitNames's tables, in Find's order of precedence, then the phrase
// reader's two.
enum class NameList : std::uint8_t {
    Collision,
    Full,
    Si,
    Abbreviation,
    Alias,
    Folded,
    PrefixSymbols,
    PrefixNames,
    PhraseExact,
    PhraseFolded,
};
inline constexpr std::size_t kNameTables = 10;

// A key of a table: its text in the blob, and its meanings' (or hits')
// numbers at [first, first + count) of ids (or hits).
struct BuiltinNameKey {
    std::uint32_t text;
    std::uint32_t length;
    std::uint32_t first;
    std::uint32_t count;
};

struct BuiltinMeaningRow {
    enum Kind : std::uint8_t {
        Fixed,     // everything is in the row (SI symbols, their multiples)
        Catalog,   // the catalogue's unit, read from it; weak and bare from the row
        Multiple,  // times the catalogue's unit, named by the row ("ksi": 1000 psi)
    };
    Kind kind;
    bool absolute;
    bool bare;
    bool weak;
    std::int16_t category;  // in the built-in table, for Catalog and Multiple
    std::int16_t unit;
    std::uint32_t name, nameLength;  // in the blob, for Fixed and Multiple
    std::uint32_t label, labelLength;
    double factor;  // Fixed: the factor; Multiple: the times
    double zero;
    Dimension dimension;  // Fixed: the meaning's; Catalog, Multiple: the category's
};

// A phrase reader's hit: a unit of the built-in table.
struct BuiltinHitRow {
    std::uint16_t category;
    std::uint16_t unit;
    bool preferred;
};

struct BuiltinNameTables {
    const char* blob;
    std::span<const BuiltinNameKey> keys;  // every table's, each table's sorted by bytes
    std::array<std::uint32_t, kNameTables + 1> tableStart;
    std::span<const std::uint32_t> ids;
    std::span<const BuiltinMeaningRow> meanings;
    std::span<const BuiltinHitRow> hits;
    std::span<const BuiltinNameKey> ownNames;  // text only
    std::span<const Dimension> reciprocal;
    std::uint32_t longest;
    std::uint32_t longestPrefixed;
    std::uint32_t phraseLongest;
};

// Written by tools/name-index (the generated BuiltinNameIndex.cpp, its own
// library, vardimo_builtin_names): the programs that read phrases hand it
// to UnitNamesOf and PhraseReaderOf.
const BuiltinNameTables& BuiltinNames();

inline std::span<const BuiltinNameKey> KeysOf(const BuiltinNameTables& t, NameList table) {
    const auto at = static_cast<std::size_t>(table);
    return t.keys.subspan(t.tableStart[at], t.tableStart[at + 1] - t.tableStart[at]);
}

inline std::string_view TextOf(const BuiltinNameTables& t, const BuiltinNameKey& key) {
    return {t.blob + key.text, key.length};
}

// The key of table that is text, or null.
inline const BuiltinNameKey* FindKey(const BuiltinNameTables& t, NameList table,
                                     std::string_view text) {
    const std::span<const BuiltinNameKey> keys = KeysOf(t, table);
    const auto it = std::lower_bound(
        keys.begin(), keys.end(), text,
        [&t](const BuiltinNameKey& k, std::string_view wanted) { return TextOf(t, k) < wanted; });
    return it != keys.end() && TextOf(t, *it) == text ? &*it : nullptr;
}

// Whether catalog holds the built-in table as it is: its categories and
// units in its order, nothing added (the index names units by their places).
class UnitCatalog;
bool HoldsBuiltinTable(const UnitCatalog& catalog);
