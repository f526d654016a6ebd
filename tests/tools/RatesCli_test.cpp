// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "support/CliRun.h"
#include "support/HttpTestServer.h"
#include "support/LoopbackServerTest.h"
#include "support/TempDir.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class RatesCli : public LoopbackServerTest<> {
  protected:
    struct Run {
        int exit = -1;
        std::vector<std::string> lines;  // standard output
        std::string err;
    };
    Run Rates(std::vector<std::string> args) {
        args.insert(args.begin(), {"--store", (dir / "Vardimo.INI").string(), "rates"});
        CliRun run = RunCli(args);
        Run result{run.exit, {}, run.err};
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            result.lines.push_back(line);
        return result;
    }

    // The line the listing gives a unit with this factor.
    static std::string Row(const std::string& name, const std::string& code, double factor) {
        return name + "\t" + code + "\t" + FormatRoundTrip(factor);
    }

    FileSettingsStore Store() { return FileSettingsStore(dir / "Vardimo.INI"); }

    TempDir dir;
};

TEST_F(RatesCli, ListsTheDateThenEveryCurrencyOfTheCatalogue) {
    std::vector<std::string> expected = {"Built-in rates, never updated"};
    {
        FileSettingsStore store = Store();
        Preferences prefs;
        UnitCatalog catalog(store);
        for (const auto& unit : catalog.FindCategory("Currency")->Units())
            expected.push_back(Row(unit->name, unit->abbreviation, unit->factor));
    }
    Run run = Rates({});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.lines, expected);
    EXPECT_THAT(run.lines, Contains("European euro\tEUR\t1"));
}

TEST_F(RatesCli, UpdateDownloadsStoresAndListsTheNewRates) {
    Run run = Rates({"--update", "--timeout", "10", "--url", server->Url("/rates.xml")});
    EXPECT_EQ(run.exit, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines[0], "Download success. Currency last updated 2018-09-12");
    EXPECT_THAT(run.lines, Contains(Row("United States dollar", "USD", 1 / 1.1585)));
    EXPECT_THAT(run.lines, Contains(Row("Japanese yen", "JPY", 1 / 129.13)));

    {
        FileSettingsStore store = Store();
        EXPECT_EQ(store.ReadString("Settings", "LastUpdateDate", ""), "2018-09-12");
        EXPECT_THAT(store.EntryNames("CurrencyValues"),
                    Contains("United States dollar@Currency?val=0.8631851532153646?of=2018-09-12"
                             "?code=USD"));
        // The options were for that run only.
        EXPECT_EQ(store.ReadValue("Settings", "CurrencyTimeout"), std::nullopt);
        EXPECT_EQ(store.ReadValue("Settings", "RatesDocumentUrl"), std::nullopt);
    }

    // The next listing starts from the stored rates, every digit kept.
    Run list = Rates({});
    EXPECT_EQ(list.exit, 0) << list.err;
    ASSERT_FALSE(list.lines.empty());
    EXPECT_THAT(list.lines[0], testing::StartsWith("Rates of 2018-09-12 ("));
    EXPECT_THAT(list.lines, Contains(Row("United States dollar", "USD", 1 / 1.1585)));
}

TEST_F(RatesCli, TheListingGivesTheAgeAndNeverWritesTheStore) {
    const std::filesystem::path file = dir / "Vardimo.INI";
    Run missing = Rates({});
    EXPECT_EQ(missing.exit, 0) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(file)) << "a missing store stays missing";

    const std::string today = TodayDate();
    const std::string text = "[Settings]\nLastUpdateDate=" + today +
                             "\n[CurrencyValues]\nUnited States dollar@Currency?val=0\n";
    WriteFileBytes(file, text);
    Run listed = Rates({});
    EXPECT_EQ(listed.exit, 0) << listed.err;
    ASSERT_FALSE(listed.lines.empty());
    EXPECT_EQ(listed.lines[0], "Rates of " + today + " (today)");
    EXPECT_EQ(ReadFileBytes(file), text);
    // The stored zero is passed over: the built-in factor stays.
    EXPECT_THAT(listed.lines, Not(Contains(Row("United States dollar", "USD", 0))));
}

