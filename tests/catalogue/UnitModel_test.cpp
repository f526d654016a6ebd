// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "support/CatalogTestSupport.h"
#include "support/RecordingStore.h"

namespace {

class UnitModel : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};

    std::string Convert(std::string_view category, std::string_view from, std::string_view to,
                        double x) {
        EXPECT_TRUE(session.SelectCategory(category));
        EXPECT_TRUE(session.SetInputUnit(from));
        EXPECT_TRUE(session.SetOutputUnit(to));
        return ShownInCurrent(session, prefs, x);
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
    EXPECT_EQ(distance->AddUnit("meter", "x", 7, 0, false, Origin::Custom, Persistence::Stored),
              CatalogResult::AlreadyExists);
    EXPECT_EQ(distance->FindUnit("meter")->factor, 100.0);
    EXPECT_EQ(distance->AddUnit("Meter", " ", 7, 0, false, Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
    EXPECT_EQ(catalog.AddCategory("Distance", Origin::Custom, Persistence::Stored),
              CatalogResult::AlreadyExists);
}

TEST_F(UnitModel, BuiltInsCannotBeRemovedAndNothingIsStored) {
    EXPECT_EQ(catalog.RemoveCategory("Distance"), CatalogResult::NotCustom);
    EXPECT_EQ(catalog.FindCategory("Distance")->RemoveUnit("meter"), CatalogResult::NotCustom);
    EXPECT_EQ(catalog.RemoveCategory("Nope"), CatalogResult::NotFound);
    EXPECT_EQ(catalog.FindCategory("Distance")->RemoveUnit("nope"), CatalogResult::NotFound);
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
}

TEST_F(UnitModel, RemovingACustomUnitDeletesExactlyItsStoredEntry) {
    UnitCategory* distance = catalog.FindCategory("Distance");
    ASSERT_EQ(distance->AddUnit("stride", " ", 76.2, 0, false, Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(
        distance->AddUnit("third", " ", 1.0 / 3, 0, true, Origin::Custom, Persistence::Stored),
        CatalogResult::Done);
    EXPECT_EQ(store.EntryNames("CustomUnits"),
              (std::vector<std::string>{"stride@Distance?val=76.2?i=0",
                                        "third@Distance?val=0.33333333?i=1"}));
    EXPECT_EQ(distance->RemoveUnit("third"), CatalogResult::Done);
    EXPECT_EQ(store.EntryNames("CustomUnits"),
              (std::vector<std::string>{"stride@Distance?val=76.2?i=0"}));
}

// Thousands of units and removals in one category: each unit is found by
// its name (and a removed one is not) however the look-up table was filled
// and emptied.
TEST_F(UnitModel, EveryUnitIsFoundAfterManyAdditionsAndRemovals) {
    catalog.AddCategory("Crowd", Origin::Custom, Persistence::MemoryOnly);
    UnitCategory* crowd = catalog.FindCategory("Crowd");
    const int units = 3000;
    auto nameOf = [](int i) { return "unit " + std::to_string(i); };
    auto removed = [](int i) { return i % 3 == 0 || (i >= 1000 && i < 1400); };
    for (int i = 0; i < units; ++i) {
        ASSERT_EQ(crowd->AddUnit(nameOf(i), " ", i + 1, 0, false, Origin::Custom,
                                 Persistence::MemoryOnly),
                  CatalogResult::Done);
    }
    for (int i = 0; i < units; ++i) {
        if (removed(i)) {
            ASSERT_EQ(crowd->RemoveUnit(nameOf(i)), CatalogResult::Done) << i;
        }
    }
    for (int i = 0; i < units; ++i) {
        const UnitEntry* unit = crowd->FindUnit(nameOf(i));
        if (removed(i)) {
            EXPECT_EQ(unit, nullptr) << i;
            EXPECT_EQ(crowd->RemoveUnit(nameOf(i)), CatalogResult::NotFound) << i;
        } else {
            ASSERT_NE(unit, nullptr) << i;
            EXPECT_EQ(unit->name, nameOf(i));
            EXPECT_EQ(unit->factor, i + 1);
        }
        EXPECT_EQ(
            crowd->AddUnit(nameOf(i), " ", 1, 0, false, Origin::Custom, Persistence::MemoryOnly),
            removed(i) ? CatalogResult::Done : CatalogResult::AlreadyExists)
            << i;
    }
    EXPECT_EQ(crowd->UnitCount(), static_cast<std::size_t>(units));
    crowd->RemoveAllUnits(false);
    EXPECT_EQ(crowd->FindUnit(nameOf(1)), nullptr);
    EXPECT_EQ(crowd->AddUnit(nameOf(1), " ", 1, 0, false, Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
}

TEST_F(UnitModel, RemovingWhatTheFormPointsAtLeavesNoDanglingReference) {
    ASSERT_EQ(catalog.AddCategory("Mine", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    ASSERT_TRUE(session.SelectCategory("Mine"));
    UnitCategory* mine = session.Current();
    ASSERT_EQ(mine->AddUnit("a", " ", 2, 0, false, Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(mine->AddUnit("b", " ", 4, 0, false, Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    session.SetInputUnit("a");
    session.SetOutputUnit("b");
    EXPECT_EQ(ShownInCurrent(session, prefs, 2), "1");
    EXPECT_EQ(mine->RemoveUnit("b"), CatalogResult::Done);
    EXPECT_EQ(session.OutputUnit(), nullptr);
    EXPECT_EQ(ShownInCurrent(session, prefs, 2), "");

    EXPECT_EQ(catalog.RemoveCategory("Mine"), CatalogResult::Done);
    EXPECT_EQ(session.Current(), nullptr);
    EXPECT_EQ(ShownInCurrent(session, prefs, 2), "");
    EXPECT_EQ(session.CurrentCategoryName(), "");
    // The category's units' entries went with it.
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty());
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
}

TEST_F(UnitModel, DisplayNamesAndKinds) {
    const UnitCategory* temperature = catalog.FindCategory("Temperature");
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(DisplayName(*temperature->Units()[0], true), "degree Celsius [°C]");
    EXPECT_EQ(DisplayName(*temperature->Units()[1], false), "degree Fahrenheit");
    EXPECT_EQ(temperature->kind, CategoryKind::Linear);

    const UnitCategory* numbers = catalog.FindCategory("Numbers");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(DisplayName(*numbers->Units()[0], true), "base-02 (binary)");  // abbreviation " "
    EXPECT_EQ(numbers->kind, CategoryKind::NumberBase);

    ASSERT_EQ(catalog.AddCategory("Empty", Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
    EXPECT_TRUE(catalog.FindCategory("Empty")->Units().empty());
    EXPECT_EQ(catalog.FindCategory("Empty")->kind, CategoryKind::Linear);
}

// One function for every kind of category: the form and the command line
// no longer ask which category they are in.
TEST_F(UnitModel, ConvertInputDispatchesOnTheCategorysKind) {
    struct Case {
        const char* category;
        const char* from;
        const char* to;
        const char* input;
        ConversionOutcome::Kind kind;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"Distance", "foot", "inch", "2+3/4", ConversionOutcome::Kind::Value, 33, ""},
        {"Distance", "foot", "inch", "2+", ConversionOutcome::Kind::Fault, 0, ""},
        {"Numbers", "base-10 (decimal)", "base-16 (hexadecimal)", "255",
         ConversionOutcome::Kind::Digits, 0, "ff"},
        {"Numbers", "base-10 (decimal)", "base-16 (hexadecimal)", "99999999999",
         ConversionOutcome::Kind::BadDigits, 0, "Error"},
    };
    for (const Case& c : cases) {
        UnitCategory* category = catalog.FindCategory(c.category);
        const UnitEntry* from = category->FindUnit(c.from);
        const UnitEntry* to = category->FindUnit(c.to);
        ASSERT_TRUE(from && to);
        const ConversionOutcome outcome = category->ConvertInput(*from, *to, c.input, false);
        EXPECT_EQ(outcome.kind, c.kind) << c.input;
        if (c.kind == ConversionOutcome::Kind::Value)
            EXPECT_DOUBLE_EQ(outcome.value, c.value) << c.input;
        else if (c.kind == ConversionOutcome::Kind::Fault)
            EXPECT_NE(outcome.faultCode, 0) << c.input;
        else
            EXPECT_EQ(outcome.text, c.text) << c.input;
    }
    ASSERT_EQ(catalog.AddCategory("Bare", Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
    ASSERT_TRUE(session.SelectCategory("Bare"));
    EXPECT_EQ(session.ConvertInput("1").kind, ConversionOutcome::Kind::NoUnits);
}

// Loading what a user stored reads the file and writes nothing; the flags
// are written when the owner of the store asks.
TEST_F(UnitModel, LoadingCustomizationsWritesNothing) {
    RecordingStore recording;
    recording.WriteInt("Visibility", "Distance", 0);
    recording.WriteString("CustomCategories", "Cooking", "");
    recording.WriteString("CustomUnits", "cup@Cooking?val=250?i=0", " ");
    recording.writes.clear();
    UnitCatalog loaded(recording);
    loaded.LoadCustomizations();
    EXPECT_TRUE(recording.writes.empty());
    EXPECT_FALSE(loaded.CategoryVisible("Distance"));
    ASSERT_NE(loaded.FindCategory("Cooking"), nullptr);
    EXPECT_NE(loaded.FindCategory("Cooking")->FindUnit("cup"), nullptr);

    EXPECT_TRUE(loaded.StoreVisibilityFlags());
    EXPECT_EQ(recording.ReadInt("Visibility", "Cooking", -1), 1);
    EXPECT_EQ(recording.ReadInt("Visibility", "Distance", -1), 0);
}

TEST_F(UnitModel, VisibilityIsWrittenThrough) {
    EXPECT_EQ(catalog.SetCategoryVisible("Distance", false), CatalogResult::Done);
    EXPECT_FALSE(catalog.CategoryVisible("Distance"));
    EXPECT_EQ(store.ReadInt("Visibility", "Distance", 1), 0);
    EXPECT_EQ(catalog.SetCategoryVisible("Nope", false), CatalogResult::NotFound);
    EXPECT_FALSE(catalog.CategoryVisible("Nope"));
}

TEST_F(UnitModel, HistoryKeepsTwentyFiveDistinctPairsNewestFirst) {
    EXPECT_EQ(session.GetHistoryEntry(0), "...");
    session.AddHistoryEntry("A: a >> b");
    session.AddHistoryEntry("C: c >> d");
    session.AddHistoryEntry("A: a >> b");
    session.AddHistoryEntry("abcd");  // four characters or fewer: ignored
    EXPECT_EQ(session.GetHistoryEntry(0), "A: a >> b");
    EXPECT_EQ(session.GetHistoryEntry(1), "C: c >> d");
    EXPECT_EQ(session.GetHistoryEntry(2), "...");
    for (int i = 0; i < 26; ++i)
        session.AddHistoryEntry("pair number " + std::to_string(i));
    EXPECT_EQ(session.GetHistoryEntry(0), "pair number 25");
    EXPECT_EQ(session.GetHistoryEntry(24), "pair number 1");
    EXPECT_EQ(session.GetHistoryEntry(25), "...");
}

struct BaseCase {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
};

class NumberBases : public testing::TestWithParam<BaseCase> {};

TEST_P(NumberBases, ConvertWholeNumbersOfTheBaseAndRefuseTheRest) {
    const BaseCase& c = GetParam();
    EXPECT_EQ(UnitCatalog::ConvertNumberBase(c.text, c.from, c.to), c.expected)
        << c.text << " " << c.from << " -> " << c.to;
}

constexpr const char* kHex = "base-16 (hexadecimal)";
constexpr const char* kDec = "base-10 (decimal)";
constexpr const char* kBin = "base-02 (binary)";

INSTANTIATE_TEST_SUITE_P(
    Table, NumberBases,
    testing::Values(BaseCase{"ff", kHex, kDec, "255"}, BaseCase{"0xFF", kHex, kDec, "255"},
                    BaseCase{"-0x10", kHex, kDec, "-16"}, BaseCase{"-1", kDec, kHex, "ffffffff"},
                    BaseCase{"-1", kDec, kDec, "-1"}, BaseCase{"", kDec, kHex, "0"},
                    BaseCase{"   ", kDec, kHex, "0"},
                    // Blanks around the number are no part of it.
                    BaseCase{"  +42 ", kDec, kBin, "101010"},
                    // "0x" is where a base-16 number starts being typed.
                    BaseCase{"0x", kHex, kDec, "0"}, BaseCase{"-0X", kHex, kDec, "0"},
                    BaseCase{"2147483647", "base-10", "base-36", "zik0zj"},
                    BaseCase{"-2147483648", "base-10", "base-16", "80000000"},
                    BaseCase{"zik0zj", "base-36", kDec, "2147483647"},
                    // What the C library reads up to a stray character is a
                    // wrong answer: refused.
                    BaseCase{"12abc", kDec, kHex, "Error"}, BaseCase{"ff", kDec, kHex, "Error"},
                    BaseCase{"3.5", kDec, kHex, "Error"}, BaseCase{"2^10", kDec, kHex, "Error"},
                    BaseCase{"102", kBin, kDec, "Error"}, BaseCase{"  +42xyz", kDec, kBin, "Error"},
                    BaseCase{"1 2", kDec, kHex, "Error"}, BaseCase{"-", kDec, kHex, "Error"},
                    BaseCase{"+-1", kDec, kHex, "Error"}, BaseCase{"0x", kDec, kHex, "Error"},
                    BaseCase{"10x", kHex, kDec, "Error"}, BaseCase{"0xg", kHex, kDec, "Error"},
                    BaseCase{"0x-1", kHex, kDec, "Error"}, BaseCase{"00x1", kHex, kDec, "Error"},
                    BaseCase{"2147483648", kDec, "base-16", "Error"},
                    BaseCase{"99999999999999999999999", "base-10", "base-16", "Error"},
                    BaseCase{"1", "base-01", "base-10", "Error"},
                    BaseCase{"1", "base-10", "base-37", "Error"},
                    BaseCase{"1", "Numbers", "base-10", "Error"}));

}  // namespace
