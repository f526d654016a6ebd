// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/UnitLookup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "catalogue/BuiltinTable.h"
#include "catalogue/CustomStore.h"

namespace {

enum class Lookup { None, One, Ambiguous };

// " " stands for no abbreviation, so it names nothing.
bool Abbreviates(std::string_view abbreviation, std::string_view text) {
    return abbreviation != " " && abbreviation == text;
}

// An abbreviation names a unit only when exactly one unit of the category
// carries it.
Lookup ByAbbreviation(std::size_t carrying) {
    return carrying == 0 ? Lookup::None : carrying == 1 ? Lookup::One : Lookup::Ambiguous;
}

// name first; an abbreviation only when exactly one unit carries it.
Lookup FindInCategory(const UnitCategory& category, std::string_view text, const UnitEntry*& found,
                      std::vector<const UnitEntry*>& candidates) {
    if (const UnitEntry* byName = category.FindUnit(text)) {
        found = byName;
        return Lookup::One;
    }
    std::vector<const UnitEntry*> byAbbreviation;
    for (const auto& u : category.Units()) {
        if (Abbreviates(u->abbreviation, text))
            byAbbreviation.push_back(u.get());
    }
    candidates.insert(candidates.end(), byAbbreviation.begin(), byAbbreviation.end());
    if (byAbbreviation.size() == 1)
        found = byAbbreviation.front();
    return ByAbbreviation(byAbbreviation.size());
}

// The store's custom units that could matter to a pair: those named by one
// of its texts and loadable (custom units carry no abbreviation); and the
// currencies the stored rates add, by name or code.
struct CustomNames {
    std::vector<std::string> keys;
    std::vector<StoredUnitKeyParts> parts;  // views into keys
    std::vector<std::string> rateKeys;
    std::vector<StoredFactorKeyParts> added;  // views into rateKeys

    CustomNames(const SettingsStore& store, std::string_view from, std::string_view to)
        : keys(store.EntryNames(settings::kCustomUnitsSection)),
          rateKeys(store.EntryNames(settings::kCurrencyValuesSection)) {
        for (const std::string& key : keys) {
            const auto p = ParseStoredUnitKey(key);
            if (p && CustomFactorAccepted(p->factor) && (p->unitName == from || p->unitName == to))
                parts.push_back(*p);
        }
        for (const std::string& key : rateKeys) {
            const auto p = ParseStoredFactorKey(key);
            if (p && !p->code.empty() && p->categoryName == kCurrencyCategory &&
                CustomFactorAccepted(p->factor))
                added.push_back(*p);
        }
    }

