// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's lookup of a unit pair by the names (or abbreviations)
// a user types, kept in the core so that any front end, and the fuzzer, can
// use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/UnitCatalog.h"

class SettingsStore;

// A unit found by full name or by an abbreviation no other unit of its
// category shares.
struct UnitMatch {
    UnitCategory* category = nullptr;
    const UnitEntry* from = nullptr;
    const UnitEntry* to = nullptr;
};

// Finds the one category in which both texts name a unit (only `category`
// when it is not empty). On failure returns nothing and explains in error,
// listing the candidates.
std::optional<UnitMatch> FindUnitPair(UnitCatalog& catalog, std::string_view category,
                                      std::string_view from, std::string_view to,
                                      std::string& error);

// The category FindUnitPair would settle on in the whole catalogue (the
// built-in table with the store's custom categories and units over it),
// found without building it: the one category in which both texts name a
// unit. Nothing when no category or more than one does; FindUnitPair on the
// whole catalogue then says why.
std::optional<std::string> CategoryOfUnitPair(const SettingsStore& store, std::string_view from,
                                              std::string_view to);
