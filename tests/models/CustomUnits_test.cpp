// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/CustomUnitsModel.h"
#include "models/Session.h"

namespace {

class CustomUnits : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
};

TEST_F(CustomUnits, OpensOnTheFirstCategoryWithItsFirstSourceAsInputUnit) {
    catalog.AddCategory("aardvarks", Origin::Custom, Persistence::MemoryOnly);
    session.SelectCategory("aardvarks");
    session.Current()->AddUnit("Zero", " ", 1.0, 0.0, false, Origin::Custom,
                               Persistence::MemoryOnly);
    session.Current()->AddUnit("one", " ", 2.0, 0.0, false, Origin::Custom,
                               Persistence::MemoryOnly);
    session.SelectCategory("Distance");
    CustomUnitsModel model(session);
    EXPECT_EQ(model.SelectedCategory(), "aardvarks");
    EXPECT_EQ(session.CurrentCategoryName(), "aardvarks");
    EXPECT_EQ(model.SourceNames(), (std::vector<std::string>{"one", "Zero"}));
    EXPECT_EQ(model.SelectedSource(), "one");
    EXPECT_EQ(session.InputUnit()->name, "one");
    EXPECT_EQ(model.Coefficient(), "1");
    EXPECT_EQ(model.Name(), "");
    EXPECT_TRUE(model.SourceControlsEnabled());
}

struct AddCase {
    const char* name;
    const char* category;
    const char* source;
    const char* coefficient;
    bool invert;
    double factor;
    int inverse;
};

class AddUnit : public CustomUnits, public testing::WithParamInterface<AddCase> {};

TEST_P(AddUnit, FactorFromSourceCoefficientAndInvert) {
    const AddCase& c = GetParam();
    CustomUnitsModel model(session);
    ASSERT_TRUE(model.SelectCategory(c.category));
    model.SelectSource(c.source);
    model.SetName("new unit");
    model.SetCoefficient(c.coefficient);
    model.SetInvert(c.invert);
    DialogMessage message = model.Add();
    ASSERT_EQ(message.kind, DialogMessage::Kind::Success) << message.text;
    EXPECT_EQ(message.text,
              std::string("Unit name [new unit] was successfully added to [") + c.category + "]");
    const UnitEntry* unit = catalog.FindCategory(c.category)->FindUnit("new unit");
    ASSERT_NE(unit, nullptr);
    EXPECT_DOUBLE_EQ(unit->factor, c.factor);
    EXPECT_EQ(unit->inverse, c.inverse);
    EXPECT_EQ(unit->custom, 1);
    EXPECT_EQ(unit->abbreviation, " ");
    EXPECT_EQ(unit->offset, 0.0);
    EXPECT_EQ(store.EntryNames("CustomUnits"),
              std::vector<std::string>{StoredUnitKey("new unit", c.category, c.factor, c.inverse)});
    EXPECT_EQ(model.LastResult(), CatalogResult::Done);
    EXPECT_EQ(model.ResultCategory(), c.category);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, AddUnit,
    testing::Values(AddCase{"", "Distance", "meter", "3", false, 300.0, 0},
                    // The unit works with the eight digits the store keeps.
                    AddCase{"", "Distance", "meter", "3", true, 33.333333, 1},
                    AddCase{"", "Fuel Consumption", "liter/100-kilometer", "2", false, 50.0, 1},
                    AddCase{"", "Fuel Consumption", "liter/100-kilometer", "2", true, 200.0, 0},
                    // atof reads up to the slash.
                    AddCase{"", "Distance", "foot", "1/3", false, 30.48, 0},
                    AddCase{"", "Distance", "meter", "2.5e1", false, 2500.0, 0}));

TEST_F(CustomUnits, PreviewNamesBothUnitsAndTheInvertedForm) {
    CustomUnitsModel model(session);
    model.SelectCategory("Distance");
    model.SelectSource("meter");
    model.SetName("triple meter");
    model.SetCoefficient("3");
    EXPECT_EQ(model.Preview(),
              "Output = 3 × Input \r\nInput is in meter\r\nOutput is in triple meter");
    model.SetInvert(true);
    model.SetCoefficient("0.123456789");
    EXPECT_EQ(model.Preview(),
              "Output = 0.12345679 × (1.0 / Input) \r\nInput is in meter\r\nOutput is in "
              "triple meter");
}

