#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "models/ResultFormatModel.h"
#include "support/RecordingStore.h"

namespace {

Preferences With(int format, int precision) {
    Preferences prefs;
    prefs.format = format;
    prefs.precision = precision;
    return prefs;
}

TEST(ResultFormatPage, PreviewFollowsFormatAndPrecision) {
    ResultFormatModel model(With(0, 5));
    EXPECT_EQ(model.Preview(), "123.45678976898");  // 14 digits, not the output's 8
    EXPECT_FALSE(model.PrecisionEnabled());
    model.SetFormat(1);
    EXPECT_TRUE(model.PrecisionEnabled());
    EXPECT_EQ(model.Preview(), "1.23457e+002");
    model.SetPrecisionIndex(0);
    EXPECT_EQ(model.Preview(), "1e+002");
    model.SetFormat(2);
    EXPECT_EQ(model.Preview(), "123");
    model.SetPrecisionIndex(8);
    EXPECT_EQ(model.Preview(), "123.45678977");
    // AutoFormat and back keeps the list's selection.
    model.SetFormat(0);
    model.SetFormat(2);
    EXPECT_EQ(model.PrecisionIndex(), 8);
}

TEST(ResultFormatPage, PrecisionItemsIndexEqualsValue) {
    auto items = ResultFormatModel::PrecisionItems();
    ASSERT_EQ(items.size(), 9u);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i], std::to_string(i));
}

TEST(ResultFormatPage, OkStoresPrecisionOnlyUnderScientificOrFixed) {
    RecordingStore store;
    Preferences prefs = With(1, 5);
    ResultFormatModel model(prefs);
    model.SetPrecisionIndex(2);
    model.SetFormat(0);
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes, std::vector<std::string>{"Settings/Format=0"});
    EXPECT_EQ(prefs.format, 0);
    EXPECT_EQ(prefs.precision, 5);

    store.writes.clear();
    model.SetFormat(2);
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Settings/Format=2", "Settings/Precision=2"}));
    EXPECT_EQ(prefs.precision, 2);
}

TEST(ResultFormatPage, OutOfRangeStoredValuesShowNothingAndAreNotOverwritten) {
    RecordingStore store;
    Preferences prefs = With(7, 12);
    ResultFormatModel model(prefs);
    EXPECT_EQ(model.Format(), -1);
    EXPECT_EQ(model.PrecisionIndex(), -1);
    EXPECT_EQ(model.Preview(), "");
    model.Ok(prefs, store);
    EXPECT_TRUE(store.writes.empty());

    // Scientific chosen, but no precision listed: Format is stored, the
    // precision the page could not show stays.
    model.SetFormat(1);
    EXPECT_EQ(model.Preview(), "1.234568e+002");  // C's default of 6 decimals
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes, std::vector<std::string>{"Settings/Format=1"});
    EXPECT_EQ(prefs.precision, 12);
}

}  // namespace
