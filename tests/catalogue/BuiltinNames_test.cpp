// SPDX-License-Identifier: GPL-3.0-or-later

// The readers' index made at build time (tools/name-index) against the
// indexes built from the catalogue at run time: for every name of the
// built-in catalogue, and every key the index holds, both give the same
// meanings (the same units, factors, dimensions, labels and flags) and the
// phrase reader reads the same; a catalogue that is not the built-in table
// as it is gets the index built from it.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "base/SettingsStore.h"
#include "base/Utf8Text.h"
#include "catalogue/BuiltinNameTables.h"
#include "catalogue/PhraseReader.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"
#include "catalogue/UnitSpelling.h"

namespace {

class TestStore : public MemorySettingsStore {};

std::string Described(const UnitMeaning& m) {
    std::string d = m.name + " | " + m.label + " | " + FormatRoundTrip(m.factor) + " | " +
                    FormatRoundTrip(m.zero) + " | " + DimensionWords(m.dimension) + " own " +
                    std::to_string(m.dimension.own) + "^" + std::to_string(m.dimension.ownPower);
    d += m.absolute ? " absolute" : "";
    d += m.bare ? " bare" : "";
    d += m.weak ? " weak" : "";
    d += " @" + std::to_string(reinterpret_cast<std::uintptr_t>(m.unit));
    return d;
}

std::vector<std::string> Described(const std::vector<UnitMeaning>& list) {
    std::vector<std::string> out;
    for (const UnitMeaning& m : list)
        out.push_back(Described(m));
    return out;
}

std::string Described(const PhraseReading& r) {
    std::string d = std::to_string(static_cast<int>(r.kind)) + " " + r.message + " | " +
                    (r.category ? r.category->name : "-");
    for (const PhraseTerm& t : r.terms)
        d += " " + t.number + (t.unit ? " " + t.unit->name : "");
    for (const UnitEntry* t : r.targets)
        d += " to " + t->name;
    for (const PhraseCandidate& c : r.candidates)
        d += " / " + c.label;
    return d;
}

// Every name a user may type for a built-in unit, as the runtime indexes
// take them, with the spellings the look-ups fold or prefix.
std::set<std::string> Words(const UnitCatalog& catalog) {
    std::set<std::string> words;
    auto add = [&words](std::string_view w) {
        if (w.empty() || w == " ")
            return;
        const std::string word(w);
        for (const std::string& form : {word, Plural(word), BritishSpelling(word), AsciiLower(word),
                                        "k" + word, "Mi" + word, "kilo" + word, word + "x"})
            words.insert(form);
    };
    for (const auto& category : catalog.Categories()) {
        for (const auto& unit : category->Units()) {
            add(unit->name);
            std::string_view abbreviation = unit->abbreviation;
            while (!abbreviation.empty()) {
                const std::size_t comma = abbreviation.find(", ");
                add(abbreviation.substr(0, comma));
                abbreviation = comma == std::string_view::npos ? std::string_view()
                                                               : abbreviation.substr(comma + 2);
            }
        }
    }
    for (const SiSymbol& si : SiSymbols()) {
        add(si.symbol);
        add(si.name);
    }
    for (const UnitAlias& alias : UnitAliases())
        add(alias.text);
    for (const UnitCollision& c : UnitCollisions())
        add(c.text);
    const BuiltinNameTables& t = BuiltinNames();
    for (const BuiltinNameKey& key : t.keys)
        add(TextOf(t, key));
    return words;
}

class BuiltinNames_ : public testing::Test {
  protected:
    TestStore store;
    UnitCatalog catalog{store};
};

TEST_F(BuiltinNames_, EveryNameMeansWhatTheCatalogueIndexSays) {
    ASSERT_TRUE(HoldsBuiltinTable(catalog));
    const CatalogUnitNames built(catalog);
    const std::unique_ptr<UnitNames> made = UnitNamesOf(catalog, BuiltinNames());
    ASSERT_EQ(made->LongestName(), built.LongestName());
    std::size_t found = 0;
    for (const std::string& word : Words(catalog)) {
        const std::vector<UnitMeaning> expected = built.Find(word);
        found += !expected.empty();
        ASSERT_EQ(Described(made->Find(word)), Described(expected)) << word;
        for (const UnitMeaning& m : expected) {
            ASSERT_EQ(made->Words(m.dimension), built.Words(m.dimension)) << word;
            ASSERT_EQ(made->Reciprocal(m.dimension, *Power(m.dimension, -1)),
                      built.Reciprocal(m.dimension, *Power(m.dimension, -1)))
                << word;
        }
    }
    EXPECT_GT(found, 3000u);
    for (const char* typo : {"metr", "fot", "kilogrm", "btu", "psy", "gallonz", "x", "nmi"})
        EXPECT_EQ(Described(made->Near(typo, 5)), Described(built.Near(typo, 5))) << typo;
}

TEST_F(BuiltinNames_, EveryNameReadsAsTheCatalogueReaderReadsIt) {
    const PhraseReader built(catalog);
    const PhraseReader made = PhraseReaderOf(catalog, BuiltinNames());
    std::size_t unknown = 0;
    for (const std::string& word : Words(catalog)) {
        const std::string phrase = "2 " + word + " to m";
        const PhraseReading expected = built.Read(phrase);
        // An unknown word looks at every key for suggestions: a sample of
        // them is enough, and keeps the test short under the sanitizers.
        if (expected.kind == PhraseReading::Kind::Unknown && ++unknown % 32 != 0)
            continue;
        ASSERT_EQ(Described(made.Read(phrase)), Described(expected)) << phrase;
    }
    for (const char* phrase : {"5 ft 11 in to cm", "6'2\"", "1 fot to m", "1 sq  ft to m²",
                               "60 mph in km/h", "1 kcal to J", "3 zorks"})
        EXPECT_EQ(Described(made.Read(phrase)), Described(built.Read(phrase))) << phrase;
}

// The index names units by their places; their factors are the
// catalogue's as it is, with a stored rate over the built-in one.
TEST_F(BuiltinNames_, AStoredRateIsTheFactorOfTheIndexsMeaning) {
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.25", " ");
    catalog.LoadCustomizations();
    ASSERT_TRUE(HoldsBuiltinTable(catalog));
    const CatalogUnitNames built(catalog);
    const std::unique_ptr<UnitNames> made = UnitNamesOf(catalog, BuiltinNames());
    const std::vector<UnitMeaning> dollar = made->Find("USD");
    ASSERT_EQ(Described(dollar), Described(built.Find("USD")));
    ASSERT_FALSE(dollar.empty());
    EXPECT_EQ(dollar.front().unit->factor, 0.25);
}

TEST_F(BuiltinNames_, ACatalogueWithCustomUnitsIsIndexedFromItself) {
    ASSERT_EQ(
        catalog.FindCategory("Distance")
            ->AddUnit("stride", " ", 0.762, 0, false, Origin::Custom, Persistence::MemoryOnly),
        CatalogResult::Done);
    EXPECT_FALSE(HoldsBuiltinTable(catalog));
    EXPECT_EQ(UnitNamesOf(catalog, BuiltinNames())->Find("stride").size(), 1u);
    EXPECT_EQ(PhraseReaderOf(catalog, BuiltinNames()).Read("2 stride to m").kind,
              PhraseReading::Kind::Conversion);
}

}  // namespace
