#include "models/Favourites.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/Session.h"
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
    store.WriteInt("Favourites", "Count", -7);
    EXPECT_TRUE(Favourites(store).Pairs().empty());
    store.WriteString("Favourites", "Count", "many");
    EXPECT_TRUE(Favourites(store).Pairs().empty());
}

}  // namespace
