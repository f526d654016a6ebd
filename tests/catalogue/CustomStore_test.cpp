// SPDX-License-Identifier: GPL-3.0-or-later

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/CustomStore.h"
#include "catalogue/UnitCatalog.h"
#include "support/RecordingStore.h"
#include "support/TempDir.h"

namespace {

// Custom categories whose names hold the key's own markers; created before
// each key of the table is loaded.
const char* const kAwkwardCategories[] = {"Ki=ng", "val=ue", "A?val=B", "C?i=1", "E@F", "?i=0"};

// One row of the key tables. The four last fields are read only when the expected result is Done,
// so a row for a refused key gives just the key and the result and leaves the rest at their
// defaults.
struct UnitKeyCase {
    const char* key;
    CatalogResult result;
    const char* category = "";
    const char* unit = "";
    double factor = 0.0;
    int inverse = 0;
};

// Lets the test framework print a failing row as its key instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const UnitKeyCase& c) {
    return os << c.key;
}

// The catalogue is built on the store and keeps working with it, so the store is declared first:
// it is then constructed before the catalogue and destroyed after it. Each row of a table gets a
// fresh set.
class UnitKeys : public testing::TestWithParam<UnitKeyCase> {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
};

TEST_P(UnitKeys, LoadOrSkip) {
    const UnitKeyCase& c = GetParam();
    // Added as MemoryOnly so that these categories leave no trace in the store either. ASSERT ends
    // the test at the first refusal, since the rows below need the categories in place.
    for (const char* name : kAwkwardCategories)
        ASSERT_EQ(catalog.AddCategory(name, Origin::Custom, Persistence::MemoryOnly),
                  CatalogResult::Done);
    EXPECT_EQ(catalog.LoadCustomUnit(c.key, Persistence::MemoryOnly), c.result);
    EXPECT_TRUE(store.EntryNames("CustomUnits").empty()) << "a start-up load writes nothing";
    // A refused key has no unit to look up, and its row names no category, so the remaining checks
    // would fail for the wrong reason.
    if (c.result != CatalogResult::Done)
        return;
    UnitCategory* category = catalog.FindCategory(c.category);
    ASSERT_NE(category, nullptr);
    const UnitEntry* unit = category->FindUnit(c.unit);
    ASSERT_NE(unit, nullptr);
    // Exact comparison is fine here: the factors in the rows have few digits, so rounding to eight
    // digits on loading does not change them, and text and literal give the same double.
    EXPECT_EQ(unit->factor, c.factor);
    EXPECT_EQ(unit->inverse, c.inverse);
    // The key carries neither an abbreviation nor an offset, so a loaded unit gets a single space
    // and zero for them.
    EXPECT_EQ(unit->abbreviation, " ");
    EXPECT_EQ(unit->offset, 0.0);
    EXPECT_EQ(unit->custom, 1);
}

