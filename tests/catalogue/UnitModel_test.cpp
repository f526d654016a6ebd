#include <cmath>

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"

namespace {

class UnitModel : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store, prefs};

    std::string Convert(std::string_view category, std::string_view from, std::string_view to,
                        double x) {
        EXPECT_TRUE(catalog.SelectCategory(category));
        EXPECT_TRUE(catalog.Current()->SetInputUnit(from));
        EXPECT_TRUE(catalog.Current()->SetOutputUnit(to));
        return catalog.ConvertInCurrent(x);
    }
};

TEST_F(UnitModel, TemperaturesConvertWithoutRoundingNoise) {
    EXPECT_EQ(Convert("Temperature", "degree Fahrenheit", "degree Celsius", 212), "100");
    EXPECT_EQ(Convert("Temperature", "degree Celsius", "degree Fahrenheit", 100), "212");
    // Read -1.7769999e-009 while the factor and offset were the decimals
    // 0.5555555555 and -17.777777777777 rather than 5/9 and -160/9.
    EXPECT_EQ(Convert("Temperature", "degree Fahrenheit", "degree Celsius", 32), "0");
}

TEST_F(UnitModel, InverseUnitsOnEitherSide) {
    EXPECT_EQ(Convert("Fuel Consumption", "liter/100-kilometer", "kilometer/liter", 10), "10");
    EXPECT_EQ(Convert("Fuel Consumption", "kilometer/liter", "liter/100-kilometer", 10), "10");
    // A zero into an inverse unit is an IEEE infinity, not a crash.
    EXPECT_EQ(Convert("Fuel Consumption", "liter/100-kilometer", "kilometer/liter", 0), "inf");
}

TEST_F(UnitModel, AddingNeverOverwritesAndNamesAreCaseSensitive) {
    UnitCategory* distance = catalog.FindCategory("Distance");
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->AddUnit("meter", "x", 7, 0, 0, 1, 1), AlreadyExists);
    EXPECT_EQ(distance->FindUnit("meter")->factor, 100.0);
    EXPECT_EQ(distance->AddUnit("Meter", " ", 7, 0, 0, 1, 0), Done);
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
    EXPECT_EQ(catalog.AddCategory("Distance", 1, 1, 1), AlreadyExists);
}

TEST_F(UnitModel, BuiltInsCannotBeRemovedAndNothingIsStored) {
    EXPECT_EQ(catalog.RemoveCategory("Distance"), NotCustom);
    EXPECT_EQ(catalog.FindCategory("Distance")->RemoveUnit("meter"), NotCustom);
    EXPECT_EQ(catalog.RemoveCategory("Nope"), NotFound);
    EXPECT_EQ(catalog.FindCategory("Distance")->RemoveUnit("nope"), NotFound);
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
}

TEST_F(UnitModel, RemovingACustomUnitDeletesExactlyItsStoredEntry) {
    UnitCategory* distance = catalog.FindCategory("Distance");
    ASSERT_EQ(distance->AddUnit("stride", " ", 76.2, 0, 0, 1, 1), Done);
    ASSERT_EQ(distance->AddUnit("third", " ", 1.0 / 3, 0, 1, 1, 1), Done);
    EXPECT_EQ(store.EntryNames("CustomUnits"),
              (std::vector<std::string>{"stride@Distance?val=76.2?i=0",
                                        "third@Distance?val=0.33333333?i=1"}));
    EXPECT_EQ(distance->RemoveUnit("third"), Done);
    EXPECT_EQ(store.EntryNames("CustomUnits"),
              (std::vector<std::string>{"stride@Distance?val=76.2?i=0"}));
}

TEST_F(UnitModel, RemovingWhatTheFormPointsAtLeavesNoDanglingReference) {
    ASSERT_EQ(catalog.AddCategory("Mine", 1, 1, 1), Done);
    ASSERT_TRUE(catalog.SelectCategory("Mine"));
    ASSERT_EQ(catalog.AddUnitToCurrent("a", " ", 2, 0, 0, 1, 1), Done);
    ASSERT_EQ(catalog.AddUnitToCurrent("b", " ", 4, 0, 0, 1, 1), Done);
    catalog.Current()->SetInputUnit("a");
    catalog.Current()->SetOutputUnit("b");
    EXPECT_EQ(catalog.ConvertInCurrent(2), "1");
    EXPECT_EQ(catalog.RemoveUnitFromCurrent("b"), Done);
    EXPECT_EQ(catalog.Current()->outputUnit, nullptr);
    EXPECT_EQ(catalog.ConvertInCurrent(2), "");

    EXPECT_EQ(catalog.RemoveCategory("Mine"), Done);
    EXPECT_EQ(catalog.Current(), nullptr);
    EXPECT_EQ(catalog.ConvertInCurrent(2), "");
    EXPECT_EQ(catalog.CurrentCategoryName(), "");
    // The category's units' entries went with it.
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
}

