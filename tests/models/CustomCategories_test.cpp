// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/NameRules.h"
#include "catalogue/UnitCatalog.h"
#include "models/CustomCategoriesModel.h"
#include "models/Session.h"

namespace {

class CustomCategories : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
};

struct NameCase {
    const char* typed;
    bool accepted;
    const char* stored;  // the name as added, when accepted
};

class CategoryNames : public CustomCategories, public testing::WithParamInterface<NameCase> {};

TEST_P(CategoryNames, LengthAndCapitalisation) {
    CustomCategoriesModel model(catalog);
    DialogMessage message = model.Add(GetParam().typed);
    if (!GetParam().accepted) {
        EXPECT_EQ(message.kind, DialogMessage::Kind::Error);
        EXPECT_EQ(message.text, "The category name must be between 2 and 25 characters long.");
        EXPECT_EQ(model.LastResult(), std::nullopt);
        EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
        return;
    }
    EXPECT_EQ(message.kind, DialogMessage::Kind::Success);
    EXPECT_EQ(message.text,
              std::string("Category [") + GetParam().stored + "] was successfully added.");
    EXPECT_TRUE(message.ClosesDialog());
    EXPECT_EQ(model.LastResult(), CatalogResult::Done);
    ASSERT_NE(catalog.FindCategory(GetParam().stored), nullptr);
    EXPECT_EQ(catalog.FindCategory(GetParam().stored)->custom, 1);
    EXPECT_EQ(catalog.FindCategory(GetParam().stored)->visible, 1);
    EXPECT_EQ(store.EntryNames("CustomCategories"), std::vector<std::string>{GetParam().stored});
}

INSTANTIATE_TEST_SUITE_P(Dialog, CategoryNames,
                         testing::Values(NameCase{"a", false, ""},    // 1 character
                                         NameCase{"ab", true, "Ab"},  // 2
                                         NameCase{"abcdefghijklmnopqrstuvwxy", true,
                                                  "Abcdefghijklmnopqrstuvwxy"},
                                         NameCase{"abcdefghijklmnopqrstuvwxyz", false, ""},  // 26
                                         NameCase{"heAT index", true, "Heat index"},
                                         NameCase{"my UNITS", true, "My units"},
                                         NameCase{"42 GRAMS", true, "42 grams"},  // digits stay
                                         NameCase{"@?=$", true, "@?=$"},          // no filter
                                         NameCase{"ÉTÉ", true, "Été"},            // 3 characters
                                         NameCase{"é", false, ""}));  // 1 character, 2 bytes

TEST_F(CustomCategories, ABuiltInNameInAnyCaseAlreadyExists) {
    CustomCategoriesModel model(catalog);
    DialogMessage message = model.Add("TEMPERATURE");
    EXPECT_EQ(message.kind, DialogMessage::Kind::Error);
    EXPECT_EQ(message.text, "This category name already exists.");
    EXPECT_FALSE(message.ClosesDialog());
    EXPECT_EQ(model.LastResult(), CatalogResult::AlreadyExists);
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
}

TEST_F(CustomCategories, ListsEveryCategorySortedIncludingHiddenAndCustom) {
    catalog.AddCategory("apples", Origin::Custom, Persistence::MemoryOnly, false);
    catalog.AddCategory("Zebras", Origin::Custom, Persistence::MemoryOnly);
    catalog.SetCategoryVisible("Distance", false);
    CustomCategoriesModel model(catalog);
    const std::vector<std::string>& names = model.CategoryNames();
    EXPECT_EQ(names.size(), catalog.CategoryCount());
    // Case does not decide the order: "apples" before any built-in "B...".
    EXPECT_EQ(std::count(names.begin(), names.end(), "apples"), 1);
    EXPECT_EQ(names.back(), "Zebras");
    auto apples = std::find(names.begin(), names.end(), "apples");
    auto angle = std::find(names.begin(), names.end(), "Angle");
    auto currency = std::find(names.begin(), names.end(), "Currency");
    EXPECT_LT(angle, apples);
    EXPECT_LT(apples, currency);
    EXPECT_NE(std::find(names.begin(), names.end(), "Distance"), names.end());
}

TEST_F(CustomCategories, RemovingABuiltInIsRefusedAndChangesNothing) {
    CustomCategoriesModel model(catalog);
    std::string name = "Temperature";
    DialogMessage message = model.Remove(&name);
    EXPECT_EQ(message.kind, DialogMessage::Kind::Error);
    EXPECT_EQ(message.text, "You may only remove previously added custom categories.");
    EXPECT_EQ(model.LastResult(), CatalogResult::NotCustom);
    EXPECT_NE(catalog.FindCategory("Temperature"), nullptr);
}

TEST_F(CustomCategories, RemovingACustomCategoryTakesItsStoredUnitsAlong) {
    ASSERT_EQ(catalog.AddCategory("Cooking", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    session.SelectCategory("Cooking");
    ASSERT_EQ(session.Current()->AddUnit("cup", " ", 1.0, 0.0, false, Origin::Custom,
                                         Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(store.EntryNames("CustomUnits").size(), 1u);
    CustomCategoriesModel model(catalog);
    std::string name = "Cooking";
    DialogMessage message = model.Remove(&name);
    EXPECT_EQ(message.kind, DialogMessage::Kind::Success);
    EXPECT_EQ(message.text, "Category [Cooking] was successfully removed.");
    EXPECT_EQ(model.LastResult(), CatalogResult::Done);
    EXPECT_EQ(catalog.FindCategory("Cooking"), nullptr);
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
}

TEST_F(CustomCategories, RemoveWithoutSelectionOrOfAVanishedNameShowsNothing) {
    CustomCategoriesModel model(catalog);
    EXPECT_EQ(model.Remove(nullptr).kind, DialogMessage::Kind::None);
    EXPECT_EQ(model.LastResult(), std::nullopt);
    std::string gone = "Gone";
    EXPECT_EQ(model.Remove(&gone).kind, DialogMessage::Kind::None);
    EXPECT_EQ(model.LastResult(), CatalogResult::NotFound);
}

TEST(NameRules, MalformedUtf8CountsEachByteAndSurvivesCapitalising) {
    std::string bad = "\xff\xfe";
    EXPECT_EQ(CharacterCount(bad), 2u);
    EXPECT_EQ(CapitaliseName(bad), bad);
    EXPECT_EQ(CapitaliseName("\xc3"), "\xc3");  // truncated sequence
}

}  // namespace