// Numbers are read as far as they go: " 2.5kg" gives 2.5 and "1,5" gives 1, the comma ending the
// number. The flag loads as 1 from "10" but as 0 from "2" or from nothing. Among the refused
// factors, "1e999" is beyond the largest double and the long decimal is below the smallest.
// "meter" is taken by a built-in unit, so its key answers AlreadyExists.
INSTANTIATE_TEST_SUITE_P(
    KeysThatLoad, UnitKeys,
    testing::Values(
        UnitKeyCase{"stride@Distance?val=76.2?i=0", CatalogResult::Done, "Distance", "stride", 76.2,
                    0},
        UnitKeyCase{"x@Fuel Consumption?val=100?i=1", CatalogResult::Done, "Fuel Consumption", "x",
                    100, 1},
        UnitKeyCase{"x@Distance?val=2?i=10", CatalogResult::Done, "Distance", "x", 2, 1},
        UnitKeyCase{"x@Distance?val=2?i=", CatalogResult::Done, "Distance", "x", 2, 0},
        UnitKeyCase{"x@Distance?val=2?i=2", CatalogResult::Done, "Distance", "x", 2, 0},
        UnitKeyCase{"x@Distance?val=1e+020?i=0", CatalogResult::Done, "Distance", "x", 1e20, 0},
        UnitKeyCase{"x@Distance?val= 2.5kg?i=0", CatalogResult::Done, "Distance", "x", 2.5, 0},
        // A factor that is not positive and finite would turn every
        // conversion into 0, inf or nan: the unit is left out, its entry kept.
        UnitKeyCase{"x@Distance?val=abc?i=0", CatalogResult::Failed},
        UnitKeyCase{"x@Distance?val=?i=1", CatalogResult::Failed},
        UnitKeyCase{"x@Distance?val=0?i=0", CatalogResult::Failed},
        UnitKeyCase{"x@Distance?val=nan?i=0", CatalogResult::Failed},
        UnitKeyCase{"x@Distance?val=inf?i=1", CatalogResult::Failed},
        UnitKeyCase{"x@Distance?val=-2?i=0", CatalogResult::Failed},
        UnitKeyCase{"x@Distance?val=1e999?i=0", CatalogResult::Failed},
        UnitKeyCase{"x@Distance?val=0.000000000000000000000000000000000000000000000000000000000000"
                    "00000000000000000000000000000000000000000000000000000000000000000000000000"
                    "00000000000000000000000000000000000000000000000000000000000000000000000000"
                    "00000000000000000000000000000000000000000000000000000000000000000000000000"
                    "00000000000000000000000000000000000000000000000000000000000000001?i=0",
                    CatalogResult::Failed},
        // A "@" in the unit name (once typed by pasting) moves the split:
        // the category "b@Distance" does not exist.
        UnitKeyCase{"a@b@Distance?val=100?i=0", CatalogResult::NotFound},
        UnitKeyCase{"x@Distance?val=1,5?i=0", CatalogResult::Done, "Distance", "x", 1, 0},
        UnitKeyCase{"meter@Distance?val=7?i=0", CatalogResult::AlreadyExists}));

// The values are found from the end of the key and the unit name from its start. In
// "u@A?val=B?val=4?i=0" the last "?i=" gives 0, the last "?val=" before it gives 4, and the first
// "@" leaves "A?val=B" as the category. Searching for the first "?val=" instead would cut that
// name short and read "B" as the factor.
INSTANTIATE_TEST_SUITE_P(
    CategoryNamesHoldingTheMarkers, UnitKeys,
    testing::Values(UnitKeyCase{"u@Ki=ng?val=2?i=0", CatalogResult::Done, "Ki=ng", "u", 2, 0},
                    UnitKeyCase{"u@val=ue?val=3?i=1", CatalogResult::Done, "val=ue", "u", 3, 1},
                    UnitKeyCase{"u@A?val=B?val=4?i=0", CatalogResult::Done, "A?val=B", "u", 4, 0},
                    UnitKeyCase{"u@C?i=1?val=5?i=0", CatalogResult::Done, "C?i=1", "u", 5, 0},
                    UnitKeyCase{"u@E@F?val=6?i=1", CatalogResult::Done, "E@F", "u", 6, 1},
                    UnitKeyCase{"u@?i=0?val=7?i=1", CatalogResult::Done, "?i=0", "u", 7, 1}));

// Failed means the key cannot be taken apart: a marker is missing, the markers are in the wrong
// order, or the unit name is empty. NotFound means the parts are sound but no category has that
// name; the comparison minds upper and lower case, so "distance" is not "Distance".
INSTANTIATE_TEST_SUITE_P(KeysThatAreSkipped, UnitKeys,
                         testing::Values(UnitKeyCase{"x@Distance?i=1?val=3", CatalogResult::Failed},
                                         UnitKeyCase{"x@Distance?val=3", CatalogResult::Failed},
                                         UnitKeyCase{"x@Distance?i=1", CatalogResult::Failed},
                                         UnitKeyCase{"x@Distance?val=3i=1", CatalogResult::Failed},
                                         UnitKeyCase{"xDistance?val=3?i=0", CatalogResult::Failed},
                                         UnitKeyCase{"x?val=3@Distance?i=0", CatalogResult::Failed},
                                         UnitKeyCase{"@Distance?val=3?i=0", CatalogResult::Failed},
                                         UnitKeyCase{"", CatalogResult::Failed},
                                         UnitKeyCase{"?i=", CatalogResult::Failed},
                                         UnitKeyCase{"x@Nope?val=3?i=0", CatalogResult::NotFound},
                                         UnitKeyCase{"x@distance?val=3?i=0",
                                                     CatalogResult::NotFound}));

// Has no column for the factor, because the rows that succeed all set 0.8.
struct FactorKeyCase {
    const char* key;
    CatalogResult result;
};

