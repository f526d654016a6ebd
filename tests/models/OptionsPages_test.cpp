// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "base/Preferences.h"
#include "catalogue/UnitCatalog.h"
#include "models/GeneralModel.h"
#include "models/VisibleCategoriesModel.h"
#include "support/RecordingStore.h"

namespace {

TEST(GeneralPage, OkWritesTheThreeEntriesInOrder) {
    RecordingStore store;
    Preferences prefs;
    GeneralModel model(prefs);
    EXPECT_FALSE(model.onTop);
    EXPECT_TRUE(model.rememberLast);
    EXPECT_TRUE(model.showAbbreviation);
    model.onTop = true;
    model.showAbbreviation = false;
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Settings/ShowAbbreviation=0", "Settings/OnTop=1",
                                        "Settings/RememberLast=1"}));
    EXPECT_EQ(prefs.onTop, 1);
    EXPECT_EQ(prefs.showAbbreviation, 0);
}

class VisiblePage : public testing::Test {
  protected:
    RecordingStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
};

TEST_F(VisiblePage, RowsAreSortedNamesWithTheirVisibility) {
    catalog.AddCategory("apples", Origin::Custom, Persistence::MemoryOnly);
    catalog.SetCategoryVisible("Numbers", 0);
    catalog.SetCategoryVisible("Distance", 1);
    VisibleCategoriesModel model(catalog);
    ASSERT_EQ(model.Items().size(), catalog.CategoryCount());
    std::vector<std::string> rows;
    for (const auto& item : model.Items()) {
        rows.push_back(item.name);
        EXPECT_EQ(item.checked, catalog.CategoryVisible(item.name) != 0) << item.name;
    }
    auto at = [&](const char* name) { return std::find(rows.begin(), rows.end(), name); };
    EXPECT_LT(at("Angle"), at("apples"));  // case does not decide the order
    EXPECT_LT(at("apples"), at("Area"));
    EXPECT_FALSE(model.Items()[static_cast<std::size_t>(at("Numbers") - rows.begin())].checked);
    EXPECT_FALSE(model.Changed());
}

TEST_F(VisiblePage, OkWritesNothingUnlessTheListHadTheFocus) {
    VisibleCategoriesModel model(catalog);
    model.SetDisplayAll(false);
    store.writes.clear();
    model.Ok(catalog);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(catalog.CategoryVisible("Distance"), 1);

    model.ListFocused();
    model.Ok(catalog);
    // Every row, first to last, in one write of the store.
    ASSERT_EQ(store.writes.size(), catalog.CategoryCount());
    EXPECT_EQ(store.writes.front(), "Visibility/" + model.Items().front().name + "=0");
    EXPECT_EQ(store.writes.back(), "Visibility/" + model.Items().back().name + "=0");
    EXPECT_EQ(store.persists, 1);
    for (const auto& category : catalog.Categories())
        EXPECT_EQ(category->visible, 0) << category->name;
}

TEST_F(VisiblePage, DisplayAllSetsEveryRowAndSingleRowsFollow) {
    VisibleCategoriesModel model(catalog);
    model.SetDisplayAll(false);
    std::size_t distance = 0;
    while (model.Items()[distance].name != "Distance")
        ++distance;
    model.SetChecked(distance, true);
    model.SetChecked(99999, true);  // out of range: ignored
    model.ListFocused();
    model.Ok(catalog);
    EXPECT_EQ(catalog.CategoryVisible("Currency"), 0);
    EXPECT_EQ(catalog.CategoryVisible("Distance"), 1);
    model.SetDisplayAll(true);
    model.Ok(catalog);
    EXPECT_EQ(catalog.CategoryVisible("Currency"), 1);
    EXPECT_TRUE(model.DisplayAll());
}

}  // namespace
