// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/Preferences.h"
#include "base/ResultText.h"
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
    EXPECT_EQ(model.Preview(), "1.234567897690e+002");  // as the output box writes it
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes, std::vector<std::string>{"Settings/Format=1"});
    EXPECT_EQ(prefs.precision, 12);
}

class StoredPrecision : public testing::TestWithParam<int> {};

// The page's preview and the output box read a stored Precision through the
// same rule, in range or not (-1 once gave 1e+002 in the box and 6 decimals
// on the page).
TEST_P(StoredPrecision, PreviewAndOutputBoxAgree) {
    for (int format : {1, 2}) {
        ResultFormatModel model(With(format, GetParam()));
        EXPECT_EQ(model.Preview(), FormatResult(ResultFormatModel::kSample, format, GetParam()))
            << "format " << format;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StoredPrecision,
                         testing::Values(std::numeric_limits<int>::min(), -4, -1, 0, 5, 8, 9, 12,
                                         20, 21, std::numeric_limits<int>::max()),
                         [](const testing::TestParamInfo<int>& row) {
                             const int p = row.param;
                             return (p < 0 ? "Minus" : "") +
                                    std::to_string(p < 0 ? -static_cast<long long>(p) : p);
                         });

TEST(ResultFormatPage, DecimalCommaShowsInThePreviewAndIsStoredWhenChanged) {
    RecordingStore store;
    Preferences prefs = With(2, 2);
    ResultFormatModel model(prefs);
    EXPECT_FALSE(model.DecimalComma());
    model.SetDecimalComma(true);
    EXPECT_EQ(model.Preview(), "123,46");
    model.SetFormat(0);
    EXPECT_EQ(model.Preview(), "123,45678976898");
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Settings/DecimalComma=1", "Settings/Format=0"}));
    EXPECT_EQ(prefs.Mark(), DecimalMark::Comma);

    // A page opened with the comma starts with it; switched off, the point
    // is stored.
    store.writes.clear();
    ResultFormatModel again(prefs);
    EXPECT_TRUE(again.DecimalComma());
    again.SetDecimalComma(false);
    again.Ok(prefs, store);
    EXPECT_EQ(store.writes, std::vector<std::string>{"Settings/DecimalComma=0"});
    EXPECT_EQ(prefs.Mark(), DecimalMark::Point);
}

}  // namespace
