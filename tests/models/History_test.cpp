// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/Session.h"
#include "support/RecordingStore.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> Rows(const Session& session) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < Session::kHistorySize; ++i)
        rows.push_back(session.GetHistoryEntry(i));
    return rows;
}

std::vector<std::string> Padded(std::vector<std::string> rows) {
    rows.resize(Session::kHistorySize, "...");
    return rows;
}

class History : public testing::Test {
  protected:
    RecordingStore store;
    Preferences prefs;

    std::vector<std::string> LoadedRows() {
        UnitCatalog catalog(store);
        Session session(catalog, store);
        session.LoadHistory();
        return Rows(session);
    }
};

TEST_F(History, AFirstStartShowsTwentyFivePlaceholders) {
    EXPECT_EQ(LoadedRows(), Padded({}));
}

TEST_F(History, StoringWritesAllTwentyFiveKeysInOneWrite) {
    UnitCatalog catalog(store);
    Session session(catalog, store);
    session.AddHistoryEntry("Distance: meter >> foot");
    int before = store.persists;
    EXPECT_TRUE(session.StoreHistory());
    EXPECT_EQ(store.persists - before, 1);
    std::vector<std::string> keys = store.EntryNames("History");
    ASSERT_EQ(keys.size(), 25u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i], std::to_string(i));
        EXPECT_EQ(store.ReadString("History", keys[i], ""),
                  i == 0 ? "Distance: meter >> foot" : "...");
    }
}

TEST_F(History, OrderAndDuplicatesSurviveARestart) {
    {
        UnitCatalog catalog(store);
        Session session(catalog, store);
        session.AddHistoryEntry("Distance: meter >> foot");
        session.AddHistoryEntry("Temperature: degree Celsius >> Kelvin");
        session.AddHistoryEntry("Distance: meter >> foot");
        ASSERT_TRUE(session.StoreHistory());
    }
    EXPECT_EQ(LoadedRows(),
              Padded({"Distance: meter >> foot", "Temperature: degree Celsius >> Kelvin"}));
}

TEST_F(History, TheTwentySixthPairPushesOutTheOldest) {
    {
        UnitCatalog catalog(store);
        Session session(catalog, store);
        for (int i = 1; i <= 26; ++i)
            session.AddHistoryEntry("Distance: pair " + std::to_string(i));
        ASSERT_TRUE(session.StoreHistory());
    }
    std::vector<std::string> rows = LoadedRows();
    EXPECT_EQ(rows.front(), "Distance: pair 26");
    EXPECT_EQ(rows.back(), "Distance: pair 2");
    EXPECT_EQ(store.EntryNames("History").size(), 25u);
}

struct StoredHistoryCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;  // key, text
    std::vector<std::string> expected;                        // rows before the placeholders
};

std::ostream& operator<<(std::ostream& os, const StoredHistoryCase& c) {
    return os << c.name;
}

class StoredHistory : public testing::TestWithParam<StoredHistoryCase> {};

TEST_P(StoredHistory, LoadsFromTwentyFourDownToZero) {
    MemorySettingsStore store;
    Preferences prefs;
    for (const auto& [key, text] : GetParam().stored)
        store.WriteString("History", key, text);
    UnitCatalog catalog(store);
    Session session(catalog, store);
    session.LoadHistory();
    EXPECT_EQ(Rows(session), Padded(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredHistory,
    testing::Values(
        StoredHistoryCase{"KeysWrittenInAnyOrder",
                          {{"2", "C: c >> d"}, {"0", "A: a >> b"}, {"1", "B: b >> c"}},
                          {"A: a >> b", "B: b >> c", "C: c >> d"}},
        StoredHistoryCase{
            "GapsAndPlaceholdersAddNothing",
            {{"0", "A: a >> b"}, {"1", "..."}, {"5", "B: b >> c"}, {"24", "Z: y >> z"}},
            {"A: a >> b", "B: b >> c", "Z: y >> z"}},
        StoredHistoryCase{"FourCharactersOrFewerAreIgnored",
                          {{"0", "abcd"}, {"1", "A: a >> b"}, {"2", ""}, {"3", "abcde"}},
                          {"A: a >> b", "abcde"}},
        StoredHistoryCase{"ADuplicateKeepsItsNewestPlace",
                          {{"0", "A: a >> b"}, {"1", "B: b >> c"}, {"7", "A: a >> b"}},
                          {"A: a >> b", "B: b >> c"}},
        StoredHistoryCase{
            "KeysPastTwentyFourAndOthersAreNotRead",
            {{"25", "X: x >> y"}, {"-1", "Y: x >> y"}, {"00", "Z: x >> y"}, {"3", "A: a >> b"}},
            {"A: a >> b"}}));

TEST(HistoryFailure, AStoreThatCannotBeWrittenIsReported) {
    RecordingStore store;
    store.refuseWrites = true;
    Preferences prefs;
    UnitCatalog catalog(store);
    Session session(catalog, store);
    session.AddHistoryEntry("Distance: meter >> foot");
    EXPECT_FALSE(session.StoreHistory());
}

TEST(HistoryFile, SurvivesTheIniFileWithAwkwardTexts) {
    TempDir dir;
    Preferences prefs;
    const std::vector<std::string> texts = {"Ki=ng: a >> b", "Café: °C >> °F", "  [x]: y >> z ",
                                            "#; a >> b\\n"};
    {
        FileSettingsStore store(dir / "Vardimo.INI");
        UnitCatalog catalog(store);
        Session session(catalog, store);
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            session.AddHistoryEntry(*it);
        ASSERT_TRUE(session.StoreHistory());
    }
    FileSettingsStore store(dir / "Vardimo.INI");
    UnitCatalog catalog(store);
    Session session(catalog, store);
    session.LoadHistory();
    EXPECT_EQ(Rows(session), Padded(texts));
}

}  // namespace