TEST_F(UnitModel, DisplayNamesAndWalks) {
    ASSERT_TRUE(catalog.SelectCategory("Temperature"));
    catalog.Current()->RestartUnits();
    EXPECT_EQ(catalog.NextDisplayNameInCurrent(1), "degree Celsius [°C]");
    EXPECT_EQ(catalog.NextDisplayNameInCurrent(0), "degree Fahrenheit");

    ASSERT_TRUE(catalog.SelectCategory("Numbers"));
    catalog.Current()->RestartUnits();
    EXPECT_EQ(catalog.NextDisplayNameInCurrent(1), "base-02 (binary)");  // abbreviation " "

    ASSERT_EQ(catalog.AddCategory("Empty", 0, 1, 1), Done);
    catalog.SelectCategory("Empty");
    catalog.Current()->RestartUnits();
    EXPECT_EQ(catalog.NextDisplayNameInCurrent(1), "");
    EXPECT_EQ(catalog.Current()->NextUnit(), nullptr);

    std::size_t count = 0;
    catalog.RestartCategories();
    while (catalog.NextCategory())
        ++count;
    EXPECT_EQ(count, catalog.CategoryCount());
}

TEST_F(UnitModel, VisibilityIsWrittenThrough) {
    EXPECT_EQ(catalog.SetCategoryVisible("Distance", 0), Done);
    EXPECT_EQ(catalog.CategoryVisible("Distance"), 0);
    EXPECT_EQ(store.ReadInt("Visibility", "Distance", 1), 0);
    EXPECT_EQ(catalog.SetCategoryVisible("Nope", 0), NotFound);
    EXPECT_EQ(catalog.CategoryVisible("Nope"), 0);
}

TEST_F(UnitModel, HistoryKeepsTwentyFiveDistinctPairsNewestFirst) {
    EXPECT_EQ(catalog.GetHistoryEntry(0), "...");
    catalog.AddHistoryEntry("A: a >> b");
    catalog.AddHistoryEntry("C: c >> d");
    catalog.AddHistoryEntry("A: a >> b");
    catalog.AddHistoryEntry("abcd");  // four characters or fewer: ignored
    EXPECT_EQ(catalog.GetHistoryEntry(0), "A: a >> b");
    EXPECT_EQ(catalog.GetHistoryEntry(1), "C: c >> d");
    EXPECT_EQ(catalog.GetHistoryEntry(2), "...");
    for (int i = 0; i < 26; ++i)
        catalog.AddHistoryEntry("pair number " + std::to_string(i));
    EXPECT_EQ(catalog.GetHistoryEntry(0), "pair number 25");
    EXPECT_EQ(catalog.GetHistoryEntry(24), "pair number 1");
    EXPECT_EQ(catalog.GetHistoryEntry(25), "...");
}

struct BaseCase {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
};

class NumberBases : public testing::TestWithParam<BaseCase> {};

TEST_P(NumberBases, ConvertsLikeTheCLibraryReads) {
    const BaseCase& c = GetParam();
    EXPECT_EQ(UnitCatalog::ConvertNumberBase(c.text, c.from, c.to), c.expected)
        << c.text << " " << c.from << " -> " << c.to;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberBases,
    testing::Values(BaseCase{"ff", "base-16 (hexadecimal)", "base-10 (decimal)", "255"},
                    BaseCase{"0xFF", "base-16 (hexadecimal)", "base-10 (decimal)", "255"},
                    BaseCase{"-1", "base-10 (decimal)", "base-16 (hexadecimal)", "ffffffff"},
                    BaseCase{"-1", "base-10 (decimal)", "base-10 (decimal)", "-1"},
                    BaseCase{"102", "base-02 (binary)", "base-10 (decimal)", "2"},
                    BaseCase{"", "base-10 (decimal)", "base-16 (hexadecimal)", "0"},
                    BaseCase{"  +42xyz", "base-10 (decimal)", "base-02 (binary)", "101010"},
                    BaseCase{"2147483647", "base-10", "base-36", "zik0zj"},
                    BaseCase{"-2147483648", "base-10", "base-16", "80000000"},
                    BaseCase{"2147483648", "base-10 (decimal)", "base-16", "Error"},
                    BaseCase{"99999999999999999999999", "base-10", "base-16", "Error"},
                    BaseCase{"1", "base-01", "base-10", "Error"},
                    BaseCase{"1", "base-10", "base-37", "Error"},
                    BaseCase{"1", "Numbers", "base-10", "Error"}));

}  // namespace
