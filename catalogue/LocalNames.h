// SPDX-License-Identifier: GPL-3.0-or-later

// Category and unit names in German, French and Spanish, for what the window
// shows and what the reader accepts. The names are display only: the store,
// the history, favourites and export files keep the English names, so a
// store written under one language reads the same under any other.
//
// The reader accepts the names of all three languages beside the English
// ones, whatever the language shown: a phrase copied from a German document
// reads the same in a French session and in vardimo-cli (which has no
// window language of its own), and what a phrase means never depends on a
// setting. A word two languages give different units (or one language gives
// two, as German "Grad" for the angle and for Celsius) is settled by the
// collision table of LocalCollisions(), never by which language is on.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalogue/UnitAliases.h"

class UnitCatalog;
class UnitCategory;
struct UnitEntry;

enum class NameLanguage { English, German, French, Spanish };

// "de", "de_DE", "de_AT.UTF-8", "fr", "es_MX": the language's names; any
// other code English.
NameLanguage NameLanguageOf(std::string_view code);
// The first language of a list in order of preference (LANGUAGE style) that
// has names; English when none does, or when English comes first.
NameLanguage FirstNameLanguage(std::span<const std::string> codes);

// The category's name in the language: built-in categories are translated,
// the user's own keep their name.
std::string DisplayName(const UnitCategory& category, NameLanguage language);
// The unit's name in the language, with " [abbreviation]" when asked for.
// A built-in unit without a translation, a custom unit, and a unit whose
// translation would read as another unit's name of the same category keep
// the English name.
std::string DisplayName(const UnitCategory& category, const UnitEntry& unit, NameLanguage language,
                        bool withAbbreviation = false);

// The category or unit a displayed name stands for (a stored name is taken
// as it is); null when none.
UnitCategory* FindShownCategory(const UnitCatalog& catalog, std::string_view shown,
                                NameLanguage language);
const UnitEntry* FindShownUnit(const UnitCategory& category, std::string_view shown,
                               NameLanguage language);

// A translated name the reader takes for a built-in unit: singular and
// plural of every language, each as "Category|unit name".
struct LocalUnitWord {
    std::string text;
    std::string wanted;  // "Distance|foot"
};
// Every word once per unit it names, made once from the built-in table.
std::span<const LocalUnitWord> LocalUnitWords();
// Translated words that are taken for several units, read as the
// collision table of UnitAliases.h reads its words.
std::span<const UnitCollision> LocalCollisions();
