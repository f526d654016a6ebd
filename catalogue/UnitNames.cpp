// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue's names for the unit-expression reader: every built-in and
// custom unit by name, plural, British spelling and abbreviation, the SI
// symbols with their prefixes, the aliases and the collision table.
#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "base/Utf8Text.h"
#include "catalogue/BuiltinTable.h"
#include "catalogue/CategoryDimensions.h"
#include "catalogue/LocalNames.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"
#include "catalogue/UnitNameSearch.h"
#include "catalogue/UnitSpelling.h"

namespace {

using unit_names::AddUnique;
using unit_names::FromCatalog;
using unit_names::SameMeaning;

// Leaves the unit field unassigned, so CatalogMeaning, which selects by unit pointer, is not the
// way to reach these entries; AddCollisions looks them up in si_ instead.
UnitMeaning FromSi(const SiSymbol& si) {
    UnitMeaning m;
    m.name = si.name;
    m.label = std::string(si.name) + " [" + si.symbol + "] (SI)";
    m.dimension = si.dimension;
    m.factor = si.factor;
    m.absolute = si.kelvin;
    return m;
}

}  // namespace

// The catalogue's tables as unit_names looks words up in them.
struct CatalogNamesView {
    // Held by reference, so a view must not outlive the names object; Find and Near build one as a
    // temporary for a single search.
    const CatalogUnitNames& names;

    // TableOf has no table for the two phrase lists, so key lookups are for the other eight lists
    // only. The span points into the table's own vector and stays valid only until the next Add to
    // that key.
    std::span<const std::uint32_t> Ids(NameList table, std::string_view key) const {
        const CatalogUnitNames::Table* t = names.TableOf(table);
        const auto it = t->find(std::string(key));
        if (it == t->end())
            return {};
        return it->second;
    }
    const UnitMeaning& MeaningOf(std::uint32_t id) const { return names.meanings_[id]; }
    template <class F>
    void ForEachFolded(F f) const {
        for (const auto& [key, ids] : names.folded_)
            f(key, std::span<const std::uint32_t>(ids));
    }
    std::span<const UnitPrefix> Prefixes() const { return names.prefixes_; }
    std::size_t LongestPrefixed() const { return names.longestPrefixed_; }
};

// The phrase lists have no table of their own here and give nullptr. They are still named in the
// switch, so a compiler can warn when a new NameList value is not handled.
const CatalogUnitNames::Table* CatalogUnitNames::TableOf(NameList table) const {
    switch (table) {
        case NameList::Collision:
            return &collision_;
        case NameList::Full:
            return &full_;
        case NameList::Si:
            return &si_;
        case NameList::Abbreviation:
            return &abbreviation_;
        case NameList::Alias:
            return &alias_;
        case NameList::Folded:
            return &folded_;
        case NameList::PrefixSymbols:
            return &prefixSymbols_;
        case NameList::PrefixNames:
            return &prefixNames_;
        case NameList::PhraseExact:
        case NameList::PhraseFolded:
            break;
    }
    return nullptr;
}

// True only when the catalogue has the built-in categories in the built-in order. Units are
// compared by count alone, so a renamed unit does not make this false.
bool HoldsBuiltinTable(const UnitCatalog& catalog) {
    const std::span<const BuiltinCategory> builtin = BuiltinCatalog();
    const auto& categories = catalog.Categories();
    if (categories.size() != builtin.size())
        return false;
    for (std::size_t i = 0; i < builtin.size(); ++i) {
        const UnitCategory& c = *categories[i];
        if (c.custom || c.name != builtin[i].name || c.UnitCount() != builtin[i].units.size())
            return false;
    }
    return true;
}

// Looser than HoldsBuiltinTable: the order does not matter and built-in categories may be absent,
// so an empty catalogue passes. What is refused is a custom category, an unknown name or a
// differing unit count.
bool HoldsBuiltinCategories(const UnitCatalog& catalog) {
    const std::span<const BuiltinCategory> builtin = BuiltinCatalog();
    for (const auto& c : catalog.Categories()) {
        const auto row = std::find_if(builtin.begin(), builtin.end(),
                                      [&](const BuiltinCategory& b) { return c->name == b.name; });
        // The test against end() has to come before row->units is read.
        if (c->custom || row == builtin.end() || c->UnitCount() != row->units.size())
            return false;
    }
    return true;
}