    bool Names(std::string_view category, std::string_view text) const {
        return std::any_of(parts.begin(), parts.end(),
                           [&](const StoredUnitKeyParts& p) {
                               return p.categoryName == category && p.unitName == text;
                           }) ||
               (category == kCurrencyCategory &&
                std::any_of(added.begin(), added.end(), [&](const StoredFactorKeyParts& p) {
                    return p.unitName == text || p.code == text;
                }));
    }
};

// FindInCategory on a built-in category as the catalogue would hold it, with
// the custom units the store adds to it.
Lookup FindInTable(const BuiltinCategory& category, const CustomNames& custom,
                   std::string_view text) {
    std::size_t carrying = 0;
    for (const BuiltinUnit& u : category.units) {
        if (u.Name() == text)
            return Lookup::One;
        carrying += Abbreviates(u.Abbreviation(), text);
    }
    return custom.Names(category.name, text) ? Lookup::One : ByAbbreviation(carrying);
}

std::string Candidate(const UnitCategory& category, const UnitEntry& unit) {
    std::string text = "  " + category.name + ": " + unit.name;
    if (unit.abbreviation != " ")
        text += " [" + unit.abbreviation + "]";
    return text + "\n";
}

// Units whose name or abbreviation is the text in another case; failing
// those, up to ten whose name contains it.
std::string SimilarUnits(const std::vector<UnitCategory*>& scope, std::string_view text) {
    const std::string wanted = AsciiLower(text);
    std::string sameLetters, containing;
    int contained = 0;
    for (const UnitCategory* c : scope) {
        for (const auto& u : c->Units()) {
            const std::string name = AsciiLower(u->name);
            if (name == wanted || (u->abbreviation != " " && AsciiLower(u->abbreviation) == wanted))
                sameLetters += Candidate(*c, *u);
            else if (wanted.size() >= 3 && name.find(wanted) != std::string::npos &&
                     contained++ < 10)
                containing += Candidate(*c, *u);
        }
    }
    return sameLetters.empty() ? containing : sameLetters;
}

// The categories to search: the one named, or all of them.
bool PairScope(UnitCatalog& catalog, std::string_view category, std::vector<UnitCategory*>& scope,
               std::string& error) {
    if (!category.empty()) {
        UnitCategory* c = catalog.FindCategory(category);
        if (c == nullptr) {
            error = Tr("unknown category '%1' (see vardimo-cli categories)", category) + "\n";
            return false;
        }
        scope.push_back(c);
    } else {
        for (const auto& c : catalog.Categories())
            scope.push_back(c.get());
    }
    return true;
}

struct PairSearch {
    std::vector<UnitMatch> matches;
    // For the message: where each text was found at all, and where it was
    // ambiguous.
    std::string fromSeen, toSeen, ambiguous;
};

PairSearch SearchPair(const std::vector<UnitCategory*>& scope, std::string_view from,
                      std::string_view to) {
    PairSearch found;
    for (UnitCategory* c : scope) {
        UnitMatch m{c, nullptr, nullptr};
        std::vector<const UnitEntry*> fromCandidates, toCandidates;
        const Lookup f = FindInCategory(*c, from, m.from, fromCandidates);
        const Lookup t = FindInCategory(*c, to, m.to, toCandidates);
        if (f == Lookup::One)
            found.fromSeen += Candidate(*c, *m.from);
        if (t == Lookup::One)
            found.toSeen += Candidate(*c, *m.to);
        if (f == Lookup::Ambiguous) {
            for (const UnitEntry* u : fromCandidates)
                found.ambiguous += Candidate(*c, *u);
        }
        if (t == Lookup::Ambiguous) {
            for (const UnitEntry* u : toCandidates)
                found.ambiguous += Candidate(*c, *u);
        }
        if (f == Lookup::One && t == Lookup::One)
            found.matches.push_back(m);
    }
    return found;
}

// Each text no category of the scope knows, with units spelt like it.
void AppendUnknownUnits(std::string& msg, const std::vector<UnitCategory*>& scope,
                        std::string_view category, std::string_view from, std::string_view to,
                        const PairSearch& found) {
    for (const auto& [text, seen] :
         {std::pair{from, &found.fromSeen}, std::pair{to, &found.toSeen}}) {
        if (!seen->empty())
            continue;
        const std::string similar = SimilarUnits(scope, text);
        if (category.empty() && similar.empty())
            msg += Tr("unknown unit '%1' (see vardimo-cli units)", text);
        else if (category.empty())
            msg += Tr("unknown unit '%1'; did you mean", text);
        else if (similar.empty())
            msg += Tr("unknown unit '%1' in category '%2' (see vardimo-cli units)", text, category);
        else
            msg += Tr("unknown unit '%1' in category '%2'; did you mean", text, category);
        msg.append("\n").append(similar);
    }
}

// Why the pair settled on no one category.
std::string PairError(const std::vector<UnitCategory*>& scope, std::string_view category,
                      std::string_view from, std::string_view to, const PairSearch& found) {
    // A string, not a stream: the command line starts faster without
    // iostreams linked in.
    std::string msg;
    if (found.matches.size() > 1) {
        msg +=
            Tr("'%1' and '%2' name units in more than one category; choose one with "
               "--category:",
               from, to);
        msg += '\n';
        for (const UnitMatch& m : found.matches) {
            msg.append("  ").append(m.category->name).append(": ").append(m.from->name);
            msg.append(" -> ").append(m.to->name).append("\n");
        }
    } else if (!found.ambiguous.empty()) {
        msg.append(Tr("ambiguous abbreviation; use one of the full names:"))
            .append("\n")
            .append(found.ambiguous);
    } else if (found.fromSeen.empty() || found.toSeen.empty()) {
        AppendUnknownUnits(msg, scope, category, from, to, found);
    } else {
        msg.append(Tr("'%1' and '%2' are not units of one category:", from, to)).append("\n");
        msg.append(Tr("'%1' is", from)).append("\n").append(found.fromSeen);
        msg.append(Tr("'%1' is", to)).append("\n").append(found.toSeen);
    }
    return msg;
}

}  // namespace

std::optional<UnitMatch> FindUnitPair(UnitCatalog& catalog, std::string_view category,
                                      std::string_view from, std::string_view to,
                                      std::string& error) {
    std::vector<UnitCategory*> scope;
    if (!PairScope(catalog, category, scope, error))
        return std::nullopt;
    const PairSearch found = SearchPair(scope, from, to);
    if (found.matches.size() == 1)
        return found.matches.front();
    error = PairError(scope, category, from, to, found);
    return std::nullopt;
}

std::optional<std::string> CategoryOfUnitPair(const SettingsStore& store, std::string_view from,
                                              std::string_view to) {
    const CustomNames custom(store, from, to);
    std::optional<std::string> found;
    int matches = 0;
    for (const BuiltinCategory& c : BuiltinCatalog()) {
        if (FindInTable(c, custom, from) == Lookup::One &&
            FindInTable(c, custom, to) == Lookup::One && matches++ == 0) {
            found = c.name;
        }
    }
    // A custom category holds custom units only; one named like a category
    // already there is not added, and its units go to that one.
    std::vector<std::string> seen;
    for (std::string& name : store.EntryNames(settings::kCustomCategoriesSection)) {
        const bool builtIn = std::any_of(BuiltinCatalog().begin(), BuiltinCatalog().end(),
                                         [&](const BuiltinCategory& c) { return c.name == name; });
        if (builtIn || std::find(seen.begin(), seen.end(), name) != seen.end())
            continue;
        if (custom.Names(name, from) && custom.Names(name, to) && matches++ == 0)
            found = name;
        seen.push_back(std::move(name));
    }
    if (matches != 1)
        return std::nullopt;
    return found;
}
