// SPDX-License-Identifier: GPL-3.0-or-later

// The names the unit-expression reader knows besides the catalogue's own:
// SI symbols and prefixes, names people use, and the table that settles
// words several units claim.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogue/Dimension.h"

// A unit of the SI or accepted for use with it, by its symbol.
struct SiSymbol {
    const char* symbol;
    const char* name;
    Dimension dimension;
    double factor;     // in coherent SI units
    bool prefixable;   // takes SI prefixes
    bool information;  // bit or byte: prefixes count in 1024s, binary prefixes too
    bool kelvin;       // a temperature whose zero is absolute
};
std::span<const SiSymbol> SiSymbols();

struct UnitPrefix {
    const char* symbol;
    const char* name;
    double factor;
    int thousands;  // the power of 1000 (0 for hecto, deca, deci, centi)
};
// quecto to quetta, with u for micro.
std::span<const UnitPrefix> SiPrefixes();
// Ki to Yi.
std::span<const UnitPrefix> BinaryPrefixes();

// A name people use for a catalogue unit ("mph"), or for an expression of
// catalogue units when category is empty ("ksi": "1000 psi").
struct UnitAlias {
    const char* text;
    const char* category;
    const char* unit;
};
std::span<const UnitAlias> UnitAliases();

// A word that several units claim, settled here rather than by the order of
// look-up. Each meaning is "Category|unit name", "SI|symbol", or
// "bare|Category|unit name" for a temperature that a bare F or C means only
// when it stands alone beside another temperature; "weak|..." marks a
// reading taken only when the rest of the phrase asks for it.
struct UnitCollision {
    const char* text;
    std::array<const char*, 6> meanings;
    const char* reason;
};
std::span<const UnitCollision> UnitCollisions();
// Whether the collision table settles this word (a front end that reads
// unit names on its own hands such words to the expression reader).
bool InCollisionTable(std::string_view word);