// The HTTP library and its thirty-odd dependencies are loaded only by a run
// that downloads; every other run starts without them. A stand-in found first
// on the library path leaves a mark when loaded (and, lacking the library's
// functions, makes the download fail).
TEST_F(RatesCli, OnlyADownloadLoadsTheHttpLibrary) {
    const std::filesystem::path mark = dir / "loaded";
    ASSERT_EQ(::setenv("LD_LIBRARY_PATH", VARDIMO_CURL_STAND_IN_DIR, 1), 0);
    ASSERT_EQ(::setenv("VARDIMO_CURL_STAND_IN_MARK", mark.c_str(), 1), 0);
    Run list = Rates({});
    const bool loadedByListing = std::filesystem::exists(mark);
    Run update = Rates({"--update", "--url", server->Url("/rates.xml")});
    ::unsetenv("LD_LIBRARY_PATH");
    ::unsetenv("VARDIMO_CURL_STAND_IN_MARK");
    EXPECT_EQ(list.exit, 0) << list.err;
    EXPECT_FALSE(loadedByListing);
    EXPECT_TRUE(std::filesystem::exists(mark)) << update.err;
    EXPECT_NE(update.exit, 0);
    EXPECT_THAT(update.err, HasSubstr("libcurl lacks curl_global_init"));
}

TEST_F(RatesCli, TodaysRatesAreNotFetchedAgainUnlessForced) {
    std::string today = TodayDate();
    Store().WriteString("Settings", "LastUpdateDate", today);
    // Nothing listens there: only a download could fail.
    std::string url = UnusedLoopbackUrl();

    Run again = Rates({"--update", "--url", url});
    EXPECT_EQ(again.exit, 0) << again.err;
    ASSERT_FALSE(again.lines.empty());
    EXPECT_EQ(again.lines[0], "Download success. Currency last updated " + today);

    Run forced = Rates({"--update", "--force", "--url", url});
    EXPECT_EQ(forced.exit, 1);
    ASSERT_FALSE(forced.lines.empty());
    EXPECT_EQ(forced.lines[0],
              "Could not download currency rates. This may be due to server being down. Please "
              "check your internet connection and try again later.");
    EXPECT_THAT(forced.err, HasSubstr("vardimo-cli rates: "));
    EXPECT_EQ(Store().ReadString("Settings", "LastUpdateDate", ""), today);
}

TEST_F(RatesCli, AnErrorPageFailsAndChangesNothing) {
    Run run = Rates({"--update", "--url", server->Url("/500")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_THAT(run.err, HasSubstr("500"));
    FileSettingsStore store = Store();
    EXPECT_EQ(store.ReadValue("Settings", "LastUpdateDate"), std::nullopt);
    EXPECT_TRUE(store.EntryNames("CurrencyValues").empty());
}

TEST_F(RatesCli, TheTimeOutOptionBoundsTheDownload) {
    Run run = Rates({"--update", "--timeout", "1", "--url", server->Url("/stall")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_THAT(run.err, HasSubstr("timed out"));
}

TEST_F(RatesCli, BadArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {{"--bogus"},
                                                         {"--update", "--timeout"},
                                                         {"--update", "--timeout", "-1"},
                                                         {"--update", "--timeout", "soon"},
                                                         {"--force"},
                                                         {"--url", "x"},
                                                         {"--update", "--url"}};
    for (const auto& args : cases) {
        Run run = Rates(args);
        EXPECT_EQ(run.exit, 2) << testing::PrintToString(args);
        EXPECT_THAT(run.err, HasSubstr("vardimo-cli rates: ")) << testing::PrintToString(args);
    }
}

}  // namespace