std::ostream& operator<<(std::ostream& os, const FactorKeyCase& c) {
    return os << c.key;
}

class FactorKeys : public testing::TestWithParam<FactorKeyCase> {};

// Store and catalogue are made anew for each row, so a rate set by one key cannot pass for the
// result of the next.
TEST_P(FactorKeys, SetOnlyAUnitNamedInFull) {
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog(store);
    // Currency and its dollar are in the table a new catalogue starts with, so nothing needs
    // loading first. The pointer is kept across the load because the factor is changed in the
    // existing entry, and the final check reads it there.
    const UnitEntry* dollar = catalog.FindCategory("Currency")->FindUnit("United States dollar");
    double before = dollar->factor;
    CatalogResult result = catalog.LoadStoredFactor(GetParam().key);
    EXPECT_EQ(result, GetParam().result);
    // A refused key must leave the old rate exactly as it was, not merely report an error.
    EXPECT_EQ(dollar->factor, result == CatalogResult::Done ? 0.8 : before);
}

// As with unit keys, text after the number is ignored, so "0.8xyz" sets 0.8. The unit must be
// given by its full name: "USD" is looked up and not found. A key without "@" or "?val=", or with
// the two the wrong way round, is Failed before any lookup.
INSTANTIATE_TEST_SUITE_P(
    Table, FactorKeys,
    testing::Values(FactorKeyCase{"United States dollar@Currency?val=0.8", CatalogResult::Done},
                    FactorKeyCase{"United States dollar@Currency?val=0.8xyz", CatalogResult::Done},
                    FactorKeyCase{"USD@Currency?val=0.8", CatalogResult::NotFound},
                    FactorKeyCase{"United States dollar@Nope?val=0.8", CatalogResult::NotFound},
                    FactorKeyCase{"United States dollar@Currency", CatalogResult::Failed},
                    FactorKeyCase{"United States dollar?val=0.8", CatalogResult::Failed},
                    FactorKeyCase{"United States dollar?val=0.8@Currency", CatalogResult::Failed},
                    // Hand edits that would make every amount infinite or negative.
                    FactorKeyCase{"United States dollar@Currency?val=0", CatalogResult::Failed},
                    FactorKeyCase{"United States dollar@Currency?val=-0.8", CatalogResult::Failed},
                    FactorKeyCase{"United States dollar@Currency?val=inf", CatalogResult::Failed},
                    FactorKeyCase{"United States dollar@Currency?val=nan", CatalogResult::Failed},
                    FactorKeyCase{"United States dollar@Currency?val=1e999",
                                  CatalogResult::Failed}));

// Building and parsing must be exact inverses even when the category name looks like the tail of a
// key. The factor 0.125 is a power of two with three digits, so it passes through the text
// unchanged and can be compared exactly.
TEST(StoredKeys, ParsedFromTheirEndsGiveBackWhatWasBuilt) {
    for (const char* category : {"Distance", "Ki=ng", "A?val=B?i=1", "x@y", "val="}) {
        std::string key = StoredUnitKey("unit", category, 0.125, 1);
        auto parts = ParseStoredUnitKey(key);
        ASSERT_TRUE(parts) << key;
        EXPECT_EQ(parts->unitName, "unit");
        EXPECT_EQ(parts->categoryName, category);
        EXPECT_EQ(parts->factor, 0.125);
        EXPECT_EQ(parts->inverse, 1);
    }
}

// What a custom unit works with: its factor written with "%1.8g" and read
// back. A factor read from a text of at most eight digits skips the trip.
struct FactorTextCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    const char* text;
    // True when the parser can tell from the text alone that the value read is already its own
    // eight-digit round trip.
    bool asStored;
};

// The reference the tests measure against, done the long way through text: 1.0 / 3 is written as
// "0.33333333" and comes back as that shorter number.
double WrittenAndReadBack(double factor) {
    return ParseDouble(FormatDouble('g', 8, factor));
}

// Compares bit patterns because == would accept 0.0 for -0.0 and would reject a nan that equals
// the expected one. The message prints both values with enough digits to tell neighbouring doubles
// apart.
void ExpectSameBits(double got, double expected, std::string_view what) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
        << what << ": " << FormatRoundTrip(got) << " vs " << FormatRoundTrip(expected);
}

class FactorText : public testing::TestWithParam<FactorTextCase> {};

