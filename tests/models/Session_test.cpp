// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/Session.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/CustomStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "models/ConversionForm.h"
#include "models/Favourites.h"
#include "support/RecordingStore.h"
#include "support/TempDir.h"

namespace {

// Members are built in the order declared and destroyed in reverse, so the store must stay above
// the catalogue, and both above the session that is handed them. Each test starts with no category
// selected.
class SessionSelection : public testing::Test {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    Session session{catalog, store};
};

TEST_F(SessionSelection, EachCategoryKeepsItsOwnPair) {
    ASSERT_TRUE(session.SelectCategory("Distance"));
    ASSERT_TRUE(session.SetInputUnit("foot"));
    ASSERT_TRUE(session.SetOutputUnit("meter"));
    ASSERT_TRUE(session.SelectCategory("Temperature"));
    // A category visited for the first time has no units: the foot chosen under Distance does not
    // carry over.
    EXPECT_EQ(session.InputUnit(), nullptr);
    ASSERT_TRUE(session.SetInputUnit("Kelvin"));
    ASSERT_TRUE(session.SetOutputUnit("degree Celsius"));
    ASSERT_TRUE(session.SelectCategory("Distance"));
    EXPECT_EQ(session.InputUnit()->name, "foot");
    EXPECT_EQ(session.OutputUnit()->name, "meter");
    EXPECT_DOUBLE_EQ(session.Convert(1), 0.3048);
    // Reads the pair remembered for a category that is not the current one; Distance stays
    // selected here.
    EXPECT_EQ(session.InputUnitOf(*catalog.FindCategory("Temperature"))->name, "Kelvin");
}

TEST_F(SessionSelection, UnknownNamesChangeNothing) {
    EXPECT_FALSE(session.SelectCategory("Nowhere"));
    EXPECT_EQ(session.Current(), nullptr);
    EXPECT_FALSE(session.SetInputUnit("foot"));  // no category yet
    ASSERT_TRUE(session.SelectCategory("Distance"));
    ASSERT_TRUE(session.SetInputUnit("foot"));
    // Kelvin is in the catalogue, but under Temperature. Names are looked up in the current
    // category alone, and a refusal keeps the unit already set.
    EXPECT_FALSE(session.SetInputUnit("Kelvin"));
    EXPECT_FALSE(session.SelectCategory("Nowhere"));
    EXPECT_EQ(session.CurrentCategoryName(), "Distance");
    EXPECT_EQ(session.InputUnit()->name, "foot");
    // With half a pair there is no number to give: Convert answers NaN, which callers must test
    // for, while ConvertInput names the reason in its outcome.
    EXPECT_TRUE(std::isnan(session.Convert(1)));  // no output unit
    EXPECT_EQ(session.ConvertInput("1").kind, ConversionOutcome::Kind::NoUnits);
}

// The form types into the session; the store sees the history only when the
// session writes it, and the selection never.
TEST(SessionWrites, KeystrokesWriteNothingUntilTheHistoryIsStored) {
    RecordingStore store;
    Preferences prefs;
    UnitCatalog catalog(store);
    Session session(catalog, store);
    ConversionForm form(session, prefs);
    form.SetShown(true);
    form.FillCategoryChooser();
    form.PickCategory(0);
    // Both units must be chosen before the typing, or there would be no conversion to enter in the
    // history.
    form.SelectUnitRows(0, 1);
    for (const char* typed : {"1", "12", "12.5"})
        form.EditInput(typed);
    // Shows that the typing did reach the history in memory, so the empty list of writes below
    // means the entry was held back, not that nothing happened.
    EXPECT_NE(session.GetHistoryEntry(0), Session::kHistoryPlaceholder);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(store.persists, 0);

    ASSERT_TRUE(session.StoreHistory());
    EXPECT_EQ(store.persists, 1);
    // Every slot is written, not just the one in use, yet the store is persisted once for the
    // whole batch.
    EXPECT_EQ(store.writes.size(), Session::kHistorySize);
    EXPECT_EQ(store.writes.front(), "History/0=" + session.GetHistoryEntry(0));
}

// A store with something of every part.
std::unique_ptr<RecordingStore> FilledStore() {
    auto store = std::make_unique<RecordingStore>();
    store->WriteString("History", "0", "Distance: foot >> meter");
    store->WriteString("CustomCategories", "Brewing", "");
    // The key holds the whole definition, with name, category and factor; the value is just a
    // blank. The dollar rate below is stored the same way, with its 0.8 inside the key.
    store->WriteString("CustomUnits", StoredUnitKey("barrel", "Brewing", 2, false), " ");
    store->WriteString("CurrencyValues", "United States dollar@Currency?val=0.8", " ");
    store->WriteInt("Settings", "Precision", 3);
    store->WriteInt("Settings", "CurrencyUpdateOption",
                    static_cast<int>(CurrencyUpdateOption::AtStartUp));
    Favourites(*store).Add({"Distance", "foot", "meter"});
    // The lines above went through the same recorder, so its counts are cleared to leave only what
    // a session does later.
    store->persists = 0;
    store->writes.clear();
    return store;
}

TEST(SessionOpen, LoadsOnlyThePartsAskedFor) {
    {
        auto session =
            Session::Open(StoreSource::Given(FilledStore()), Session::Parts(Session::kHistory));
        EXPECT_FALSE(session->HasCatalog());
        EXPECT_EQ(session->GetHistoryEntry(0), "Distance: foot >> meter");
        // The store holds a precision of 3, but preferences were not asked for, so the default
        // stands. The start-up trigger below is None for the same reason, although the stored
        // option is AtStartUp.
        EXPECT_EQ(session->Prefs().precision, Preferences().precision);
        EXPECT_EQ(session->TriggerAtStartup(), RatesTrigger::None);
    }
    {
        // The catalogue without the customisations is the built-in one: no Brewing category, and
        // the dollar keeps its own factor instead of the stored 0.8.
        auto session = Session::Open(StoreSource::Given(FilledStore()),
                                     Session::Parts(Session::kCatalogue | Session::kPreferences));
        ASSERT_TRUE(session->HasCatalog());
        EXPECT_EQ(session->Catalog().FindCategory("Brewing"), nullptr);
        EXPECT_NE(
            session->Catalog().FindCategory("Currency")->FindUnit("United States dollar")->factor,
            0.8);
        EXPECT_EQ(session->GetHistoryEntry(0), Session::kHistoryPlaceholder);
        EXPECT_EQ(session->Prefs().precision, 3);
        EXPECT_EQ(session->TriggerAtStartup(), RatesTrigger::StartUp);
    }
    {
        // The window's set covers all that the two blocks above left out: custom units, stored
        // rates, history and favourites together.
        auto session =
            Session::Open(StoreSource::Given(FilledStore()), Session::Parts(Session::kWindow));
        const UnitCatalog& catalog = session->Catalog();
        ASSERT_NE(catalog.FindCategory("Brewing"), nullptr);
        EXPECT_NE(catalog.FindCategory("Brewing")->FindUnit("barrel"), nullptr);
        EXPECT_EQ(catalog.FindCategory("Currency")->FindUnit("United States dollar")->factor, 0.8);
        EXPECT_EQ(session->GetHistoryEntry(0), "Distance: foot >> meter");
        ASSERT_EQ(session->Favs().Pairs().size(), 1u);
        EXPECT_EQ(session->Updater().RatesText(), "");
        // Loading wrote nothing.
        EXPECT_EQ(static_cast<RecordingStore&>(session->Store()).persists, 0);
    }
}

TEST(SessionOpen, OnePairBuildsTheOneCategoryItSettlesOn) {
    Session::What what = Session::Parts(Session::kCatalogue | Session::kCustomisations);
    // The pair is given by abbreviation, and both belong to Distance, so that is the one category
    // built.
    what.onlyPair = {"ft", "m"};
    auto session = Session::Open(StoreSource::Given(FilledStore()), what);
    ASSERT_EQ(session->Catalog().CategoryCount(), 1u);
    EXPECT_NE(session->Catalog().FindCategory("Distance"), nullptr);
    EXPECT_EQ(session->GetHistoryEntry(0), Session::kHistoryPlaceholder);

    // Brewing exists only as a customisation in the store, so this pair can be settled only
    // because kCustomisations was among the parts asked for.
    what.onlyPair = {"barrel", "barrel"};
    session = Session::Open(StoreSource::Given(FilledStore()), what);
    ASSERT_EQ(session->Catalog().CategoryCount(), 1u);
    EXPECT_NE(session->Catalog().FindCategory("Brewing")->FindUnit("barrel"), nullptr);
}

std::string FileText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are on disk, so the comparisons below are byte for
    // byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The session works on the one store it opened: a snapshot never reaches the
// file, the file source does.
TEST(SessionOpen, ASnapshotLeavesTheFileAndTheFileSourceWritesIt) {
    TempDir dir;
    const std::filesystem::path path = dir / "Vardimo.INI";
    {
        // The inner scope ends this store before the file is read, so the text taken as the
        // reference comes from a file no other store has open.
        FileSettingsStore file(path);
        file.WriteString("History", "0", "Distance: foot >> meter");
    }
    const std::string before = FileText(path);
    std::string text;
    std::string error;
    ASSERT_TRUE(StoreSource::ReadFile(path, text, error)) << error;
    EXPECT_EQ(text, before);

    auto snapshot = Session::Open(StoreSource::Snapshot(text), Session::Parts(Session::kHistory));
    EXPECT_EQ(snapshot->GetHistoryEntry(0), "Distance: foot >> meter");
    snapshot->AddHistoryEntry("Mass: gram >> ounce");
    // Storing succeeds on a snapshot too; the result says nothing about the file, which is why its
    // bytes are compared next.
    ASSERT_TRUE(snapshot->StoreHistory());
    EXPECT_EQ(FileText(path), before);

    auto onFile = Session::Open(StoreSource::File(path), Session::Parts(Session::kHistory));
    onFile->AddHistoryEntry("Mass: gram >> ounce");
    ASSERT_TRUE(onFile->StoreHistory());
    // A third session reads the file while onFile is still alive, so the entry must have been
    // written by StoreHistory and not on destruction. The newest entry takes slot 0 and moves the
    // older one to slot 1.
    auto again = Session::Open(StoreSource::File(path), Session::Parts(Session::kHistory));
    EXPECT_EQ(again->GetHistoryEntry(0), "Mass: gram >> ounce");
    EXPECT_EQ(again->GetHistoryEntry(1), "Distance: foot >> meter");
}

TEST(SessionOpen, TheStoreGivenIsTheOneUsed) {
    auto owned = FilledStore();
    // The pointer is taken before ownership moves into the session, and stays valid only as long
    // as that session lives.
    RecordingStore* raw = owned.get();
    auto session =
        Session::Open(StoreSource::Given(std::move(owned)), Session::Parts(Session::kWindow));
    EXPECT_EQ(&session->Store(), raw);
    session->Catalog().SetCategoryVisible("Distance", false);
    // Unlike the history, a change of visibility reaches the store at once, with no separate call
    // to store it.
    EXPECT_EQ(raw->writes.back(), "Visibility/Distance=0");
}

TEST(SessionOpen, OnlyUpdateAtStartDownloadsAtStartUp) {
    const struct {
        int option;
        RatesTrigger trigger;
    } cases[] = {{static_cast<int>(CurrencyUpdateOption::OnSelecting), RatesTrigger::None},
                 {static_cast<int>(CurrencyUpdateOption::AtStartUp), RatesTrigger::StartUp},
                 {static_cast<int>(CurrencyUpdateOption::Manual), RatesTrigger::None}};
    for (const auto& c : cases) {
        // Each option gets a fresh store, and loading the preferences alone is enough, since the
        // trigger follows from the stored option.
        auto store = std::make_unique<MemorySettingsStore>();
        store->WriteInt("Settings", "CurrencyUpdateOption", c.option);
        auto session = Session::Open(StoreSource::Given(std::move(store)),
                                     Session::Parts(Session::kPreferences));
        EXPECT_EQ(session->TriggerAtStartup(), c.trigger) << c.option;
    }
}

}  // namespace
