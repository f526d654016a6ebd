#include <gtest/gtest.h>

#include "catalogue/UnitCatalog.h"
#include "shell/General.h"
#include "shell/Preferences.h"
#include "shell/Visible.h"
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
    CUnitCatalog catalog{store, prefs};
};

TEST_F(VisiblePage, RowsAreSortedNamesWithTheirVisibility) {
    catalog.AddCategory("apples", 0, 1, 1);
    catalog.SetCategoryVisible("Numbers", 0);
    store.writes.clear();
    VisibleModel model(catalog);
    std::vector<std::string> rows;
    for (const auto& item : model.Items())
        rows.push_back(item.name + (item.checked ? "+" : "-"));
    EXPECT_EQ(rows, (std::vector<std::string>{"apples+", "Currency+", "Distance+",
                                              "Fuel Consumption+", "Numbers-", "Temperature+"}));
    EXPECT_FALSE(model.Changed());
}

TEST_F(VisiblePage, OkWritesNothingUnlessTheListHadTheFocus) {
    VisibleModel model(catalog);
    model.SetDisplayAll(false);
    model.Ok(catalog);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(catalog.CategoryVisible("Distance"), 1);

    model.ListFocused();
    model.Ok(catalog);
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Visibility/Currency=0", "Visibility/Distance=0",
                                        "Visibility/Fuel Consumption=0", "Visibility/Numbers=0",
                                        "Visibility/Temperature=0"}));
    EXPECT_EQ(catalog.CategoryVisible("Distance"), 0);
}

TEST_F(VisiblePage, DisplayAllSetsEveryRowAndSingleRowsFollow) {
    VisibleModel model(catalog);
    model.SetDisplayAll(false);
    model.SetChecked(1, true);
    model.SetChecked(99, true);  // out of range: ignored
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
