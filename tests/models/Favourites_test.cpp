// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/Favourites.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/Session.h"
#include "support/FavouritesTestStore.h"
#include "support/RecordingStore.h"
#include "support/TempDir.h"

namespace {

const UnitPair kPsiBar{"Pressure", "psi", "bar"};
const UnitPair kFahrenheitCelsius{"Temperature", "degree Fahrenheit", "degree Celsius"};
const UnitPair kInchMm{"Distance", "inch", "millimeter"};

std::vector<std::string> Texts(const Favourites& favourites, const UnitCatalog& catalog) {
    std::vector<std::string> texts;
    for (const FavouriteRow& row : favourites.Rows(catalog))
        texts.push_back(row.text);
    return texts;
}

class FavouritesModel : public testing::Test {
  protected:
    RecordingStore store;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    Favourites favourites{store};

    void AddThree() {
        for (const UnitPair& pair : {kPsiBar, kFahrenheitCelsius, kInchMm})
            ASSERT_TRUE(favourites.Add(pair)) << FavouriteText(pair);
    }
    std::vector<std::string> Reloaded() {
        Favourites again(store);
        return Texts(again, catalog);
    }
};

TEST_F(FavouritesModel, AddShowsThePairOnceAndWritesItAtOnce) {
    ASSERT_NE(catalog.FindCategory("Pressure")->FindUnit(kPsiBar.inputUnit), nullptr);
    EXPECT_TRUE(favourites.Add(kPsiBar));
    EXPECT_EQ(store.persists, 1);
    EXPECT_FALSE(favourites.Add(kPsiBar));
    EXPECT_FALSE(favourites.Add(UnitPair{"Pressure", "", "bar"}));
    EXPECT_EQ(store.persists, 1) << "a refused add writes nothing";
    EXPECT_EQ(Texts(favourites, catalog), std::vector<std::string>{"Pressure: psi → bar"});
    EXPECT_EQ(Reloaded(), Texts(favourites, catalog));
    EXPECT_EQ(store.ReadString("Favourites", "0.Output", ""), "bar");
}

TEST_F(FavouritesModel, RemoveAndToggleWriteEachChangeAndLeaveNoStaleEntries) {
    AddThree();
    EXPECT_TRUE(favourites.Remove(0));
    EXPECT_FALSE(favourites.Remove(2));
    EXPECT_FALSE(favourites.Remove(-1));
    EXPECT_EQ(Reloaded(),
              (std::vector<std::string>{"Temperature: degree Fahrenheit → degree Celsius",
                                        "Distance: inch → millimeter"}));
    EXPECT_FALSE(store.ReadValue("Favourites", "2.Category").has_value());
    EXPECT_FALSE(favourites.Toggle(kInchMm));
    EXPECT_TRUE(favourites.Toggle(kPsiBar));
    EXPECT_EQ(Reloaded(),
              (std::vector<std::string>{"Temperature: degree Fahrenheit → degree Celsius",
                                        "Pressure: psi → bar"}));
    EXPECT_EQ(store.persists, 6);
}

struct MoveCase {
    const char* name;
    int from;
    int to;
    bool moved;
    std::vector<std::string> order;  // the categories afterwards
};

class FavouritesMove : public FavouritesModel, public testing::WithParamInterface<MoveCase> {};

TEST_P(FavouritesMove, ReordersAndPersistsTheNewOrder) {
    const MoveCase& c = GetParam();
    AddThree();
    EXPECT_EQ(favourites.Move(c.from, c.to), c.moved);
    std::vector<std::string> order;
    const Favourites reloaded(store);
    for (const UnitPair& pair : reloaded.Pairs())
        order.push_back(pair.category);
    EXPECT_EQ(order, c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FavouritesMove,
    testing::Values(MoveCase{"first_to_last", 0, 2, true, {"Temperature", "Distance", "Pressure"}},
                    MoveCase{"last_to_first", 2, 0, true, {"Distance", "Pressure", "Temperature"}},
                    MoveCase{"one_down", 0, 1, true, {"Temperature", "Pressure", "Distance"}},
                    MoveCase{"in_place", 1, 1, false, {"Pressure", "Temperature", "Distance"}},
                    MoveCase{"past_the_end", 1, 3, false, {"Pressure", "Temperature", "Distance"}},
                    MoveCase{"negative", -1, 0, false, {"Pressure", "Temperature", "Distance"}}),
    [](const testing::TestParamInfo<MoveCase>& row) { return std::string(row.param.name); });

TEST_F(FavouritesModel, PickMakesThePairCurrent) {
    AddThree();
    session.SelectCategory("Mass");
    EXPECT_TRUE(session.PickFavourite(favourites, 1));
    EXPECT_EQ(session.CurrentCategoryName(), "Temperature");
    EXPECT_EQ(session.CurrentPair().inputUnit, "degree Fahrenheit");
    EXPECT_EQ(session.CurrentPair().outputUnit, "degree Celsius");
    EXPECT_FALSE(session.PickFavourite(favourites, 3));
    EXPECT_FALSE(session.PickFavourite(favourites, -1));
    EXPECT_EQ(session.CurrentCategoryName(), "Temperature");
}

// A custom unit renamed or removed, or its category removed: the pair stays,
// marked, cannot be picked, and is still stored.
TEST_F(FavouritesModel, APairWhoseUnitIsGoneIsKeptAsUnavailable) {
    ASSERT_EQ(catalog.AddCategory("Strides", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    UnitCategory* strides = catalog.FindCategory("Strides");
    strides->AddUnit("stride", " ", 1, 0, false, Origin::Custom, Persistence::Stored);
    strides->AddUnit("leg", " ", 0.5, 0, false, Origin::Custom, Persistence::Stored);
    ASSERT_TRUE(favourites.Add({"Strides", "stride", "leg"}));
    ASSERT_TRUE(favourites.Add(kInchMm));
    ASSERT_TRUE(favourites.Rows(catalog)[0].available);

    ASSERT_EQ(strides->RemoveUnit("leg"), CatalogResult::Done);
    session.SelectCategory("Mass");
    const std::vector<FavouriteRow> rows = favourites.Rows(catalog);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].available);
    EXPECT_EQ(rows[0].text, "Strides: stride → leg (unavailable)");
    EXPECT_TRUE(rows[1].available);
    EXPECT_FALSE(session.PickFavourite(favourites, 0));
    EXPECT_EQ(session.CurrentCategoryName(), "Mass");

    ASSERT_EQ(catalog.RemoveCategory("Strides"), CatalogResult::Done);
    EXPECT_EQ(Reloaded()[0], "Strides: stride → leg (unavailable)");
    // Back under its old name, the pair works again.
    catalog.AddCategory("Strides", Origin::Custom, Persistence::Stored);
    catalog.FindCategory("Strides")->AddUnit("stride", " ", 1, 0, false, Origin::Custom,
                                             Persistence::Stored);
    catalog.FindCategory("Strides")->AddUnit("leg", " ", 0.5, 0, false, Origin::Custom,
                                             Persistence::Stored);
    EXPECT_TRUE(session.PickFavourite(favourites, 0));
}

TEST(FavouritesStore, SurvivesARestartInTheFileAndReadsBrokenEntriesSafely) {
    TempDir dir;
    const auto file = dir / "Vardimo.INI";
    {
        FileSettingsStore store(file);
        Favourites favourites(store);
        favourites.Add(kInchMm);
        favourites.Add({"Strides", "leg: long", "stride → short"});
    }
    {
        FileSettingsStore store(file);
        const Favourites favourites(store);
        ASSERT_EQ(favourites.Pairs().size(), 2u);
        EXPECT_EQ(favourites.Pairs()[1].inputUnit, "leg: long");
        EXPECT_EQ(favourites.Pairs()[1].outputUnit, "stride → short");
        // Hand edits: a count past the entries, a pair missing a unit, a
        // repeated pair. What is whole is kept, once.
        store.WriteInt("Favourites", "Count", 5);
        store.WriteString("Favourites", "2.Category", "Distance");
        store.WriteString("Favourites", "2.Input", "inch");
        store.WriteString("Favourites", "3.Category", "Distance");
        store.WriteString("Favourites", "3.Input", "inch");
        store.WriteString("Favourites", "3.Output", "millimeter");
    }
    FileSettingsStore store(file);
    Favourites favourites(store);
    EXPECT_EQ(favourites.Pairs().size(), 2u);
    favourites.Add(kPsiBar);
    EXPECT_EQ(Favourites(store).Pairs().size(), 3u);
    EXPECT_FALSE(store.ReadValue("Favourites", "3.Output").has_value());
}

// Stores as hand edits and older versions leave them. Each pair is named by
// its category, a letter, so that a row's order reads as a word.
struct StoredList {
    const char* what;
    std::vector<std::pair<std::string, std::string>> entries;  // in the file's order
    std::string order;                                         // the categories read back
};

void PrintTo(const StoredList& list, std::ostream* out) {
    *out << list.what;
}

std::vector<std::pair<std::string, std::string>> Pair(const std::string& number, char category) {
    const std::string name(1, category);
    return {{number + ".Category", name},
            {number + ".Input", name + "-in"},
            {number + ".Output", name + "-out"}};
}

template <typename... Parts>
std::vector<std::pair<std::string, std::string>> Entries(Parts... parts) {
    std::vector<std::pair<std::string, std::string>> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

std::vector<std::pair<std::string, std::string>> Count(const char* value) {
    return {{"Count", value}};
}

std::string Order(const Favourites& favourites) {
    std::string order;
    for (const UnitPair& pair : favourites.Pairs())
        order += pair.category;
    return order;
}

class FavouritesStoredLists : public testing::TestWithParam<StoredList> {
  protected:
    RecordingStore store;

    void SetUp() override {
        for (const auto& [entry, value] : GetParam().entries)
            store.WriteString("Favourites", entry, value);
    }
};

TEST_P(FavouritesStoredLists, KeepEveryPairAndAStarAppends) {
    const StoredList& list = GetParam();
    Favourites favourites(store);
    EXPECT_EQ(Order(favourites), list.order);
    ASSERT_TRUE(favourites.Add({"Z", "Z-in", "Z-out"}));
    EXPECT_EQ(Order(Favourites(store)), list.order + "Z");
    // Numbered again from 0 with a true Count: nothing of the old numbering
    // is left to be read a second time.
    const std::size_t count = list.order.size() + 1;
    EXPECT_EQ(store.ReadInt("Favourites", "Count", -1), static_cast<int>(count));
    std::size_t listEntries = 0;
    for (const std::string& name : store.EntryNames("Favourites")) {
        const std::size_t dot = name.find('.');
        if (dot == 0 || dot == std::string::npos ||
            name.substr(0, dot).find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        EXPECT_LT(std::stoul(name.substr(0, dot)), count) << name;
        ++listEntries;
    }
    EXPECT_GE(listEntries, 3 * count);
}

const StoredList kStoredLists[] = {
    {"Count_lower_than_the_entries",
     Entries(Count("1"), Pair("0", 'A'), Pair("1", 'B'), Pair("2", 'C')), "ABC"},
    {"Count_past_the_entries", Entries(Count("5"), Pair("0", 'A'), Pair("1", 'B')), "AB"},
    {"no_Count", Entries(Pair("0", 'A'), Pair("1", 'B')), "AB"},
    {"Count_negative", Entries(Count("-7"), Pair("0", 'A')), "A"},
    {"Count_not_a_number", Entries(Count("many"), Pair("0", 'A')), "A"},
    {"gaps_in_the_numbering", Entries(Count("3"), Pair("0", 'A'), Pair("4", 'B'), Pair("17", 'C')),
     "ABC"},
    {"numbers_in_their_order_not_the_file_s",
     Entries(Pair("10", 'C'), Pair("2", 'B'), Pair("0", 'A')), "ABC"},
    {"numbers_ordered_by_value_not_as_text",
     Entries(Pair("9", 'A'), Pair("10", 'B'), Pair("100", 'C')), "ABC"},
    {"a_number_with_leading_zeros", Entries(Pair("002", 'B'), Pair("1", 'A'), Pair("3", 'C')),
     "ABC"},
    {"a_number_past_every_integer", Entries(Pair("0", 'A'), Pair("99999999999999999999999", 'B')),
     "AB"},
    {"a_pair_missing_a_unit_among_whole_ones",
     Entries(Pair("0", 'A'), std::vector<std::pair<std::string, std::string>>{{"1.Category", "X"}},
             Pair("2", 'B')),
     "AB"},
    {"a_repeated_pair_once", Entries(Pair("0", 'A'), Pair("1", 'B'), Pair("2", 'A')), "AB"},
    {"entries_that_are_not_the_list_s",
     Entries(Pair("0", 'A'), std::vector<std::pair<std::string, std::string>>{{"Note", "mine"},
                                                                              {"-1.Category", "X"},
                                                                              {"x.Input", "X"},
                                                                              {"1.Colour", "red"},
                                                                              {".Category", "X"},
                                                                              {"2", "X"}}),
     "A"},
};

INSTANTIATE_TEST_SUITE_P(Stores, FavouritesStoredLists, testing::ValuesIn(kStoredLists),
                         [](const testing::TestParamInfo<StoredList>& row) {
                             return std::string(row.param.what);
                         });

// Entries that are no part of the list are no business of the list's writes.
TEST(FavouritesStore, LeavesForeignEntriesOfTheSectionAlone) {
    RecordingStore store;
    store.WriteString("Favourites", "Note", "mine");
    store.WriteString("Favourites", "1.Colour", "red");
    for (const auto& [entry, value] : Pair("0", 'A'))
        store.WriteString("Favourites", entry, value);
    Favourites favourites(store);
    ASSERT_TRUE(favourites.Add(kPsiBar));
    ASSERT_TRUE(favourites.Remove(0));
    ASSERT_TRUE(favourites.Remove(0));
    EXPECT_EQ(store.ReadString("Favourites", "Note", ""), "mine");
    EXPECT_EQ(store.ReadString("Favourites", "1.Colour", ""), "red");
    EXPECT_EQ(store.EntryNames("Favourites"),
              (std::vector<std::string>{"Note", "1.Colour", "Count"}));
}

// Far past the thousand pairs an older version read, with a Count that
// says ten: a star keeps every one and goes last.
TEST(FavouritesStore, FiveThousandPairsUnderACountOfTenSurviveAStar) {
    RecordingStore store;
    ASSERT_TRUE(WriteFavouritePairs(store, 5000, 10, "Distance", "inch", "millimeter"));
    Favourites favourites(store);
    ASSERT_EQ(favourites.Pairs().size(), 5000u);
    EXPECT_EQ(favourites.Pairs()[4999].inputUnit, "inch 4999");
    ASSERT_TRUE(favourites.Add(kPsiBar));
    const Favourites reloaded(store);
    ASSERT_EQ(reloaded.Pairs().size(), 5001u);
    EXPECT_EQ(reloaded.Pairs()[1234].inputUnit, "inch 1234");
    EXPECT_EQ(reloaded.Pairs()[5000].category, "Pressure");
    EXPECT_EQ(store.ReadInt("Favourites", "Count", 0), 5001);
}

}  // namespace