TEST_F(CustomUnits, AnEmptyCategoryDisablesSourcesAndTakesItsBaseUnit) {
    ASSERT_EQ(catalog.AddCategory("Cooking", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    CustomUnitsModel model(session);
    ASSERT_TRUE(model.SelectCategory("Cooking"));
    EXPECT_FALSE(model.SourceControlsEnabled());
    EXPECT_EQ(model.Preview(), "");
    model.SetName("cup");
    model.SetCoefficient("250");
    model.SetInvert(true);
    DialogMessage message = model.Add();
    ASSERT_EQ(message.kind, DialogMessage::Kind::Success);
    const UnitEntry* cup = catalog.FindCategory("Cooking")->FindUnit("cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->factor, 1.0);
    EXPECT_EQ(cup->inverse, 0);
}

TEST_F(CustomUnits, RefusalsKeepTheDialogOpenAndStoreNothing) {
    CustomUnitsModel model(session);
    model.SelectCategory("Distance");
    model.SelectSource("meter");
    const std::size_t unitsBefore = catalog.FindCategory("Distance")->UnitCount();
    struct {
        const char* name;
        const char* coefficient;
        const char* message;
    } cases[] = {
        {"x", "3", "The unit name must be between 2 and 25 characters long."},
        {"abcdefghijklmnopqrstuvwxyz", "3",
         "The unit name must be between 2 and 25 characters long."},
        {"foot", "3", "This unit name already exists."},
        // A factor that is not positive and finite would make every
        // conversion 0, negative, inf or nan.
        {"nothing", "", "The coefficient must be a number greater than 0."},
        {"nothing", "0", "The coefficient must be a number greater than 0."},
        {"huge", "1e400", "The coefficient must be a number greater than 0."},
        {"negative", "-2", "The coefficient must be a number greater than 0."},
        // Pasted past the typing filter: the key would split at them.
        {"a@b", "3", "The unit name cannot contain \"@\" or \"?\"."},
        {"why?", "3", "The unit name cannot contain \"@\" or \"?\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.coefficient);
        model.SetName(c.name);
        model.SetCoefficient(c.coefficient);
        DialogMessage message = model.Add();
        EXPECT_EQ(message.kind, DialogMessage::Kind::Error);
        EXPECT_EQ(message.text, c.message);
        EXPECT_FALSE(message.ClosesDialog());
    }
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
    EXPECT_EQ(catalog.FindCategory("Distance")->UnitCount(), unitsBefore);
}

TEST_F(CustomUnits, ZeroOnTheInvertedPathIsRefusedToo) {
    CustomUnitsModel model(session);
    model.SelectCategory("Distance");
    model.SelectSource("meter");
    model.SetName("nothing");
    model.SetCoefficient("0");
    model.SetInvert(true);
    EXPECT_EQ(model.Add().kind, DialogMessage::Kind::Error);
    EXPECT_EQ(catalog.FindCategory("Distance")->FindUnit("nothing"), nullptr);
}

TEST_F(CustomUnits, RemoveActsOnTheSelectedSource) {
    session.SelectCategory("Distance");
    ASSERT_EQ(session.Current()->AddUnit("my yard", " ", 91.44, 0.0, false, Origin::Custom,
                                         Persistence::Stored),
              CatalogResult::Done);
    CustomUnitsModel model(session);
    model.SelectCategory("Distance");
    model.SelectSource("meter");
    DialogMessage refused = model.Remove();
    EXPECT_EQ(refused.kind, DialogMessage::Kind::Error);
    EXPECT_EQ(refused.text, "You may only remove previously added custom units.");
    EXPECT_EQ(model.LastResult(), CatalogResult::NotCustom);

    model.SelectSource("my yard");
    DialogMessage removed = model.Remove();
    EXPECT_EQ(removed.kind, DialogMessage::Kind::Success);
    EXPECT_EQ(removed.text, "Unit name [my yard] was removed from [Distance]");
    EXPECT_EQ(model.LastResult(), CatalogResult::Done);
    EXPECT_EQ(model.ResultCategory(), "Distance");
    EXPECT_EQ(catalog.FindCategory("Distance")->FindUnit("my yard"), nullptr);
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
}

TEST_F(CustomUnits, UnknownCategoryChangesNothing) {
    CustomUnitsModel model(session);
    model.SelectCategory("Distance");
    EXPECT_FALSE(model.SelectCategory("Nope"));
    EXPECT_EQ(model.SelectedCategory(), "Distance");
    EXPECT_EQ(session.CurrentCategoryName(), "Distance");
}

TEST(CustomUnitsFilters, TypedCharacters) {
    for (char32_t c : std::u32string(U"az AZ09-/\b"))
        EXPECT_TRUE(CustomUnitsModel::NameKeyAccepted(c)) << static_cast<int>(c);
    for (char32_t c : std::u32string(U"@?=#$.,_é"))
        EXPECT_FALSE(CustomUnitsModel::NameKeyAccepted(c)) << static_cast<int>(c);
    for (char32_t c : std::u32string(U"+-09.eE/\b"))
        EXPECT_TRUE(CustomUnitsModel::CoefficientKeyAccepted(c)) << static_cast<int>(c);
    for (char32_t c : std::u32string(U",a x*"))
        EXPECT_FALSE(CustomUnitsModel::CoefficientKeyAccepted(c)) << static_cast<int>(c);
}

}  // namespace
