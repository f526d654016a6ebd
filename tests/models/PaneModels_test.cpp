// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/HistoryRows.h"
#include "models/Session.h"
#include "models/UnitSearch.h"

namespace {

class Panes : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    UnitSearch search;

    int RowOf(std::string_view text) {
        const std::vector<std::string> rows = Shown(search);
        auto it = std::find(rows.begin(), rows.end(), text);
        return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    }

  public:
    static std::vector<std::string> Shown(const UnitSearch& s) {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < s.RowCount(); ++i)
            rows.emplace_back(s.Row(i));
        return rows;
    }
};

TEST_F(Panes, HistoryRowsAreAlwaysTwentyFive) {
    auto rows = HistoryRows(session);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows.front(), "...");
    session.AddHistoryEntry("Distance: meter >> foot");
    rows = HistoryRows(session);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "Distance: meter >> foot");
    EXPECT_EQ(rows[1], "...");
}

TEST_F(Panes, HistoryDoubleClickMakesThePairCurrent) {
    session.AddHistoryEntry("Temperature: Kelvin >> degree Celsius");
    session.SelectCategory("Distance");
    ASSERT_TRUE(PickHistoryRow(session, 0));
    EXPECT_EQ(session.CurrentCategoryName(), "Temperature");
    EXPECT_EQ(session.InputUnit()->name, "Kelvin");
    EXPECT_EQ(session.OutputUnit()->name, "degree Celsius");
}

TEST_F(Panes, HistoryDoubleClickOnNothingUsefulChangesNothing) {
    session.AddHistoryEntry("Removed: a >> b");
    session.SelectCategory("Distance");
    EXPECT_FALSE(PickHistoryRow(session, 0));  // category gone
    EXPECT_FALSE(PickHistoryRow(session, 1));  // placeholder
    EXPECT_FALSE(PickHistoryRow(session, -1));
    EXPECT_EQ(session.CurrentCategoryName(), "Distance");
}

struct SplitCase {
    const char* entry;
    bool isPair;
    const char* category;
    const char* input;
    const char* output;
};

class HistorySplit : public testing::TestWithParam<SplitCase> {};

TEST_P(HistorySplit, SplitsAtTheFirstSeparators) {
    const SplitCase& c = GetParam();
    auto pair = SplitHistoryEntry(c.entry);
    ASSERT_EQ(pair.has_value(), c.isPair);
    if (!c.isPair)
        return;
    EXPECT_EQ(pair->category, c.category);
    EXPECT_EQ(pair->inputUnit, c.input);
    EXPECT_EQ(pair->outputUnit, c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HistorySplit,
    testing::Values(SplitCase{"Distance: meter >> foot", true, "Distance", "meter", "foot"},
                    SplitCase{"...", false, "", "", ""},
                    SplitCase{"A: b: c >> d >> e", true, "A", "b: c", "d >> e"},
                    // Separators that overlap must not read outside the text.
                    SplitCase{"X >> Y: Z", true, "X >> Y", "", "Y: Z"}));

TEST_F(Panes, SearchListsEveryUnitHiddenCategoriesIncluded) {
    catalog.SetCategoryVisible("Temperature", 0);
    session.SelectCategory("Distance");
    search.Build(catalog);
    EXPECT_EQ(session.CurrentCategoryName(), "Distance");
    EXPECT_NE(RowOf("Temperature >> Kelvin [K]"), -1);
    EXPECT_NE(RowOf("Numbers >> base-02 (binary)"), -1);
    EXPECT_NE(RowOf("Coordinate >> UTM (northing, easting, zone, hemisphere) "), -1);
    std::size_t units = 0;
    for (const auto& category : catalog.Categories())
        units += category->UnitCount();
    const std::vector<std::string> rows = Shown(search);
    EXPECT_EQ(rows.size(), units + 3);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](std::string a, std::string b) {
        for (std::string* s : {&a, &b})
            for (char& c : *s)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return a < b;
    }));
}

struct FilterCase {
    const char* typed;
    const char* mustShow;  // one row the result holds
    const char* mustNotShow;
};

class SearchFilter : public Panes, public testing::WithParamInterface<FilterCase> {};