TEST_P(FactorText, KeptValueIsTheEightDigitRoundTrip) {
    const std::string key = std::string("unit@Distance?val=") + GetParam().text + "?i=0";
    const auto parts = ParseStoredUnitKey(key);
    // Parsing succeeds even for "0", "-2.5", "inf" and "0.8xyz"; whether a factor is usable is
    // decided when a unit is loaded, not here.
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->factorAsStored, GetParam().asStored);
    const double expected = WrittenAndReadBack(parts->factor);
    ExpectSameBits(StoredFactorValue(parts->factor), expected, "rounded");
    // When the flag is set the caller may skip the rounding, so the value as read must already be
    // the rounded one, down to the last bit.
    if (parts->factorAsStored)
        ExpectSameBits(parts->factor, expected, "as read");
}

// Digits are counted from the first non-zero one, and trailing zeros count: "0.00012345678" has
// eight, "1.000000000" has ten and so is false although its value would survive. A false flag
// costs only the trip through text, while a wrong true would change results after a restart. Near
// the lower end, "2.2250739e-308" is still a normal double, but "2.2250738e-308" falls just below
// the smallest one and is not given the shortcut.
INSTANTIATE_TEST_SUITE_P(
    CustomStore, FactorText,
    testing::Values(FactorTextCase{"EightDigits", "12346.235", true},
                    FactorTextCase{"LeadingZerosDoNotCount", "0.00012345678", true},
                    FactorTextCase{"Exponent", "1.2345678e-300", true},
                    FactorTextCase{"Largest", "1.7976931e+308", true},
                    FactorTextCase{"Big", "1e308", true}, FactorTextCase{"Negative", "-2.5", true},
                    FactorTextCase{"SmallestNormalRoundedDown", "2.2250739e-308", true},
                    FactorTextCase{"NineDigits", "123462.345", false},
                    FactorTextCase{"HalfwayNinthDigit", "1.23456785", false},
                    FactorTextCase{"HalfwayNinthDigitEven", "1.23456775", false},
                    FactorTextCase{"ManyDigits", "12346.2345678", false},
                    FactorTextCase{"TrailingZerosCount", "1.000000000", false},
                    FactorTextCase{"Subnormal", "4.9406565e-324", false},
                    FactorTextCase{"SubnormalBelowSmallestNormal", "2.2250738e-308", false},
                    FactorTextCase{"Hexadecimal", "0x1p-3", false},
                    FactorTextCase{"Zero", "0", false}, FactorTextCase{"Junk", "0.8xyz", false},
                    FactorTextCase{"Infinity", "inf", false}),
    [](const testing::TestParamInfo<FactorTextCase>& row) { return std::string(row.param.name); });

TEST(FactorTexts, EveryEightDigitDecimalAndAnyDoubleKeepTheRoundTrip) {
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(22);
    std::uniform_int_distribution<int> mantissa(10000000, 99999999);
    // With eight-digit whole mantissas this keeps the values between 1e-293 and just under 1e308,
    // inside the range of normal doubles, where the shortcut must apply.
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 20000; ++i) {
        const std::string text =
            std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random));
        // The category "c" need not exist, since parsing does not consult a catalogue.
        const auto parts = ParseStoredUnitKey("u@c?val=" + text + "?i=0");
        ASSERT_TRUE(parts && parts->factorAsStored) << text;
        ExpectSameBits(parts->factor, WrittenAndReadBack(parts->factor), text);
        // Sixty-four random bits can form any double, including subnormals, infinities and nan,
        // which is why the comparison is made on bits.
        const double any = std::bit_cast<double>(random());
        ExpectSameBits(StoredFactorValue(any), WrittenAndReadBack(any), FormatRoundTrip(any));
    }
}

// ---------------------------------------------------------------------------
// Over a restart: one store, a catalogue per run.

class Restart : public testing::Test {
  protected:
    // Declared before the catalogue so that it outlives each catalogue built on it; its contents
    // are what carries over from one run to the next.
    RecordingStore store;
    Preferences prefs;
    // The catalogue of the first run, with nothing loaded yet. Tests make their changes through it
    // before calling Run.
    std::unique_ptr<UnitCatalog> catalog = std::make_unique<UnitCatalog>(store);

