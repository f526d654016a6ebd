// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Preferences.h"
#include "models/LanguageModel.h"
#include "support/RecordingStore.h"

namespace {

struct LanguageCase {
    const char* name;
    std::string stored;  // Settings/Language as the page finds it
    int shownRow;        // the row the page opens on
    int pickedRow;       // the row the user leaves it on
    std::vector<std::string> writes;
    std::string language;  // Preferences::language afterwards
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageChoiceTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoiceTest, OpensOnTheStoredRowAndWritesOnlyAChange) {
    const LanguageCase& c = GetParam();
    RecordingStore store;
    Preferences prefs;
    prefs.language = c.stored;
    LanguageModel model(prefs);
    EXPECT_EQ(model.Index(), c.shownRow);
    model.SetIndex(c.pickedRow);
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes, c.writes);
    EXPECT_EQ(prefs.language, c.language);
}

INSTANTIATE_TEST_SUITE_P(
    GeneralPage, LanguageChoiceTest,
    testing::Values(
        LanguageCase{"NothingStoredAndNothingPickedWritesNothing", "", 0, 0, {}, ""},
        LanguageCase{"PickingGermanStoresItsCode", "", 0, 2, {"Settings/Language=de"}, "de"},
        LanguageCase{"AStoredLanguageOpensOnItsRow", "fr", 3, 3, {}, "fr"},
        LanguageCase{
            "BackToTheDesktopsLanguageStoresEmpty", "es", 4, 0, {"Settings/Language="}, ""},
        LanguageCase{"AnUnknownStoredValueSurvivesOpeningThePage", "it", 0, 0, {}, "it"},
        LanguageCase{"ARowOutOfRangeIsIgnored", "de", 2, 9, {}, "de"}),
    [](const testing::TestParamInfo<LanguageCase>& row) { return row.param.name; });

TEST(LanguageChoices, TheDesktopFirstThenEachLanguageInItsOwnName) {
    const auto choices = LanguageModel::Choices();
    ASSERT_EQ(choices.size(), 5u);
    EXPECT_TRUE(choices[0].code.empty());
    std::vector<std::string> names;
    for (const LanguageChoice& choice : choices.subspan(1))
        names.emplace_back(std::string(choice.code) + ":" + std::string(choice.name));
    EXPECT_EQ(names,
              (std::vector<std::string>{"en:English", "de:Deutsch", "fr:Français", "es:Español"}));
}

TEST(LanguageChoices, TheStoredValueIsReadAtStartUp) {
    MemorySettingsStore store;
    WriteTextSetting(store, settings::kLanguage, "es");
    Preferences prefs;
    prefs.Load(store);
    EXPECT_EQ(prefs.language, "es");
}

}  // namespace
