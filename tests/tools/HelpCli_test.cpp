// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli's help: one layout, from which the man page is made.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CliRun.h"

using testing::HasSubstr;

namespace {

const std::vector<std::string> kCommands = {"categories", "convert", "coords", "eval",  "export",
                                            "favourites", "history", "import", "rates", "units"};

TEST(HelpCli, ExplainsPhrasesWithExamplesAndEveryExitStatus) {
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.exit, 0);
    for (const char* part :
         {"Phrases:\n  PHRASE\n", "\"5 ft 11 in to cm\"", "\n  -\n", "line N: reason", "Options:\n",
          "--json", "--category NAME", "Exit status:\n  0\n", "\n  1\n", "\n  2\n"})
        EXPECT_THAT(run.out, HasSubstr(part));
    EXPECT_EQ(RunCli({"help"}).out, run.out);
}

TEST(HelpCli, HelpCommandPrintsThatCommandOnlyWithItsExitStatus) {
    for (const std::string& name : kCommands) {
        const CliRun run = RunCli({"help", name});
        EXPECT_EQ(run.exit, 0) << name;
        EXPECT_THAT(run.out, testing::StartsWith("Usage: vardimo-cli [--store FILE]\n  " + name));
        EXPECT_THAT(run.out, HasSubstr("Exit status 0")) << name;
        for (const std::string& other : kCommands) {
            if (other != name) {
                EXPECT_THAT(run.out, testing::Not(HasSubstr("\n  " + other + "\n"))) << name;
                EXPECT_THAT(run.out, testing::Not(HasSubstr("\n  " + other + " "))) << name;
            }
        }
        EXPECT_EQ(RunCli({name, "--help"}).out, run.out) << name;
    }
}

TEST(HelpCli, AnUnknownCommandIsAUsageError) {
    const CliRun run = RunCli({"help", "frobnicate"});
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("'frobnicate'"));
    EXPECT_EQ(RunCli({"help", "convert", "units"}).exit, 2);
}

// Every usage line fits a terminal of 80 columns, as the man page's source.
TEST(HelpCli, NoLineIsWiderThanEightyColumns) {
    const std::string text = RunCli({"--help"}).out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        std::size_t columns = 0;
        for (const char ch : line)
            columns += (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
        EXPECT_LE(columns, 80u) << line;
    }
}

}  // namespace
