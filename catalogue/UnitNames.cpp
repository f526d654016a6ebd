// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue's names for the unit-expression reader: every built-in and
// custom unit by name, plural, British spelling and abbreviation, the SI
// symbols with their prefixes, the aliases and the collision table.
#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "base/Utf8Text.h"
#include "catalogue/CategoryDimensions.h"
#include "catalogue/LocalNames.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"
#include "catalogue/UnitSpelling.h"

namespace {

constexpr double kCelsiusZero = 273.15;  // K

bool SameMeaning(const UnitMeaning& a, const UnitMeaning& b) {
    return a.dimension == b.dimension && a.absolute == b.absolute && a.bare == b.bare &&
           a.weak == b.weak && std::abs(a.factor - b.factor) <= 1e-12 * std::abs(a.factor) &&
           std::abs(a.zero - b.zero) <= 1e-12 * std::abs(a.zero);
}

void AddUnique(std::vector<UnitMeaning>& list, const UnitMeaning& meaning) {
    for (const UnitMeaning& known : list) {
        if (SameMeaning(known, meaning))
            return;
    }
    list.push_back(meaning);
}

std::string Label(const UnitCategory& category, const UnitEntry& unit) {
    return DisplayName(unit, true) + " (" + category.name + ")";
}

UnitMeaning FromCatalog(const UnitCategory& category, const UnitEntry& unit,
                        const Dimension& dimension, double base, bool weak) {
    UnitMeaning m;
    m.name = unit.name;
    m.label = Label(category, unit);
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

UnitMeaning FromSi(const SiSymbol& si) {
    UnitMeaning m;
    m.name = si.name;
    m.label = std::string(si.name) + " [" + si.symbol + "] (SI)";
    m.dimension = si.dimension;
    m.factor = si.factor;
    m.absolute = si.kelvin;
    return m;
}

UnitMeaning WithPrefix(UnitMeaning m, const UnitPrefix& prefix, std::string_view symbol,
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

}  // namespace

std::uint32_t CatalogUnitNames::Keep(const UnitMeaning& meaning) {
    meanings_.push_back(meaning);
    return static_cast<std::uint32_t>(meanings_.size() - 1);
}

void CatalogUnitNames::Add(Table& table, std::string key, std::uint32_t meaning) {
    if (key.empty() || key == " ")
        return;
    longest_ = std::max(longest_, key.size());
    auto addUnique = [&](std::vector<std::uint32_t>& list) {
        for (std::uint32_t known : list) {
            if (known == meaning || SameMeaning(meanings_[known], meanings_[meaning]))
                return;
        }
        list.push_back(meaning);
    };
    if (&table != &folded_ && &table != &prefixSymbols_ && &table != &prefixNames_)
        addUnique(folded_[AsciiLower(key)]);
    addUnique(table[std::move(key)]);
}

std::vector<UnitMeaning> CatalogUnitNames::Resolve(const std::vector<std::uint32_t>& list) const {
    std::vector<UnitMeaning> out;
    out.reserve(list.size());
    for (std::uint32_t id : list)
        out.push_back(meanings_[id]);
    return out;
}

CatalogUnitNames::CatalogUnitNames(const UnitCatalog& catalog) {
    std::size_t units = 0;
    for (const auto& category : catalog.Categories())
        units += category->UnitCount();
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

void CatalogUnitNames::AddCategory(const UnitCategory& category) {
    if (category.kind != CategoryKind::Linear)
        return;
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
        dimension = Dimension::Own(static_cast<std::uint16_t>(ownNames_.size()));
        weak = row != nullptr;
    } else {
        return;  // SI Prefix: factors, not quantities
    }
    for (const auto& unit : category.Units()) {
        const std::uint32_t m = Keep(FromCatalog(category, *unit, dimension, base, weak));
        if (unit->inverse &&
            std::find(reciprocal_.begin(), reciprocal_.end(), dimension) == reciprocal_.end())
            reciprocal_.push_back(dimension);
        Add(full_, unit->name, m);
        Add(full_, Plural(unit->name), m);
        Add(full_, BritishSpelling(unit->name), m);
        Add(full_, BritishSpelling(Plural(unit->name)), m);
        std::string_view abbreviation = unit->abbreviation;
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
            longestPrefixed_ = std::max(longestPrefixed_, 6 + std::string_view(si.name).size() + 3);
            Add(prefixSymbols_, si.symbol, m);
            Add(prefixNames_, si.name, m);
            Add(prefixNames_, BritishSpelling(si.name), m);
            Add(prefixNames_, Plural(si.name), m);
            Add(prefixNames_, BritishSpelling(Plural(si.name)), m);
        }
    }
}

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
    for (std::uint32_t m : it->second) {
        if (meanings_[m].unit == unit)
            return m;
    }
    return std::nullopt;
}

void CatalogUnitNames::AddAliases(const UnitCatalog& catalog) {
    for (const UnitAlias& alias : UnitAliases()) {
        if (*alias.category != '\0') {
            const std::string wanted = std::string(alias.category) + "|" + alias.unit;
            if (const std::optional<std::uint32_t> m = CatalogMeaning(catalog, wanted))
                Add(alias_, alias.text, *m);
            continue;
        }
        // "NUMBER unit": a multiple of a unit the catalogue has.
        const std::string_view text = alias.unit;
        const std::size_t space = text.find(' ');
        std::size_t used = 0;
        const double times = ParseDouble(text.substr(0, space), &used);
        const std::vector<UnitMeaning> unit = Find(text.substr(space + 1));
        if (used != space || unit.size() != 1)
            continue;
        UnitMeaning m = unit.front();
        m.name = alias.text;
        m.label = std::string(alias.text) + " [" + alias.unit + "]";
        m.factor *= times;
        m.category = nullptr;
        m.unit = nullptr;
        Add(alias_, alias.text, Keep(m));
    }
}