TEST_P(SearchFilter, MatchesAnywhereIgnoringCase) {
    const FilterCase& c = GetParam();
    search.Build(catalog);
    search.Filter(c.typed);
    const std::vector<std::string> rows = Shown(search);
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.mustShow), rows.end()) << c.typed;
    EXPECT_EQ(std::find(rows.begin(), rows.end(), c.mustNotShow), rows.end()) << c.typed;
    for (const auto& row : rows) {
        std::string lower = row;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::string needle = c.typed;
        for (char& ch : needle)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(lower.find(needle), std::string::npos) << row;
    }
    // In list order, as the list shows them.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return ListLess(a, b);
    })) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, SearchFilter,
    testing::Values(FilterCase{"meter", "Distance >> meter [m]", "Distance >> foot [ft]"},
                    FilterCase{"METER", "Distance >> meter [m]", "Temperature >> Kelvin [K]"},
                    FilterCase{"ft", "Distance >> foot [ft]", "Distance >> meter [m]"},
                    FilterCase{"", "Temperature >> Kelvin [K]", "no such row"},
                    FilterCase{"difference",
                               "Temperature Difference >> degree Celsius (difference) [Δ°C]",
                               "Temperature >> degree Celsius [°C]"},
                    FilterCase{"utm", "Coordinate >> UTM (northing, easting, zone, hemisphere) ",
                               "Distance >> meter [m]"},
                    FilterCase{"LATITUDE", "Coordinate >> latitude and longitude (decimal)",
                               "Coordinate >> UTM (northing, easting, zone, hemisphere) "}));

TEST_F(Panes, TextMatchingNothingEmptiesTheListAndEmptyTextRestoresIt) {
    search.Build(catalog);
    const std::size_t all = search.RowCount();
    EXPECT_EQ(search.Filter("zzqq nothing like it"), 0u);
    EXPECT_EQ(search.Filter(""), all);
    EXPECT_EQ(search.Filter("coordinate"), 3u);
    // No match runs from the end of one row into the next.
    EXPECT_EQ(search.Filter("]\n"), 0u);
    EXPECT_EQ(search.Filter("[k]\ntemperature"), 0u);
}

// The keys a user types one after another: each step narrows the rows of the
// step before when it can, and must show what a search from scratch shows.
struct TypingCase {
    const char* name;
    std::vector<const char*> steps;
};

class SearchTyping : public Panes, public testing::WithParamInterface<TypingCase> {};

TEST_P(SearchTyping, NarrowingShowsWhatAFreshSearchShows) {
    search.Build(catalog);
    for (const char* typed : GetParam().steps) {
        UnitSearch fresh;
        fresh.Build(catalog);
        fresh.Filter(typed);
        EXPECT_EQ(search.Filter(typed), fresh.RowCount()) << typed;
        EXPECT_EQ(Shown(search), Shown(fresh)) << typed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SearchTyping,
    testing::Values(TypingCase{"KeysAtTheEnd", {"m", "me", "met", "mete", "meter"}},
                    TypingCase{"KeysAtTheFront", {"er", "ter", "eter", "meter"}},
                    TypingCase{"BackspaceWidens", {"kelvin", "kelvi", "kel", "k"}},
                    TypingCase{"ChangedCaseStillNarrows", {"Deg", "DEGR", "degree c"}},
                    TypingCase{"ReplacedText", {"foot", "gram", "utm"}},
                    TypingCase{"NothingThenSomething", {"zzq", "zz", "", "bar"}}),
    [](const testing::TestParamInfo<TypingCase>& row) { return std::string(row.param.name); });

// Custom categories whose rows sort in among another category's.
struct SearchOrderCase {
    const char* name;
    std::vector<std::pair<const char*, std::vector<const char*>>> categories;
};

class SearchOrder : public Panes, public testing::WithParamInterface<SearchOrderCase> {};

TEST_P(SearchOrder, RowsAreInFoldedThenByteOrder) {
    for (const auto& [category, units] : GetParam().categories) {
        catalog.AddCategory(category, Origin::Custom, Persistence::MemoryOnly);
        for (const char* unit : units)
            catalog.FindCategory(category)->AddUnit(unit, " ", 2, 0, false, Origin::Custom,
                                                    Persistence::MemoryOnly);
    }
    search.Build(catalog);
    std::vector<std::string> expected;
    for (const auto& category : catalog.Categories())
        for (const auto& unit : category->Units())
            expected.push_back(category->name + " >> " + DisplayName(*unit, true));
    for (const std::string& entry : UnitSearch::CoordinateEntries())
        expected.push_back(entry);
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        std::string la = a, lb = b;
        for (std::string* s : {&la, &lb})
            for (char& c : *s)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return la != lb ? la < lb : a < b;
    });
    EXPECT_EQ(Shown(search), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Panes, SearchOrder,
    testing::Values(SearchOrderCase{"BuiltInOnly", {}},
                    SearchOrderCase{"UnitsAlikeButForCase",
                                    {{"Brew", {"pint", "Pint", "PINT", "ale"}}}},
                    SearchOrderCase{"CategoriesAlikeButForCase",
                                    {{"Brew", {"b1", "B2", "a"}}, {"brew", {"B1", "b2", "A"}}}},
                    SearchOrderCase{"NameBeginsWithAnothersLead",
                                    {{"Ab", {"z", "b"}}, {"ab >> c", {"a", "D"}}}},
                    SearchOrderCase{"NameBeginsLikeACoordinateEntry",
                                    {{"Coordinate", {"UTM (north)", "latitude"}}}}),
    [](const testing::TestParamInfo<SearchOrderCase>& row) { return std::string(row.param.name); });

