// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli convert on a store large enough to be read in part through its
// index (base/StoreIndex.h): every answer is the one the whole store gives,
// whether the index is being made or used, and a store another process
// changed between two commands is read as it is.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "base/StoreIndex.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace {

// Custom units whose names meet built-in ones, as in ConvertCli_test, and
// enough padding units of another category to make the store large.
void WriteLargeStore(const std::filesystem::path& path) {
    FileSettingsStore file(path);
    file.BeginBatch();
    file.WriteString("CustomCategories", "Strides", "");
    file.WriteString("CustomCategories", "Padding", "");
    for (int i = 0; i < 25000; ++i)
        file.WriteString("CustomUnits",
                         "padding unit " + std::to_string(i) + "@Padding?val=1.5?i=0", " ");
    for (const char* key :
         {"leg@Strides?val=1?i=0", "m@Strides?val=3?i=0", "ft@Strides?val=0.5?i=1",
          "stride@Distance?val=76.2?i=0", "meter@Distance?val=5?i=0", "amble@Nowhere?val=1?i=0"})
        file.WriteString("CustomUnits", key, " ");
    file.WriteString("CurrencyValues", "United States dollar@Currency?val=0.5", " ");
    file.WriteString("Settings", "Format", "2");
    file.WriteString("Settings", "Precision", "3");
    file.CommitBatch();
}

// An index is made only of a store left alone for a while.
void WaitUntilSettled() {
    std::this_thread::sleep_for(std::chrono::nanoseconds(kStoreSettledNs) +
                                std::chrono::milliseconds(100));
}

struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string mention;  // a text standard error must carry
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class LargeStoreCli : public testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        WriteLargeStore(Store());
        ASSERT_GE(std::filesystem::file_size(Store()), kIndexedStoreBytes);
        WaitUntilSettled();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::filesystem::path Store() { return *dir_ / "Vardimo.INI"; }

    static TempDir* dir_;
};

TempDir* LargeStoreCli::dir_ = nullptr;

// Twice: the first command of the suite makes the index, every later one
// reads through it.
TEST_P(LargeStoreCli, GivesWhatTheWholeStoreGives) {
    const Case& c = GetParam();
    std::vector<std::string> args{"--store", Store().string(), "convert"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    for (int run = 0; run < 2; ++run) {
        const CliRun result = RunCli(args);
        EXPECT_EQ(result.exit, c.status) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_NE(result.err.find(c.mention), std::string::npos) << result.err;
    }
    EXPECT_TRUE(std::filesystem::exists(StoreIndexPath(Store())));
}

const Case kCases[] = {
    {"a built-in pair, in the stored format", {"1", "foot", "meter"}, 0, "0.305\n", ""},
    {"a unit of a custom category only", {"1", "leg", "m"}, 0, "0.333\n", ""},
    {"a padding unit among 25000", {"3", "padding unit 24999", "padding unit 7"}, 0, "3.000\n", ""},
    {"a custom unit beside a built-in abbreviation", {"2", "stride", "m"}, 0, "1.524\n", ""},
    {"a custom unit the built-in name shadows", {"1", "meter", "ft"}, 0, "3.281\n", ""},
    {"names in a built-in and a custom category", {"1", "m", "m"}, 2, "", "  Strides: m -> m\n"},
    {"the category chooses the custom units",
     {"1", "ft", "m", "--category", "Strides"},
     0,
     "0.167\n",
     ""},
    {"stored currency rates", {"10", "USD", "EUR"}, 0, "5.000\n", ""},
    {"a custom unit of a missing category", {"1", "amble", "m"}, 2, "", "unknown unit 'amble'"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LargeStoreCli, testing::ValuesIn(kCases));

// Pins the rule that each command reads the store as it is when it starts:
// an index made before another process wrote the store is not used after.
TEST(LargeStoreChanged, ByASecondProcessBetweenTwoCommands) {
    TempDir dir;
    const std::filesystem::path store = dir / "Vardimo.INI";
    WriteLargeStore(store);
    WaitUntilSettled();
    const std::vector<std::string> convert{"--store", store.string(), "convert", "1", "leg", "m"};
    CliRun run = RunCli(convert);
    EXPECT_EQ(run.out, "0.333\n") << run.err;
    ASSERT_TRUE(std::filesystem::exists(StoreIndexPath(store)));

    // Another process adds a unit to Strides and one next to the padding.
    const std::filesystem::path more = dir / "more.zvc";
    WriteFileBytes(more,
                   "#lope@Strides?val=4?i=0\r\r\n#padding unit 25000@Padding?val=3?i=0\r\r\n");
    run = RunCli({"--store", store.string(), "import", more.string()});
    ASSERT_EQ(run.exit, 0) << run.err;

    run = RunCli({"--store", store.string(), "convert", "1", "lope", "m"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "1.333\n");
    run =
        RunCli({"--store", store.string(), "convert", "1", "padding unit 25000", "padding unit 3"});
    EXPECT_EQ(run.out, "2.000\n") << run.err;
    run = RunCli(convert);
    EXPECT_EQ(run.out, "0.333\n") << run.err;
}

}  // namespace