// The result follows the order of the built-in table, not the catalogue's: entry i belongs to
// built-in row i. FindCategory's result is stored as it comes, and CatalogMeaning tests that same
// result for null, so test an entry before using it.
std::vector<UnitCategory*> CategoriesByPlace(const UnitCatalog& catalog) {
    std::vector<UnitCategory*> out;
    for (const BuiltinCategory& b : BuiltinCatalog())
        out.push_back(catalog.FindCategory(b.name));
    return out;
}

// The id returned is an index into meanings_, so entries must never be removed or reordered once a
// table refers to them. The push may reallocate, which ends the life of references into meanings_
// but not of ids.
std::uint32_t CatalogUnitNames::Keep(const UnitMeaning& meaning) {
    meanings_.push_back(meaning);
    return static_cast<std::uint32_t>(meanings_.size() - 1);
}

void CatalogUnitNames::Add(Table& table, std::string key, std::uint32_t meaning) {
    // Plural and BritishSpelling return an empty string when there is no such form, so callers
    // pass their results straight in and this test drops them.
    if (key.empty() || key == " ")
        return;
    longest_ = std::max(longest_, key.size());
    auto addUnique = [&](std::vector<std::uint32_t>& list) {
        for (std::uint32_t known : list) {
            // The same id arrives twice when two spellings fold to one key, and different ids can
            // still mean the same thing. Either way one entry is enough, and a second would make
            // an unambiguous name look ambiguous.
            if (known == meaning || SameMeaning(meanings_[known], meanings_[meaning]))
                return;
        }
        list.push_back(meaning);
    };
    // The folded table is filled as a side effect of the others, so "Foot" and "foot" share the
    // key "foot". Prefix tables stay out of it, as their keys are parts to be combined with a
    // prefix. This must run before the next statement, which moves the key away.
    if (&table != &folded_ && &table != &prefixSymbols_ && &table != &prefixNames_)
        addUnique(folded_[AsciiLower(key)]);
    // A list created here is empty and so takes the id at once; no key is ever left with an empty
    // list, which lets AddCollisions call front() without a test.
    addUnique(table[std::move(key)]);
}

// The order of the steps matters. Aliases and collisions look up names that the categories and SI
// symbols have put in the tables, and an alias search may also need the prefixes, so all of those
// come first.
CatalogUnitNames::CatalogUnitNames(const UnitCatalog& catalog) {
    // Every unit at once, not a category at a time.
    catalog.LoadPendingUnits();
    std::size_t units = 0;
    for (const auto& category : catalog.Categories())
        units += category->UnitCount();
    // Room for one meaning per unit plus 256 for the SI, alias and collision entries. Going over
    // it costs a reallocation and nothing else, since tables hold ids rather than pointers.
    meanings_.reserve(units + 256);
    for (Table* table : {&full_, &abbreviation_, &folded_})
        table->reserve(3 * units);
    prefixes_.assign(SiPrefixes().begin(), SiPrefixes().end());
    prefixes_.insert(prefixes_.end(), BinaryPrefixes().begin(), BinaryPrefixes().end());
    for (const auto& category : catalog.Categories())
        AddCategory(*category);
    AddSiSymbols();
    AddAliases(catalog);
    AddCollisions(catalog);
    AddLocalNames(catalog);
}

