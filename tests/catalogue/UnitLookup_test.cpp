// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the category of a unit pair without building the catalogue, and the
// catalogue of one category, against the whole catalogue they stand in for.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitLookup.h"

namespace {

// Custom entries that touch every rule of the load: a custom category, one
// named like a built-in one, custom units sharing names and abbreviations
// with built-in units, one shadowed by a built-in name, and entries the load
// leaves out (unknown category, refused factor).
class PairCategory : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"Strides", "Distance", "Empty", "Strides"})
            store.WriteString("CustomCategories", name, "");
        for (const char* key : {
                 "leg@Strides?val=1?i=0",         // in a custom category only
                 "double leg@Strides?val=2?i=0",  // a name with a blank
                 "m@Strides?val=3?i=0",           // a built-in abbreviation elsewhere
                 "ft@Strides?val=0.5?i=1",        // and another, inverse
                 "stride@Distance?val=76.2?i=0",
                 "meter@Distance?val=5?i=0",  // the built-in meter keeps its place
                 "gr@Angle?val=1?i=0",        // names what two units abbreviate
                 " @Distance?val=1?i=0",      // the text of "no abbreviation"
                 "L@Volume (Dry)?val=1?i=1",  // names what one unit abbreviates
                 "amble@Nowhere?val=1?i=0",   // no such category
                 "zero@Distance?val=0?i=0",   // a refused factor
             })
            store.WriteString("CustomUnits", key, " ");
        store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.5", " ");
        store.WriteInt("Visibility", "Angle", 0);
        whole.LoadCustomizations();
    }

    std::optional<std::string> FoundInWhole(const std::string& from, const std::string& to) {
        std::string error;
        const auto match = FindUnitPair(whole, "", from, to, error);
        return match ? std::optional<std::string>(match->category->name) : std::nullopt;
    }

    MemorySettingsStore store;
    UnitCatalog whole{store};
};

// Every name and abbreviation of the catalogue paired with its neighbour's in
// the same category and with the next category's first unit: found in one
// category, in two, ambiguous, or in none, the answer is the whole
// catalogue's.
TEST_F(PairCategory, AgreesWithTheLookupInTheWholeCatalogue) {
    std::vector<std::vector<std::string>> texts;  // per category, in order
    for (const auto& category : whole.Categories()) {
        std::vector<std::string>& own = texts.emplace_back();
        for (const auto& unit : category->Units()) {
            own.push_back(unit->name);
            own.push_back(unit->abbreviation);
        }
    }
    texts.push_back({"amble", "zero", "Meter", "", "furlongs"});
    int found = 0;
    int checked = 0;
    for (std::size_t c = 0; c < texts.size(); ++c) {
        const std::vector<std::string>& own = texts[c];
        const std::vector<std::string>& next = texts[(c + 1) % texts.size()];
        for (std::size_t i = 0; i < own.size(); ++i) {
            std::vector<std::string> partners = {own[(i + 1) % own.size()],
                                                 own[(i + 2) % own.size()], own[i]};
            if (!next.empty())
                partners.push_back(next.front());
            for (const std::string& to : partners) {
                const auto expected = FoundInWhole(own[i], to);
                EXPECT_EQ(CategoryOfUnitPair(store, own[i], to), expected)
                    << "'" << own[i] << "' -> '" << to << "'";
                found += expected.has_value();
                ++checked;
            }
        }
    }
    // The table reaches both outcomes in numbers, not only one of them.
    EXPECT_GT(found, 1000) << "of " << checked;
    EXPECT_GT(checked - found, 1000) << "of " << checked;
}

struct PairCase {
    const char* from;
    const char* to;
    std::optional<std::string> category;
};

TEST_F(PairCategory, SettlesOnTheCategoryWhereBothTextsNameAUnit) {
    const PairCase cases[] = {
        {"leg", "m", "Strides"},       // m is Strides' by name, not Distance's
        {"stride", "m", "Distance"},   // stride is Distance's only
        {"meter", "ft", "Distance"},   // the shadowed custom meter changes nothing
        {"m", "m", std::nullopt},      // Distance and Strides both
        {"gr", "circle", "Angle"},     // the custom name ends the ambiguity
        {"L", "bu", "Volume (Dry)"},   // by name there, by abbreviation in Volume
        {"amble", "m", std::nullopt},  // its category does not exist
        {"zero", "m", std::nullopt},   // its factor was refused
        {"USD", "EUR", "Currency"},    // stored rates change factors, not names
        {"base-16 (hexadecimal)", "base-02 (binary)", "Numbers"},  // a number base
    };
    for (const PairCase& c : cases) {
        EXPECT_EQ(CategoryOfUnitPair(store, c.from, c.to), c.category) << c.from << " -> " << c.to;
        EXPECT_EQ(FoundInWhole(c.from, c.to), c.category) << c.from << " -> " << c.to;
    }
}

// The catalogue of one category holds that category as the whole catalogue
// holds it, customisations and stored rates included, and nothing else.
TEST_F(PairCategory, OneCategoryHoldsWhatTheWholeCatalogueHoldsOfIt) {
    for (const auto& expected : whole.Categories()) {
        UnitCatalog one(store, expected->name);
        one.LoadCustomizations();
        ASSERT_EQ(one.CategoryCount(), 1u) << expected->name;
        const UnitCategory& got = *one.Categories().front();
        EXPECT_EQ(got.name, expected->name);
        EXPECT_EQ(got.custom, expected->custom) << got.name;
        EXPECT_EQ(got.visible, expected->visible) << got.name;
        EXPECT_EQ(got.kind, expected->kind) << got.name;
        ASSERT_EQ(got.UnitCount(), expected->UnitCount()) << got.name;
        for (std::size_t i = 0; i < got.UnitCount(); ++i) {
            const UnitEntry& a = *got.Units()[i];
            const UnitEntry& b = *expected->Units()[i];
            EXPECT_EQ(a.name, b.name) << got.name;
            EXPECT_EQ(a.abbreviation, b.abbreviation) << got.name << ": " << a.name;
            EXPECT_EQ(a.factor, b.factor) << got.name << ": " << a.name;
            EXPECT_EQ(a.offset, b.offset) << got.name << ": " << a.name;
            EXPECT_EQ(a.inverse, b.inverse) << got.name << ": " << a.name;
            EXPECT_EQ(a.custom, b.custom) << got.name << ": " << a.name;
        }
    }
    UnitCatalog none(store, "Nowhere");
    none.LoadCustomizations();
    EXPECT_EQ(none.CategoryCount(), 0u);
}

}  // namespace
