// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-name-index OUT.cpp: writes the readers' index of the built-in
// catalogue (catalogue/BuiltinNameTables.h) as C++ source, at build time.
// The tables are the ones CatalogUnitNames and PhraseReader build from the
// catalogue as it starts, taken from them, so that every name they know
// (and in their order) is in the index; the test BuiltinNames.* checks the
// two agree on every key.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/SettingsStore.h"
#include "catalogue/BuiltinNameTables.h"
#include "catalogue/PhraseReader.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"

class MemoryStore : public MemorySettingsStore {};

struct NameIndexWriter {
    NameIndexWriter(const UnitCatalog& c, const CatalogUnitNames& n, const PhraseReader& r)
        : catalog(c), names(n), reader(r) {}

    const UnitCatalog& catalog;
    const CatalogUnitNames& names;
    const PhraseReader& reader;

    std::string blob;
    std::unordered_map<std::string, std::uint32_t> placed;
    std::string keys, ids, meanings, hits;
    std::uint32_t keyCount = 0, idCount = 0, hitCount = 0;
    std::vector<std::uint32_t> tableStart;
    std::map<const UnitEntry*, std::pair<int, int>> places;

    std::uint32_t Place(std::string_view text) {
        const auto [it, added] = placed.try_emplace(std::string(text), blob.size());
        if (added)
            blob += text;
        return it->second;
    }

    static std::string Double(double x) {
        if (!std::isfinite(x)) {
            std::fprintf(stderr, "vardimo-name-index: a factor that is not finite\n");
            std::exit(1);
        }
        char text[64];
        std::snprintf(text, sizeof text, "%a", x);
        return text;
    }

    static std::string DimensionText(const Dimension& d) {
        // Appended piece by piece: a literal added to a temporary string
        // trips GCC 12's false -Wrestrict in a Release build.
        std::string out = "{{{";
        for (std::size_t i = 0; i < kBaseQuantities; ++i) {
            if (i)
                out += ',';
            out += std::to_string(d.power[i]);
        }
        out += "}},";
        out += std::to_string(d.own);
        out += ',';
        out += std::to_string(d.ownPower);
        out += '}';
        return out;
    }

    std::string KeyRow(std::string_view text, std::uint32_t first, std::uint32_t count) {
        const std::uint32_t at = Place(text);
        std::string row = "{";
        for (const std::uint64_t n : {std::uint64_t{at}, std::uint64_t{text.size()},
                                      std::uint64_t{first}, std::uint64_t{count}}) {
            row += std::to_string(n);
            row += ',';
        }
        row.back() = '}';
        row += ",\n";
        return row;
    }

    void NameTableOut(const CatalogUnitNames::Table& table) {
        const std::map<std::string, std::vector<std::uint32_t>> sorted(table.begin(), table.end());
        tableStart.push_back(keyCount);
        for (const auto& [key, list] : sorted) {
            keys += KeyRow(key, idCount, static_cast<std::uint32_t>(list.size()));
            ++keyCount;
            for (std::uint32_t id : list)
                ids += std::to_string(id) + ",";
            idCount += static_cast<std::uint32_t>(list.size());
            ids += "\n";
        }
    }

    void PhraseTableOut(
        const std::unordered_map<std::string, std::vector<PhraseReader::Hit>>& table) {
        const std::map<std::string, std::vector<PhraseReader::Hit>> sorted(table.begin(),
                                                                           table.end());
        tableStart.push_back(keyCount);
        for (const auto& [key, list] : sorted) {
            keys += KeyRow(key, hitCount, static_cast<std::uint32_t>(list.size()));
            ++keyCount;
            for (const PhraseReader::Hit& hit : list) {
                const auto [category, unit] = places.at(hit.unit);
                hits += '{';
                hits += std::to_string(category);
                hits += ',';
                hits += std::to_string(unit);
                hits += hit.preferred ? ",true},\n" : ",false},\n";
            }
            hitCount += static_cast<std::uint32_t>(list.size());
        }
    }

    // A catalogue unit's category dimension, from a meaning of it.
    static Dimension CategoryDimensionOf(const UnitEntry& unit, const Dimension& meaning) {
        return unit.inverse ? Power(meaning, -1).value_or(meaning) : meaning;
    }

