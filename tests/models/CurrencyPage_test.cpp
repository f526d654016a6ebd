// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "models/CurrencyPageModel.h"
#include "support/RecordingStore.h"

namespace {

TEST(CurrencyPage, OpeningTexts) {
    Preferences prefs;
    prefs.currencyTimeout = 30;
    CurrencyPageModel fresh(prefs);
    EXPECT_EQ(fresh.StatusText(), "");
    EXPECT_EQ(fresh.TimeoutText(), "Connection timeout (30 sec)");
    prefs.lastUpdateDate = "2012-08-06";
    prefs.currencyTimeout = 500;  // beyond the trackbar's range
    CurrencyPageModel known(prefs);
    EXPECT_EQ(known.StatusText(), "Currency Last Updated: 2012-08-06");
    EXPECT_EQ(known.timeout, 100);
    EXPECT_EQ(known.TimeoutText(), "Connection timeout (100 sec)");
}

TEST(CurrencyPage, UpdateTexts) {
    Preferences prefs;
    CurrencyPageModel model(prefs);
    model.BeginUpdate();
    EXPECT_EQ(model.StatusText(), "Connecting to site...");
    model.FinishUpdate(CatalogResult::Failed, "2012-08-06");
    EXPECT_EQ(model.StatusText(),
              "Could not download currency rates. This may be due to server being down. Please "
              "check your internet connection and try again later.");
    model.FinishUpdate(CatalogResult::Done, "2012-08-07");
    EXPECT_EQ(model.StatusText(), "Download success. Currency last updated 2012-08-07");
}

TEST(CurrencyPage, OkWritesOptionThenTimeout) {
    RecordingStore store;
    Preferences prefs;
    CurrencyPageModel model(prefs);
    model.option = 2;
    model.timeout = 45;
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes, (std::vector<std::string>{"Settings/CurrencyUpdateOption=2",
                                                      "Settings/CurrencyTimeout=45",
                                                      "Settings/CurrencyTimeoutChosen=0"}));
    EXPECT_EQ(prefs.currencyUpdateOption, 2);
    EXPECT_EQ(prefs.currencyTimeout, 45);
}

// The slider's last stop is no limit, stored as the 0 it always was, with
// the mark that tells it from the 0 earlier versions wrote unasked.
TEST(CurrencyPage, LastSliderStopIsNoLimit) {
    Preferences prefs;
    CurrencyPageModel model(prefs);
    EXPECT_EQ(model.timeout, 30);
    EXPECT_EQ(model.SliderPosition(), 30);
    model.MoveSlider(CurrencyPageModel::kNoLimitStop);
    EXPECT_EQ(model.timeout, 0);
    EXPECT_EQ(model.TimeoutText(), "Connection timeout (No limit)");
    RecordingStore store;
    model.Ok(prefs, store);
    EXPECT_EQ(store.writes.back(), "Settings/CurrencyTimeoutChosen=1");
    EXPECT_EQ(CurrencyPageModel(prefs).SliderPosition(), CurrencyPageModel::kNoLimitStop);
    model.MoveSlider(0);  // below the first stop
    EXPECT_EQ(model.timeout, 1);
}

TEST(CurrencyPage, StoredTimeoutReadsWithTheMigration) {
    struct Case {
        const char* timeout;  // nullptr: no entry
        const char* chosen;
        int seconds;
    };
    for (const Case& c : {Case{nullptr, nullptr, 30}, Case{"0", nullptr, 30}, Case{"0", "0", 30},
                          Case{"0", "1", 0}, Case{"45", nullptr, 45}, Case{"7", "1", 7}}) {
        RecordingStore store;
        if (c.timeout)
            store.WriteString("Settings", "CurrencyTimeout", c.timeout);
        if (c.chosen)
            store.WriteString("Settings", "CurrencyTimeoutChosen", c.chosen);
        Preferences prefs;
        prefs.Load(store);
        EXPECT_EQ(prefs.currencyTimeout, c.seconds)
            << (c.timeout ? c.timeout : "-") << " " << (c.chosen ? c.chosen : "-");
    }
}

}  // namespace