TEST_F(Panes, RebuildShowsEveryRowWhateverWasTyped) {
    search.Build(catalog);
    search.Filter("meter");
    catalog.AddCategory("Brewing", Origin::Custom, Persistence::MemoryOnly);
    catalog.FindCategory("Brewing")->AddUnit("firkin of ale", "fk", 2, 0, false, Origin::Custom,
                                             Persistence::MemoryOnly);
    search.Build(catalog);
    EXPECT_EQ(search.RowCount(), search.EntryCount());
    EXPECT_NE(RowOf("Brewing >> firkin of ale [fk]"), -1);
    // The text typed before the rebuild must not narrow what follows it.
    search.Filter("firkin");
    EXPECT_EQ(Shown(search), std::vector<std::string>{"Brewing >> firkin of ale [fk]"});
}

// The list keeps its rows lower-cased with a mark on each letter that was
// upper case: a row must still read as the unit's own text, byte for byte,
// and a pick must find that unit, not one alike but for case.
struct RowTextCase {
    const char* name;
    const char* category;  // nullptr: a coordinate notation, nothing to pick
    const char* unit;
    const char* abbreviation;
    const char* row;
    bool isolated = false;  // in the catalogue for its own case only
};

const RowTextCase kRowTexts[] = {
    {"UpperLowerAndDigits", "Brew 2", "Pint 20 OZ", "Pt2", "Brew 2 >> Pint 20 OZ [Pt2]"},
    {"AlikeButForCaseLower", "Brew 2", "pint 20 oz", "pt2", "Brew 2 >> pint 20 oz [pt2]"},
    {"AlikeButForCaseUpper", "Brew 2", "PINT 20 OZ", "PT2", "Brew 2 >> PINT 20 OZ [PT2]"},
    {"NonAsciiLetters", "Länge", "Ångström", "Å", "Länge >> Ångström [Å]"},
    {"MicroSign", "Länge", "µm", "µM", "Länge >> µm [µM]"},
    {"NoAbbreviation", "Länge", "ZoLL aUS Wien", " ", "Länge >> ZoLL aUS Wien"},
    {"CategoryAlikeButForCase", "BREW 2", "Pint 20 OZ", "Pt2", "BREW 2 >> Pint 20 OZ [Pt2]", true},
    {"CoordinateNotation", nullptr, "", "",
     "Coordinate >> UTM (northing, easting, zone, hemisphere) "},
};

class SearchRowText : public Panes, public testing::WithParamInterface<RowTextCase> {};

TEST_P(SearchRowText, RowReadsAsTheUnitAndPicksIt) {
    // Every case's unit at once, so that those alike but for case are
    // neighbours in the list. A category alike but for case another mixes
    // the categories' rows (sorted all together, not a category at a time):
    // it joins only its own case, so the others take the usual path.
    const RowTextCase& c = GetParam();
    for (const RowTextCase& other : kRowTexts) {
        if (!other.category || (other.isolated && std::string_view(other.name) != c.name))
            continue;
        if (!catalog.FindCategory(other.category)) {
            ASSERT_EQ(catalog.AddCategory(other.category, Origin::Custom, Persistence::MemoryOnly),
                      CatalogResult::Done);
        }
        ASSERT_EQ(catalog.FindCategory(other.category)
                      ->AddUnit(other.unit, other.abbreviation, 2, 0, false, Origin::Custom,
                                Persistence::MemoryOnly),
                  CatalogResult::Done)
            << other.unit;
    }
    search.Build(catalog);
    std::vector<std::string> rows = Shown(search);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), c.row), 1);
    // Narrowed, a shown row is another entry: its text must follow.
    search.Filter(c.row);
    rows = Shown(search);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), c.row), 1);

    session.SelectCategory("Currency");
    ASSERT_EQ(search.Pick(session, RowOf(c.row)), c.category != nullptr);
    if (!c.category)
        return;
    EXPECT_EQ(session.CurrentCategoryName(), c.category);
    EXPECT_EQ(session.InputUnit()->name, c.unit);
    // The output is another unit whenever the category has one.
    if (session.Current()->UnitCount() > 1)
        EXPECT_NE(session.OutputUnit()->name, c.unit);
    else
        EXPECT_EQ(session.OutputUnit()->name, c.unit);
}