    void MeaningOut(std::uint32_t id) {
        const UnitMeaning& m = names.meanings_[id];
        const CatalogUnitNames::MultipleOf* multiple = nullptr;
        for (const auto& candidate : names.multiples_) {
            if (candidate.meaning == id)
                multiple = &candidate;
        }
        const UnitEntry* source = multiple ? multiple->unit : m.unit;
        std::string kind = "Fixed";
        int category = -1, unit = -1;
        std::string_view label = m.label;
        double factor = m.factor;
        Dimension dimension = m.dimension;
        if (source != nullptr) {
            kind = multiple ? "Multiple" : "Catalog";
            std::tie(category, unit) = places.at(source);
            dimension = CategoryDimensionOf(*source, m.dimension);
            if (multiple) {
                // The alias's "NUMBER unit", as its label carries it.
                label = label.substr(m.name.size() + 2, label.size() - m.name.size() - 3);
                factor = multiple->times;
            }
        }
        meanings += "{BuiltinMeaningRow::" + kind + "," + (m.absolute ? "true" : "false") + "," +
                    (m.bare ? "true" : "false") + "," + (m.weak ? "true" : "false") + "," +
                    std::to_string(category) + "," + std::to_string(unit) + "," +
                    std::to_string(Place(m.name)) + "," + std::to_string(m.name.size()) + "," +
                    std::to_string(Place(label)) + "," + std::to_string(label.size()) + "," +
                    Double(factor) + "," + Double(m.zero) + "," + DimensionText(dimension) + "},\n";
    }

    static std::string Literal(std::string_view bytes) {
        std::string out = "\"";
        std::size_t column = 0;
        for (const char byte : bytes) {
            const auto c = static_cast<unsigned char>(byte);
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
                out += static_cast<char>(c);
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\%03o", c);
                out += escaped;
            }
            if (++column == 96) {
                out += "\"\n\"";
                column = 0;
            }
        }
        return out + "\"";
    }

    std::string Source() {
        for (std::size_t c = 0; c < catalog.Categories().size(); ++c) {
            const auto& units = catalog.Categories()[c]->Units();
            for (std::size_t u = 0; u < units.size(); ++u)
                places[units[u].get()] = {static_cast<int>(c), static_cast<int>(u)};
        }
        for (const CatalogUnitNames::Table* t :
             {&names.collision_, &names.full_, &names.si_, &names.abbreviation_, &names.alias_,
              &names.folded_, &names.prefixSymbols_, &names.prefixNames_})
            NameTableOut(*t);
        PhraseTableOut(reader.exact_);
        PhraseTableOut(reader.folded_);
        tableStart.push_back(keyCount);
        for (std::uint32_t id = 0; id < names.meanings_.size(); ++id)
            MeaningOut(id);
        std::string own;
        for (const std::string& name : names.ownNames_)
            own += KeyRow(name, 0, 0);
        std::string reciprocal;
        for (const Dimension& d : names.reciprocal_)
            reciprocal += DimensionText(d) + ",\n";
        std::string starts;
        for (std::uint32_t s : tableStart)
            starts += std::to_string(s) + ",";

        std::string out =
            "// SPDX-License-Identifier: GPL-3.0-or-later\n"
            "// Generated by tools/name-index from the built-in catalogue at build time;\n"
            "// do not edit.\n"
            "#include \"catalogue/BuiltinNameTables.h\"\n\nnamespace {\n\n";
        out += "constexpr char kBlob[] =\n" + Literal(blob) + ";\n\n";
        out += "constexpr BuiltinNameKey kKeys[] = {\n" + keys + "};\n\n";
        out += "constexpr std::uint32_t kIds[] = {\n" + ids + "};\n\n";
        out += "constexpr BuiltinMeaningRow kMeanings[] = {\n" + meanings + "};\n\n";
        out += "constexpr BuiltinHitRow kHits[] = {\n" + hits + "};\n\n";
        out += "constexpr BuiltinNameKey kOwnNames[] = {\n" + own + "};\n\n";
        out += "constexpr Dimension kReciprocal[] = {\n" + reciprocal + "};\n\n";
        out += "constexpr BuiltinNameTables kTables{kBlob, kKeys, {" + starts +
               "}, kIds, kMeanings, kHits, kOwnNames, kReciprocal, " +
               std::to_string(names.longest_) + ", " + std::to_string(names.longestPrefixed_) +
               ", " + std::to_string(reader.longestKey_) + "};\n\n";
        out +=
            "}  // namespace\n\nconst BuiltinNameTables& BuiltinNames() {\n"
            "    return kTables;\n}\n";
        return out;
    }
};

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vardimo-name-index OUT.cpp\n");
        return 2;
    }
    MemoryStore store;
    const UnitCatalog catalog(store);
    const CatalogUnitNames names(catalog);
    const PhraseReader reader(catalog);
    const std::string source = NameIndexWriter(catalog, names, reader).Source();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr || std::fwrite(source.data(), 1, source.size(), out) != source.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
