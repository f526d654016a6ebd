// SPDX-License-Identifier: GPL-3.0-or-later

// The readers' names from the index made at build time (BuiltinNameTables.h),
// looked up as CatalogUnitNames looks them up (UnitNameSearch.h).
#include <algorithm>

#include "catalogue/BuiltinNameTables.h"
#include "catalogue/PhraseReader.h"
#include "catalogue/UnitNameSearch.h"

namespace {

// Both the catalogue and the tables are held by reference, so they must outlive this object. The
// prefixes and own names are copied at construction and do not follow later changes.
class BuiltinUnitNames final : public UnitNames {
  public:
    BuiltinUnitNames(const UnitCatalog& catalog, const BuiltinNameTables& tables)
        : catalog_(catalog), t_(tables) {
        // SI prefixes go in before the binary ones, and Prefixes() hands out a view of this joined
        // list, valid only while the object lives.
        prefixes_.assign(SiPrefixes().begin(), SiPrefixes().end());
        prefixes_.insert(prefixes_.end(), BinaryPrefixes().begin(), BinaryPrefixes().end());
        for (const BuiltinNameKey& own : t_.ownNames)
            ownNames_.emplace_back(TextOf(t_, own));
    }

    std::vector<UnitMeaning> Find(std::string_view text) const override {
        return unit_names::Find(*this, text);
    }
    std::size_t LongestName() const override { return t_.longest; }
    std::vector<UnitMeaning> Near(std::string_view text, std::size_t most) const override {
        return unit_names::Near(*this, text, most);
    }
    // Two tests must pass: a equals b to the power -1, and the table lists one of the two. With
    // time^1 as a and time^-1 as b the first test holds, but the answer is still false unless
    // either is in t_.reciprocal. A power that cannot be formed counts as not reciprocal.
    bool Reciprocal(const Dimension& a, const Dimension& b) const override {
        const std::optional<Dimension> inverse = Power(b, -1);
        if (!inverse || !(*inverse == a))
            return false;
        return std::any_of(t_.reciprocal.begin(), t_.reciprocal.end(),
                           [&](const Dimension& d) { return d == a || d == b; });
    }
    std::string Words(const Dimension& d) const override { return DimensionWords(d, ownNames_); }

    // What unit_names looks words up with.
    std::span<const std::uint32_t> Ids(NameList table, std::string_view key) const {
        // A key that is not in the list gives an empty span, not an error. A found key names a run
        // of the shared ids array: first is where it starts, count its length.
        const BuiltinNameKey* found = FindKey(t_, table, key);
        if (found == nullptr)
            return {};
        return t_.ids.subspan(found->first, found->count);
    }
    // The id is used as an index without a check, so it must come from the tables' own ids. A
    // Fixed row is complete in the table, while other rows hold positions in the live catalogue,
    // which fit only a catalogue laid out as the table expects.
    UnitMeaning MeaningOf(std::uint32_t id) const {
        const BuiltinMeaningRow& row = t_.meanings[id];
        const std::string_view name(t_.blob + row.name, row.nameLength);
        if (row.kind == BuiltinMeaningRow::Fixed) {
            UnitMeaning m;
            m.name = std::string(name);
            m.label = std::string(t_.blob + row.label, row.labelLength);
            m.factor = row.factor;
            m.zero = row.zero;
            m.dimension = row.dimension;
            m.absolute = row.absolute;
            m.bare = row.bare;
            m.weak = row.weak;
            return m;
        }
        // The unit as the catalogue holds it now: a stored rate is its factor.
        const UnitCategory& category =
            *catalog_.Categories()[static_cast<std::size_t>(row.category)];
        const UnitEntry& unit = *category.Units()[static_cast<std::size_t>(row.unit)];
        UnitMeaning m = unit_names::FromCatalog(category, unit, row.dimension,
                                                unit_names::CategoryBase(category), row.weak);
        m.bare = row.bare;
        // For this kind row.factor is handed to Multiple together with the row's name and label;
        // in a Fixed row the same field is the meaning's own factor.
        if (row.kind == BuiltinMeaningRow::Multiple)
            m = unit_names::Multiple(std::move(m), name,
                                     std::string_view(t_.blob + row.label, row.labelLength),
                                     row.factor);
        return m;
    }
    template <class F>
    void ForEachFolded(F f) const {
        for (const BuiltinNameKey& key : KeysOf(t_, NameList::Folded))
            f(TextOf(t_, key), t_.ids.subspan(key.first, key.count));
    }
    std::span<const UnitPrefix> Prefixes() const { return prefixes_; }
    std::size_t LongestPrefixed() const { return t_.longestPrefixed; }

  private:
    const UnitCatalog& catalog_;
    const BuiltinNameTables& t_;
    std::vector<UnitPrefix> prefixes_;
    std::vector<std::string> ownNames_;
};

}  // namespace

// The indexed names rely on category and unit positions, so they are chosen only when
// HoldsBuiltinTable accepts the catalogue. Otherwise the names are made from the catalogue alone.
std::unique_ptr<UnitNames> UnitNamesOf(const UnitCatalog& catalog,
                                       const BuiltinNameTables& builtin) {
    if (HoldsBuiltinTable(catalog))
        return std::make_unique<BuiltinUnitNames>(catalog, builtin);
    return std::make_unique<CatalogUnitNames>(catalog);
}

// Uses the same test as UnitNamesOf, so a reader and a name list made from one unchanged catalogue
// agree on their source.
PhraseReader PhraseReaderOf(const UnitCatalog& catalog, const BuiltinNameTables& builtin) {
    if (HoldsBuiltinTable(catalog))
        return PhraseReader(catalog, builtin);
    return PhraseReader(catalog);
}