// Chooses a dimension for the whole category, then files each unit under its spellings. A row that
// is not conventional supplies a real dimension and base value; conventional and custom categories
// each get a private dimension, and only the conventional ones are marked weak.
void CatalogUnitNames::AddCategory(const UnitCategory& category) {
    if (category.kind != CategoryKind::Linear)
        return;
    // Custom categories skip the lookup, so one that happens to share a built-in name does not
    // pick up the built-in's dimension.
    const CategoryDimension* row = category.custom ? nullptr : FindCategoryDimension(category.name);
    Dimension dimension;
    double base = 1;
    bool weak = false;
    if (row != nullptr && !row->conventional) {
        dimension = row->dimension;
        base = row->baseValue;
    } else if (row != nullptr || category.custom) {
        // A quantity of its own: converts among its units only.
        ownNames_.push_back(category.name);
        // The name is pushed first, so numbering starts at 1: the first such category gets Own(1)
        // and its name sits at ownNames_[0].
        dimension = Dimension::Own(static_cast<std::uint16_t>(ownNames_.size()));
        weak = row != nullptr;
    } else {
        return;  // SI Prefix: factors, not quantities
    }
    for (const auto& unit : category.Units()) {
        const std::uint32_t m = Keep(FromCatalog(category, *unit, dimension, base, weak));
        // Notes each dimension that has an inverse unit once; Reciprocal later consults this list.
        if (unit->inverse &&
            std::find(reciprocal_.begin(), reciprocal_.end(), dimension) == reciprocal_.end())
            reciprocal_.push_back(dimension);
        Add(full_, unit->name, m);
        Add(full_, Plural(unit->name), m);
        Add(full_, BritishSpelling(unit->name), m);
        // Together the four calls file "kilometer" as kilometer, kilometers, kilometre and
        // kilometres.
        Add(full_, BritishSpelling(Plural(unit->name)), m);
        std::string_view abbreviation = unit->abbreviation;
        // An abbreviation field may list several, parted by a comma and a space: "a, b" gives the
        // keys "a" and "b", while "a,b" stays one key. Without a separator, find returns npos, the
        // whole rest is added and the loop ends.
        while (!abbreviation.empty() && abbreviation != " ") {
            const std::size_t comma = abbreviation.find(", ");
            Add(abbreviation_, std::string(abbreviation.substr(0, comma)), m);
            abbreviation = comma == std::string_view::npos ? std::string_view()
                                                           : abbreviation.substr(comma + 2);
        }
    }
}

void CatalogUnitNames::AddSiSymbols() {
    for (const SiSymbol& si : SiSymbols()) {
        const std::uint32_t m = Keep(FromSi(si));
        Add(si_, si.symbol, m);
        Add(full_, si.name, m);
        Add(full_, Plural(si.name), m);
        Add(full_, BritishSpelling(si.name), m);
        Add(full_, BritishSpelling(Plural(si.name)), m);
        if (si.prefixable) {
            // A name of five bytes gives 6 + 5 + 3 = 14. The largest such sum is what
            // LongestPrefixed reports to the name search.
            longestPrefixed_ = std::max(longestPrefixed_, 6 + std::string_view(si.name).size() + 3);
            // Only prefixable symbols enter the two prefix tables, with symbols and names apart so
            // that the search can tell which kind it matched.
            Add(prefixSymbols_, si.symbol, m);
            Add(prefixNames_, si.name, m);
            Add(prefixNames_, BritishSpelling(si.name), m);
            Add(prefixNames_, Plural(si.name), m);
            Add(prefixNames_, BritishSpelling(Plural(si.name)), m);
        }
    }
}

// Resolves "Category|Unit" to the id of that very unit. Gives nullopt when the category or unit is
// unknown, when AddCategory skipped the category, or when Add had already listed an equal meaning
// under the name.
std::optional<std::uint32_t> CatalogUnitNames::CatalogMeaning(const UnitCatalog& catalog,
                                                              std::string_view wanted) const {
    const std::size_t bar = wanted.find('|');
    const UnitCategory* category = catalog.FindCategory(wanted.substr(0, bar));
    const UnitEntry* unit = category ? category->FindUnit(wanted.substr(bar + 1)) : nullptr;
    if (unit == nullptr)
        return std::nullopt;
    const auto it = full_.find(unit->name);
    if (it == full_.end())
        return std::nullopt;
    // Units of different categories can share a name, so the list is searched by the unit's
    // address rather than taking its first entry.
    for (std::uint32_t m : it->second) {
        if (meanings_[m].unit == unit)
            return m;
    }
    return std::nullopt;
}