INSTANTIATE_TEST_SUITE_P(Panes, SearchRowText, testing::ValuesIn(kRowTexts),
                         [](const testing::TestParamInfo<RowTextCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(Panes, RebuildKeepsNoUpperCaseOfTheRowsBefore) {
    catalog.AddCategory("ABC", Origin::Custom, Persistence::MemoryOnly);
    catalog.FindCategory("ABC")->AddUnit("XYZ", "Q", 2, 0, false, Origin::Custom,
                                         Persistence::MemoryOnly);
    search.Build(catalog);
    ASSERT_NE(RowOf("ABC >> XYZ [Q]"), -1);
    catalog.RemoveCategory("ABC");
    catalog.AddCategory("abc", Origin::Custom, Persistence::MemoryOnly);
    catalog.FindCategory("abc")->AddUnit("xyz", "q", 2, 0, false, Origin::Custom,
                                         Persistence::MemoryOnly);
    search.Build(catalog);
    EXPECT_EQ(RowOf("ABC >> XYZ [Q]"), -1);
    EXPECT_NE(RowOf("abc >> xyz [q]"), -1);
}

TEST_F(Panes, PickSelectsTheNameWithoutItsAbbreviation) {
    search.Build(catalog);
    session.SelectCategory("Currency");
    ASSERT_TRUE(search.Pick(session, RowOf("Distance >> meter [m]")));
    EXPECT_EQ(session.CurrentCategoryName(), "Distance");
    EXPECT_EQ(session.InputUnit()->name, "meter");
    ASSERT_TRUE(search.Pick(session, RowOf("Numbers >> base-16 (hexadecimal)")));
    EXPECT_EQ(session.InputUnit()->name, "base-16 (hexadecimal)");
}

// A pick never leaves the same unit on both sides (knot to knot): the
// category's output unit stays when it differs, else the first other unit.
TEST_F(Panes, PickKeepsTheOutputUnitApartFromTheInput) {
    search.Build(catalog);
    ASSERT_TRUE(search.Pick(session, RowOf("Velocity >> knot [kn]")));
    EXPECT_EQ(session.InputUnit()->name, "knot");
    std::vector<std::string> names;
    for (const auto& unit : session.Current()->Units())
        if (unit->name != "knot")
            names.push_back(unit->name);
    SortList(names);
    EXPECT_EQ(session.OutputUnit()->name, names.front());
    ASSERT_TRUE(session.SetOutputUnit("mile/hour"));
    ASSERT_TRUE(search.Pick(session, RowOf("Velocity >> kilometer/hour [km/h]")));
    EXPECT_EQ(session.InputUnit()->name, "kilometer/hour");
    EXPECT_EQ(session.OutputUnit()->name, "mile/hour");
}

TEST_F(Panes, PickOfACoordinateNotationOrAMissingCategoryDoesNothing) {
    search.Build(catalog);
    session.SelectCategory("Currency");
    EXPECT_FALSE(search.Pick(session, RowOf("Coordinate >> latitude and longitude (decimal)")));
    EXPECT_FALSE(search.Pick(session, -1));
    catalog.AddCategory("Mine", Origin::Custom, Persistence::MemoryOnly);
    session.SelectCategory("Mine");
    session.Current()->AddUnit("thing", " ", 1, 0, false, Origin::Custom, Persistence::MemoryOnly);
    search.Build(catalog);
    int row = RowOf("Mine >> thing");
    ASSERT_NE(row, -1);
    catalog.RemoveCategory("Mine");
    session.SelectCategory("Currency");
    EXPECT_FALSE(search.Pick(session, row));
    EXPECT_EQ(session.CurrentCategoryName(), "Currency");
}

}  // namespace