void CatalogUnitNames::AddCollisions(const UnitCatalog& catalog) {
    for (const UnitCollision& c : UnitCollisions()) {
        std::vector<UnitMeaning> meanings;
        for (const char* wanted : c.meanings) {
            if (wanted == nullptr)
                break;
            std::string_view s = wanted;
            const bool weak = s.starts_with("weak|");
            const bool bare = s.starts_with("bare|");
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
            meanings.back().weak = weak;
            meanings.back().bare = bare;
        }
        for (const UnitMeaning& m : meanings)
            Add(collision_, c.text, Keep(m));
    }
}

// The German, French and Spanish names of the built-in units, after every
// English name: a translated word is an alias, and the few that several
// units share join the collision table.
void CatalogUnitNames::AddLocalNames(const UnitCatalog& catalog) {
    for (const LocalUnitWord& word : LocalUnitWords()) {
        if (const std::optional<std::uint32_t> m = CatalogMeaning(catalog, word.wanted))
            Add(alias_, word.text, *m);
    }
    for (const UnitCollision& c : LocalCollisions()) {
        for (const char* wanted : c.meanings) {
            if (wanted == nullptr)
                break;
            if (const std::optional<std::uint32_t> m = CatalogMeaning(catalog, wanted))
                Add(collision_, c.text, Keep(meanings_[*m]));
        }
    }
}

// A prefix with a unit that takes one: "Mg", "MiB", "kilojoule"; symbols
// take symbols and names take names. Each split of the text is tried, the
// unit first: most words have no prefixed reading at all.
std::vector<UnitMeaning> CatalogUnitNames::Prefixed(std::string_view text) const {
    const Dimension information = Dimension::Of(0, 0, 0, 0, 0, 0, 0, 0, 1);
    std::vector<UnitMeaning> out;
    if (text.size() < 2 || text.size() > longestPrefixed_)
        return out;
    for (std::size_t split = 1; split < text.size() && split <= 6; ++split) {
        const std::string_view head = text.substr(0, split);
        const std::string rest(text.substr(split));
        for (bool bySymbol : {true, false}) {
            const Table& units = bySymbol ? prefixSymbols_ : prefixNames_;
            const auto unitsIt = units.find(rest);
            if (unitsIt == units.end())
                continue;
            for (const UnitPrefix& prefix : prefixes_) {
                if (head != (bySymbol ? prefix.symbol : prefix.name))
                    continue;
                const bool binary =
                    std::string_view(prefix.symbol).size() == 2 && prefix.symbol[1] == 'i';
                for (std::uint32_t id : unitsIt->second) {
                    const UnitMeaning& unit = meanings_[id];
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

std::vector<UnitMeaning> CatalogUnitNames::Find(std::string_view text) const {
    const std::string key(text);
    for (const Table* table : {&collision_, &full_}) {
        if (auto it = table->find(key); it != table->end())
            return Resolve(it->second);
    }
    if (auto it = si_.find(key); it != si_.end()) {
        std::vector<UnitMeaning> out = Resolve(it->second);
        // The catalogue's unit of the same name beside the SI one (the
        // sievert of exposure beside the sievert of dose).
        if (auto same = abbreviation_.find(key); same != abbreviation_.end()) {
            for (std::uint32_t id : same->second) {
                const UnitMeaning& m = meanings_[id];
                if (m.unit != nullptr && AsciiLower(m.unit->name) == AsciiLower(out.front().name))
                    AddUnique(out, m);
            }
        }
        return out;
    }
    for (const Table* table : {&abbreviation_, &alias_}) {
        if (auto it = table->find(key); it != table->end())
            return Resolve(it->second);
    }
    std::vector<UnitMeaning> out = Prefixed(text);
    if (!out.empty())
        return out;
    if (auto it = folded_.find(AsciiLower(text)); it != folded_.end())
        return Resolve(it->second);
    return {};
}

std::vector<UnitMeaning> CatalogUnitNames::Near(std::string_view text, std::size_t most) const {
    const std::string wanted = AsciiLower(text);
    const std::size_t allowed = std::max<std::size_t>(1, wanted.size() / 3);
    struct Hit {
        std::size_t distance;
        const std::string* key;
    };
    std::vector<Hit> hits;
    for (const auto& [key, meanings] : folded_) {
        if (key.size() + allowed < wanted.size() || key.size() > wanted.size() + allowed)
            continue;
        const std::size_t d = EditDistance(wanted, key);
        if (d <= allowed)
            hits.push_back({d, &key});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.distance != b.distance ? a.distance < b.distance : *a.key < *b.key;
    });
    std::vector<UnitMeaning> out;
    for (const Hit& hit : hits) {
        for (std::uint32_t id : folded_.at(*hit.key)) {
            if (out.size() < most)
                AddUnique(out, meanings_[id]);
        }
    }
    return out;
}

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
