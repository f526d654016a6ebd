// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli --version: the number the top entry of debian/changelog gives,
// read here on its own so that the build's reading of it is checked too.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/CliRun.h"

namespace {

// "vardimo (6.0.0) unstable; urgency=medium" gives 6.0.0.
std::string ChangelogVersion() {
    std::ifstream changelog(VARDIMO_SOURCE_DIR "/debian/changelog");
    std::string top;
    std::getline(changelog, top);
    const std::string start = "vardimo (";
    const std::size_t end = top.find(')');
    if (top.rfind(start, 0) != 0 || end == std::string::npos)
        return "(no version in '" + top + "')";
    return top.substr(start.size(), end - start.size());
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