void CatalogUnitNames::AddAliases(const UnitCatalog& catalog) {
    for (const UnitAlias& alias : UnitAliases()) {
        // An empty category marks the other form of alias, a number and a unit, which is handled
        // below.
        if (*alias.category != '\0') {
            const std::string wanted = std::string(alias.category) + "|" + alias.unit;
            if (const std::optional<std::uint32_t> m = CatalogMeaning(catalog, wanted))
                Add(alias_, alias.text, *m);
            continue;
        }
        // "NUMBER unit": a multiple of a unit the catalogue has.
        const std::string_view text = alias.unit;
        // With "2.5 foot" the space is at 3, the number must use exactly those 3 characters, and
        // "foot" is looked up. Text without a space leaves npos here, which used cannot equal, so
        // the alias is skipped.
        const std::size_t space = text.find(' ');
        std::size_t used = 0;
        const double times = ParseDouble(text.substr(0, space), &used);
        // This searches the tables as filled so far, so a multiple may build on an alias listed
        // before it but not on a later one. No match or several matches drop the alias rather than
        // pick one.
        const std::vector<UnitMeaning> unit = Find(text.substr(space + 1));
        if (used != space || unit.size() != 1)
            continue;
        const std::uint32_t m =
            Keep(unit_names::Multiple(unit.front(), alias.text, alias.unit, times));
        multiples_.push_back({m, unit.front().unit, times});
        Add(alias_, alias.text, m);
    }
}

void CatalogUnitNames::AddCollisions(const UnitCatalog& catalog) {
    for (const UnitCollision& c : UnitCollisions()) {
        std::vector<UnitMeaning> meanings;
        for (const char* wanted : c.meanings) {
            // A null entry ends the list early when fewer meanings are given than the array holds.
            if (wanted == nullptr)
                break;
            std::string_view s = wanted;
            const bool weak = s.starts_with("weak|");
            const bool bare = s.starts_with("bare|");
            // Both markers are five characters long, so one cut serves either. "weak|SI|x" sets
            // weak, becomes "SI|x" and then looks up "x" in si_.
            if (weak || bare)
                s.remove_prefix(5);
            if (s.starts_with("SI|")) {
                const auto it = si_.find(std::string(s.substr(3)));
                if (it == si_.end())
                    continue;
                meanings.push_back(meanings_[it->second.front()]);
            } else if (const std::optional<std::uint32_t> m = CatalogMeaning(catalog, s)) {
                meanings.push_back(meanings_[*m]);
            } else {
                continue;
            }
            // Both flags are overwritten even when false, so the table's markers decide and not
            // what AddCategory had set. Only this copy changes; the stored meaning keeps its own
            // flags.
            meanings.back().weak = weak;
            meanings.back().bare = bare;
        }
        // Each flagged copy gets a new id, because sharing the original's id would change the
        // meaning for its ordinary names too.
        for (const UnitMeaning& m : meanings)
            Add(collision_, c.text, Keep(m));
    }
}

// The German, French and Spanish names of the built-in units, after every
// English name: a translated word is an alias, and the few that several
// units share join the collision table.
void CatalogUnitNames::AddLocalNames(const UnitCatalog& catalog) {
    for (const LocalUnitWord& word : LocalUnitWords()) {
        // The translated word reuses the existing id, so no new meaning is stored.
        if (const std::optional<std::uint32_t> m = CatalogMeaning(catalog, word.wanted))
            Add(alias_, word.text, *m);
    }
    for (const UnitCollision& c : LocalCollisions()) {
        for (const char* wanted : c.meanings) {
            if (wanted == nullptr)
                break;
            // The text is looked up as it stands: the weak, bare and SI markers of AddCollisions
            // are not understood in this table. Keep is handed an element of the vector it appends
            // to, which push_back allows even when it reallocates.
            if (const std::optional<std::uint32_t> m = CatalogMeaning(catalog, wanted))
                Add(collision_, c.text, Keep(meanings_[*m]));
        }
    }
}

std::vector<UnitMeaning> CatalogUnitNames::Find(std::string_view text) const {
    return unit_names::Find(CatalogNamesView{*this}, text);
}

std::vector<UnitMeaning> CatalogUnitNames::Near(std::string_view text, std::size_t most) const {
    return unit_names::Near(CatalogNamesView{*this}, text, most);
}

// True when a is the inverse of b and a unit flagged inverse was filed under either one. Being
// inverse is not enough by itself, so unrelated quantities whose dimensions happen to invert each
// other do not match.
bool CatalogUnitNames::Reciprocal(const Dimension& a, const Dimension& b) const {
    const std::optional<Dimension> inverse = Power(b, -1);
    if (!inverse || !(*inverse == a))
        return false;
    return std::any_of(reciprocal_.begin(), reciprocal_.end(),
                       [&](const Dimension& d) { return d == a || d == b; });
}

std::string CatalogUnitNames::Words(const Dimension& d) const {
    return DimensionWords(d, ownNames_);
}
