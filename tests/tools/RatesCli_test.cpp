#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/CurrencyRates.h"
#include "catalogue/UnitCatalog.h"
#include "shell/NumberText.h"
#include "shell/Preferences.h"
#include "shell/SettingsStore.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CliRun {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string err;
};

class RatesCli : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        BypassProxiesForLoopback();
        server = std::make_unique<HttpTestServer>();
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override { ASSERT_NE(server->Port(), 0) << "the loopback server did not start"; }

    CliRun Run(const std::string& args) {
        std::string command = std::string("'") + VARDIMO_CLI + "' --store '" +
                              (dir / "Vardimo.INI").string() + "' rates " + args + " 2>'" +
                              (dir / "stderr").string() + "'";
        CliRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return run;
        std::string out;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            run.lines.push_back(line);
        run.err = ReadFileBytes(dir / "stderr");
        return run;
    }

    // The line the listing gives a unit with this factor.
    static std::string Row(const std::string& name, const std::string& code, double factor) {
        return name + "\t" + code + "\t" + FormatRoundTrip(factor);
    }

    FileSettingsStore Store() { return FileSettingsStore(dir / "Vardimo.INI"); }

    static std::unique_ptr<HttpTestServer> server;
    TempDir dir;
};
std::unique_ptr<HttpTestServer> RatesCli::server;

TEST_F(RatesCli, ListsTheDateThenEveryCurrencyOfTheCatalogue) {
    FileSettingsStore store = Store();
    Preferences prefs;
    CUnitCatalog catalog(store, prefs);
    std::vector<std::string> expected = {""};  // no rates received yet
    for (const auto& unit : catalog.FindCategory("Currency")->Units())
        expected.push_back(Row(unit->name, unit->abbreviation, unit->factor));

    CliRun run = Run("");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines, expected);
    EXPECT_THAT(run.lines, testing::Contains("European euro\tEUR\t1"));
}

TEST_F(RatesCli, UpdateDownloadsStoresAndListsTheNewRates) {
    CliRun run = Run("--update --timeout 10 --url '" + server->Url("/rates.xml") + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines[0], "Download success. Currency last updated 2018-09-12");
    EXPECT_THAT(run.lines, testing::Contains(Row("United States dollar", "USD", 1 / 1.1585)));
    EXPECT_THAT(run.lines, testing::Contains(Row("Japanese yen", "JPY", 1 / 129.13)));

    FileSettingsStore store = Store();
    EXPECT_EQ(store.GetProfileString("Settings", "LastUpdateDate", ""), "2018-09-12");
    EXPECT_THAT(store.EntryNames("CurrencyValues"),
                testing::Contains("United States dollar@Currency?val=0.86318515"));
    // The options were for that run only.
    EXPECT_EQ(store.GetProfileValue("Settings", "CurrencyTimeout"), std::nullopt);
    EXPECT_EQ(store.GetProfileValue("Settings", "RatesDocumentUrl"), std::nullopt);

    // The next listing starts from the stored rates.
    CliRun list = Run("");
    EXPECT_EQ(list.status, 0) << list.err;
    ASSERT_FALSE(list.lines.empty());
    EXPECT_EQ(list.lines[0], "2018-09-12");
    EXPECT_THAT(list.lines, testing::Contains(Row("United States dollar", "USD", 0.86318515)));
}

TEST_F(RatesCli, TodaysRatesAreNotFetchedAgainUnlessForced) {
    std::string today = TodayDate();
    Store().WriteProfileString("Settings", "LastUpdateDate", today);
    // Nothing listens there: only a download could fail.
    std::string url = " --url '" + UnusedLoopbackUrl() + "'";

    CliRun again = Run("--update" + url);
    EXPECT_EQ(again.status, 0) << again.err;
    ASSERT_FALSE(again.lines.empty());
    EXPECT_EQ(again.lines[0], "Download success. Currency last updated " + today);

    CliRun forced = Run("--update --force" + url);
    EXPECT_EQ(forced.status, 1);
    ASSERT_FALSE(forced.lines.empty());
    EXPECT_EQ(forced.lines[0],
              "Could not download curency rates. This may be due to server being down. Please "
              "check your internet connection and try again later.");
    EXPECT_THAT(forced.err, HasSubstr("vardimo-cli rates: "));
    EXPECT_EQ(Store().GetProfileString("Settings", "LastUpdateDate", ""), today);
}

TEST_F(RatesCli, AnErrorPageFailsAndChangesNothing) {
    CliRun run = Run("--update --url '" + server->Url("/500") + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("500"));
    FileSettingsStore store = Store();
    EXPECT_EQ(store.GetProfileValue("Settings", "LastUpdateDate"), std::nullopt);
    EXPECT_TRUE(store.EntryNames("CurrencyValues").empty());
}

TEST_F(RatesCli, TheTimeOutOptionBoundsTheDownload) {
    CliRun run = Run("--update --timeout 1 --url '" + server->Url("/stall") + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("timed out"));
}

TEST_F(RatesCli, BadArgumentsAreUsageErrors) {
    for (const char* args : {"--bogus", "--update --timeout", "--update --timeout -1",
                             "--update --timeout soon", "--force", "--url x", "--update --url"}) {
        CliRun run = Run(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_THAT(run.err, HasSubstr("vardimo-cli rates: ")) << args;
    }
}

}  // namespace