    // As the program starts: load what is stored, then write the flags.
    UnitCatalog& Run() {
        // The previous catalogue is destroyed here, so pointers to its categories and units are
        // dead after Run and must be looked up again.
        catalog = std::make_unique<UnitCatalog>(store);
        catalog->LoadCustomizations();
        // Comes after loading, so that custom categories have flags to write and the flags written
        // are those just read, not the defaults.
        catalog->StoreVisibilityFlags();
        return *catalog;
    }
    // Looks in the current catalogue and gives null for a missing category as well as for a
    // missing unit, so a test can check for both at once.
    const UnitEntry* Unit(std::string_view category, std::string_view unit) {
        UnitCategory* c = catalog->FindCategory(category);
        return c ? c->FindUnit(unit) : nullptr;
    }
};

// The unit converts with the stored eight digits from the moment it is
// added, so its results do not change at the next start.
TEST_F(Restart, AFactorKeepsEightSignificantDigits) {
    ASSERT_EQ(catalog->FindCategory("Distance")
                  ->AddUnit("third", " ", 1.0 / 3, 0, false, Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    // 1.0 / 3 is cut to 0.33333333 at once, before any restart; the same figure is expected again
    // after Run.
    EXPECT_EQ(Unit("Distance", "third")->factor, 0.33333333);
    Run();
    ASSERT_NE(Unit("Distance", "third"), nullptr);
    EXPECT_EQ(Unit("Distance", "third")->factor, 0.33333333);
}

TEST_F(Restart, CustomCategoriesAndTheirUnitsComeBack) {
    for (const char* name : kAwkwardCategories) {
        ASSERT_EQ(catalog->AddCategory(name, Origin::Custom, Persistence::Stored),
                  CatalogResult::Done);
        // The factor 4 and the inverse flag are expected back. The abbreviation "ab" is passed so
        // that the check for a single space below means something.
        ASSERT_EQ(catalog->FindCategory(name)->AddUnit("u", "ab", 4, 0, true, Origin::Custom,
                                                       Persistence::Stored),
                  CatalogResult::Done);
    }
    Run();
    for (const char* name : kAwkwardCategories) {
        SCOPED_TRACE(name);
        ASSERT_NE(catalog->FindCategory(name), nullptr);
        EXPECT_EQ(catalog->FindCategory(name)->custom, 1);
        const UnitEntry* u = Unit(name, "u");
        ASSERT_NE(u, nullptr) << "the units of a category named with a key marker were lost";
        EXPECT_EQ(u->factor, 4);
        EXPECT_EQ(u->inverse, 1);
        EXPECT_EQ(u->abbreviation, " ");  // abbreviations are not stored
    }
}

TEST_F(Restart, RemovedUnitsAndCategoriesStayRemoved) {
    ASSERT_EQ(catalog->AddCategory("Cooking", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(catalog->FindCategory("Cooking")->AddUnit("cup", " ", 250, 0, false, Origin::Custom,
                                                        Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(catalog->FindCategory("Cooking")->AddUnit("spoon", " ", 15, 0, false, Origin::Custom,
                                                        Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(catalog->FindCategory("Distance")
                  ->AddUnit("stride", " ", 76.2, 0, false, Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(
        catalog->FindCategory("Distance")
            ->AddUnit("double stride", " ", 152.4, 0, false, Origin::Custom, Persistence::Stored),
        CatalogResult::Done);

    // "stride" is the tail of "double stride", so removing the longer name must match whole names
    // and leave the other entry alone.
    ASSERT_EQ(catalog->FindCategory("Distance")->RemoveUnit("double stride"), CatalogResult::Done);
    // Removing the category must also erase the entries of its cup and spoon, which are still in
    // it.
    ASSERT_EQ(catalog->RemoveCategory("Cooking"), CatalogResult::Done);
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
    // Comparing the whole list shows both that nothing else is left and how the surviving unit is
    // spelled in the store.
    EXPECT_EQ(store.EntryNames("CustomUnits"),
              std::vector<std::string>{"stride@Distance?val=76.2?i=0"});

    Run();
    EXPECT_EQ(catalog->FindCategory("Cooking"), nullptr);
    EXPECT_EQ(Unit("Distance", "double stride"), nullptr);
    EXPECT_NE(Unit("Distance", "stride"), nullptr);
}

TEST_F(Restart, StoredEntriesAreLaidOverTheBuiltInTable) {
    store.WriteString("CustomCategories", "Distance", "");  // a built-in name
    store.WriteString("CustomUnits", "meter@Distance?val=7?i=0", " ");
    store.WriteString("CustomUnits", "stride@Distance?val=76.2?i=0", " ");
    // The factor is part of the entry's name, so two entries for the same unit can stand side by
    // side in the store.
    store.WriteString("CustomUnits", "stride@Distance?val=99?i=0", " ");
    store.WriteString("CustomUnits", "u@Nope?val=1?i=0", " ");
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.8", " ");
    store.WriteString("CurrencyValues", "USD@Currency?val=0.5", " ");
    store.WriteInt("Visibility", "Numbers", 0);
    store.WriteInt("Visibility", "Gone", 0);

    Run();
    EXPECT_EQ(catalog->FindCategory("Distance")->custom, 0);
    // The stored 7 is refused because the name is taken, so the built-in factor and the built-in
    // mark both stay.
    EXPECT_EQ(Unit("Distance", "meter")->factor, 100.0);
    EXPECT_EQ(Unit("Distance", "meter")->custom, 0);
    EXPECT_EQ(Unit("Distance", "stride")->factor, 76.2) << "the first one listed wins";
    // The "USD" entry comes later with 0.5; had it been matched, the rate would not be 0.8.
    EXPECT_EQ(Unit("Currency", "United States dollar")->factor, 0.8);
    EXPECT_EQ(catalog->CategoryVisible("Numbers"), 0);
    EXPECT_EQ(catalog->FindCategory("Gone"), nullptr);
    // Skipped entries stay for the next start, untouched.
    EXPECT_EQ(store.EntryNames("CustomUnits").size(), 4u);
    EXPECT_EQ(store.EntryNames("CurrencyValues").size(), 2u);
    // The default passed is 1, so reading 0 proves that the entry is still there.
    EXPECT_EQ(store.ReadInt("Visibility", "Gone", 1), 0);
}

TEST_F(Restart, AStoredZeroFactorLeavesTheLastGoodRateAndTheEntry) {
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.8", " ");
    // Listed after the good rate on purpose: refusing it must leave 0.8 in place, not put back the
    // built-in rate.
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0", " ");
    Run();
    EXPECT_EQ(Unit("Currency", "United States dollar")->factor, 0.8);
    // One euro comes to 1 / 0.8 = 1.25 dollars, so the kept rate is also the one conversions use.
    EXPECT_DOUBLE_EQ(ConvertBetween(*Unit("Currency", "European euro"),
                                    *Unit("Currency", "United States dollar"), 1),
                     1.25);
    EXPECT_EQ(store.EntryNames("CurrencyValues").size(), 2u);
}

TEST_F(Restart, CustomUnitsFindCategoriesListedAfterThem) {
    // The store lists the units' section first; categories still load first.
    store.WriteString("CustomUnits", "cup@Cooking?val=250?i=0", " ");
    store.WriteString("CustomCategories", "Cooking", "");
    Run();
    // Had the units been loaded in the order listed, "Cooking" would not have existed yet and the
    // cup would have been skipped.
    ASSERT_NE(Unit("Cooking", "cup"), nullptr);
    EXPECT_EQ(Unit("Cooking", "cup")->factor, 250);
}

TEST_F(Restart, EveryCategoryGetsAVisibilityEntryInOneWrite) {
    ASSERT_EQ(catalog->AddCategory("Cooking", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    store.WriteInt("Visibility", "Distance", 0);
    // Taken after the test's own write above, so that the difference counts what Run causes and
    // nothing else.
    int before = store.persists;
    Run();
    // The flags go out together; a write for each category would raise the count by the number of
    // categories.
    EXPECT_EQ(store.persists - before, 1);
    std::vector<std::string> names = store.EntryNames("Visibility");
    EXPECT_EQ(names.size(), catalog->CategoryCount());
    for (const auto& category : catalog->Categories()) {
        // The default of -1 is no flag value, so a category without an entry fails here.
        EXPECT_EQ(store.ReadInt("Visibility", category->name, -1), category->visible)
            << category->name;
    }
    EXPECT_EQ(catalog->CategoryVisible("Distance"), 0);
    EXPECT_EQ(catalog->CategoryVisible("Cooking"), 1);
}

TEST_F(Restart, AnOverlongEntryNameIsPassedOverAndTheRestLoads) {
    store.WriteString("CustomCategories", "Cooking", "");
    // Placed between two good names: a listing that stopped at it would still find Cooking but
    // would lose Baking.
    store.WriteString("CustomCategories", std::string(200, 'c'), "");
    store.WriteString("CustomCategories", "Baking", "");
    Run();
    EXPECT_NE(catalog->FindCategory("Cooking"), nullptr);
    EXPECT_EQ(catalog->FindCategory(std::string(200, 'c')), nullptr);
    EXPECT_NE(catalog->FindCategory("Baking"), nullptr);
    EXPECT_TRUE(store.ReadValue("CustomCategories", std::string(200, 'c'))) << "and stays";
}

// Names the dialogs accept are at most 25 characters; in four-byte
// characters the key is over 199 bytes but far under 199 characters, and
// every unit listed after it still loads.
TEST_F(Restart, UnitsNamedInFourByteCharactersDoNotEndTheListing) {
    std::string category;
    std::string unit;
    // Each name comes to 25 characters and 100 bytes.
    for (int i = 0; i < 25; ++i) {
        category += "\xF0\x9F\x8D\xB0";
        unit += "\xF0\x9F\x8D\xA9";
    }
    ASSERT_EQ(catalog->AddCategory(category, Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(catalog->FindCategory(category)->AddUnit(unit, " ", 2, 0, false, Origin::Custom,
                                                       Persistence::Stored),
              CatalogResult::Done);
    ASSERT_EQ(catalog->FindCategory("Distance")
                  ->AddUnit("after", " ", 3, 0, false, Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    // Makes sure the test still exercises what it is for. The first key is 100 + 1 + 100 bytes for
    // the names and "@", plus 10 for "?val=2?i=0": 211 bytes, but only 61 characters. The "after"
    // unit was added later and so is listed behind it.
    ASSERT_GT(store.EntryNames("CustomUnits").front().size(), 199u);
    Run();
    EXPECT_NE(Unit(category, unit), nullptr);
    EXPECT_NE(Unit("Distance", "after"), nullptr);
}

TEST(RestartFromFile, CustomisationsSurviveTheIniFile) {
    TempDir dir;
    Preferences prefs;
    // Names an INI file could garble: a non-ASCII letter, an equals sign, blanks at both ends, a
    // bracketed name like a section heading, and a leading "#" like a comment.
    const std::vector<std::string> categories = {"Café", "Ki=ng", " padded ", "[x]", "#hash"};
    {
        // This store and its catalogue live in an inner block, so they are gone before the file is
        // opened again and the second catalogue can learn the names only from disk.
        FileSettingsStore store(dir / "Vardimo.INI");
        UnitCatalog catalog(store);
        for (const std::string& name : categories) {
            ASSERT_EQ(catalog.AddCategory(name, Origin::Custom, Persistence::Stored),
                      CatalogResult::Done);
            ASSERT_EQ(catalog.FindCategory(name)->AddUnit("tasse", " ", 1.0 / 7, 0, true,
                                                          Origin::Custom, Persistence::Stored),
                      CatalogResult::Done);
        }
        catalog.SetCategoryVisible("Ki=ng", 0);
    }
    FileSettingsStore store(dir / "Vardimo.INI");
    UnitCatalog catalog(store);
    catalog.LoadCustomizations();
    for (const std::string& name : categories) {
        SCOPED_TRACE(name);
        ASSERT_NE(catalog.FindCategory(name), nullptr);
        const UnitEntry* u = catalog.FindCategory(name)->FindUnit("tasse");
        ASSERT_NE(u, nullptr);
        // 1.0 / 7 is 0.142857142..., which eight digits turn into 0.14285714.
        EXPECT_EQ(u->factor, 0.14285714);
        EXPECT_EQ(u->inverse, 1);
    }
    EXPECT_EQ(catalog.CategoryVisible("Ki=ng"), 0);
}

// Units left in the store until asked for give the catalogue the eager
// load gives: the same units in the same order with the same factors, in
// custom and built-in categories, with the same keys refused.
std::vector<std::string> UnitsOf(const UnitCatalog& catalog) {
    std::vector<std::string> out;
    for (const auto& category : catalog.Categories()) {
        // Walking the units counts as asking for them, so on a catalogue with units still waiting
        // this loop also brings them in, one category at a time.
        for (const auto& unit : category->Units()) {
            // The factor is written with round-trip digits, so two lists are equal only if the
            // factors are the same doubles and not merely close.
            out.push_back(category->name + "|" + unit->name + "|" + FormatRoundTrip(unit->factor) +
                          (unit->inverse ? "|1" : "|0"));
        }
    }
    return out;
}

class UnitsWhenAsked : public testing::Test {
  protected:
    void SetUp() override {
        store.WriteString(settings::kCustomCategoriesSection, "Brewing", "");
        store.WriteString(settings::kCustomCategoriesSection, "Malting", "");
        // Categories are interleaved so that order is put to the test. The second "pint", the
        // negative factor and the unknown category must be refused, which leaves barrel and pint
        // in Brewing, sack and kiln in Malting, and one unit added to the built-in Distance. The
        // first pint has twelve digits, so both ways of loading must round it to 0.12345679.
        for (const char* key : {"barrel@Brewing?val=2?i=0", "pint@Brewing?val=0.123456789012?i=1",
                                "sack@Malting?val=3?i=0", "league of old@Distance?val=4800?i=0",
                                "pint@Brewing?val=9?i=0", "bad@Brewing?val=-1?i=0",
                                "lost@Nowhere?val=1?i=0", "kiln@Malting?val=5?i=1"})
            store.WriteString(settings::kCustomUnitsSection, key, " ");
    }
    MemorySettingsStore store;
};

TEST_F(UnitsWhenAsked, ArriveAsTheEagerLoadGivesThem) {
    UnitCatalog eager(store);
    eager.LoadCustomizations();
    EXPECT_FALSE(eager.UnitsPending());

    // One category looked at first, then the rest at once.
    UnitCatalog lazy(store);
    // With true, the categories are loaded but their units stay in the store until someone asks
    // for them.
    lazy.LoadCustomizations(true);
    EXPECT_TRUE(lazy.UnitsPending());
    const UnitEntry* sack = lazy.FindCategory("Malting")->FindUnit("sack");
    ASSERT_NE(sack, nullptr);
    EXPECT_EQ(sack->factor, 3);
    // The two are sack and kiln: one look brings in all of a category's units, although they are
    // far apart in the listing.
    EXPECT_EQ(lazy.FindCategory("Malting")->UnitCount(), 2u);
    // Brewing and Distance have not been looked at, so their units still wait.
    EXPECT_TRUE(lazy.UnitsPending());
    lazy.LoadPendingUnits();
    EXPECT_FALSE(lazy.UnitsPending());
    // Malting was filled before the others, yet the order must match that of the eager load.
    EXPECT_EQ(UnitsOf(lazy), UnitsOf(eager));

    // Every category a look at a time.
    UnitCatalog byLooks(store);
    byLooks.LoadCustomizations(true);
    // There is no call to LoadPendingUnits here; UnitsOf does the loading by looking at each
    // category.
    EXPECT_EQ(UnitsOf(byLooks), UnitsOf(eager));
    // The entry for "Nowhere" belongs to no category that could be looked at, and it must not keep
    // the catalogue pending.
    EXPECT_FALSE(byLooks.UnitsPending());
}

TEST_F(UnitsWhenAsked, ChangesToAWaitingCategorySeeItsStoredUnits) {
    UnitCatalog catalog(store);
    catalog.LoadCustomizations(true);
    // The name is a stored unit's, still in the store: taken.
    EXPECT_EQ(catalog.FindCategory("Brewing")->AddUnit("barrel", " ", 7, 0, false, Origin::Custom,
                                                       Persistence::Stored),
              CatalogResult::AlreadyExists);
    // Removing a waiting category erases its stored units too.
    ASSERT_EQ(catalog.RemoveCategory("Malting"), CatalogResult::Done);
    // Neither unit had been asked for, so the removal must find their entries in the store itself.
    // If they were left behind, a new category called "Malting" would get them back at the next
    // start.
    EXPECT_FALSE(store.ReadValue(settings::kCustomUnitsSection, "sack@Malting?val=3?i=0"));
    EXPECT_FALSE(store.ReadValue(settings::kCustomUnitsSection, "kiln@Malting?val=5?i=1"));
    // The neighbouring category's entries must come through the removal untouched.
    EXPECT_TRUE(store.ReadValue(settings::kCustomUnitsSection, "barrel@Brewing?val=2?i=0"));
    catalog.LoadPendingUnits();
    // These are barrel and the first pint: neither the refused barrel above nor the stored
    // duplicate and the negative factor add to the count.
    EXPECT_EQ(catalog.FindCategory("Brewing")->UnitCount(), 2u);
}

}  // namespace
