// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli --version: the number the top entry of debian/changelog gives,
// read here on its own so that the build's reading of it is checked too.
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/CliRun.h"

namespace {

std::string ChangelogVersion() {
    std::ifstream changelog(VARDIMO_SOURCE_DIR "/debian/changelog");
    std::string top;
    std::getline(changelog, top);
    std::smatch match;
    if (!std::regex_search(top, match, std::regex(R"(^vardimo \(([^)]+)\))")))
        return "(no version in '" + top + "')";
    return match[1];
}

TEST(VersionCli, BothSpellingsPrintTheChangelogsVersionAndSucceed) {
    const std::string expected = "vardimo-cli " + ChangelogVersion() + "\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"-V"}, {"--store", "/nonexistent/x", "-V"}}) {
        CliRun run = RunCli(args);
        EXPECT_EQ(run.exit, 0) << args.back();
        EXPECT_EQ(run.out, expected) << args.back();
        EXPECT_EQ(run.err, "") << args.back();
    }
}

TEST(VersionCli, TheHelpNamesTheOption) {
    CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.exit, 0);
    EXPECT_NE(run.out.find("vardimo-cli --version\n"), std::string::npos) << run.out;
}

}  // namespace
