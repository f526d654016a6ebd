// SPDX-License-Identifier: GPL-3.0-or-later

// Every vardimo-cli command on a store path that holds something other than
// a readable file: a clean message naming the path and the reason, exit
// status 1, and nothing written there. Before, reading a folder threw out of
// the C++ streams and aborted the process.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CliRun.h"
#include "support/TempDir.h"

using testing::HasSubstr;

namespace {

struct Command {
    const char* name;
    std::vector<std::string> args;  // "OUT" and "IN" stand for files in the test's folder
};

const std::vector<Command> kEveryCommand = {
    {"categories", {"categories"}},        {"convert", {"convert", "1", "meter", "foot"}},
    {"coords", {"coords", "48.5", "9.2"}}, {"eval", {"eval", "1+1"}},
    {"export", {"export", "OUT"}},         {"history", {"history"}},
    {"import", {"import", "IN"}},          {"rates", {"rates"}},
    {"units", {"units", "Distance"}},
};

std::ostream& operator<<(std::ostream& os, const Command& c) {
    return os << c.name;
}

class UnusableStore : public testing::TestWithParam<Command> {
  protected:
    TempDir dir;
    std::filesystem::path in = dir / "in.zvc";
    std::filesystem::path out = dir / "out.zvc";

    std::vector<std::string> Args(const std::string& store) const {
        std::vector<std::string> args = {"--store", store};
        for (const std::string& a : GetParam().args)
            args.push_back(a == "OUT" ? out.string() : a == "IN" ? in.string() : a);
        return args;
    }
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void ExpectRefused(const CliRun& run, const std::string& store, const std::string& reason) {
        EXPECT_EQ(run.exit, 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr("cannot use the store '" + store + "': " + reason));
        EXPECT_THAT(run.err, testing::Not(HasSubstr("terminate")));
    }
};

TEST_P(UnusableStore, AFolderInPlaceOfTheStore) {
    WriteFileBytes(in, "$Cooking\r\r\n");
    const auto store = dir / "Vardimo.INI";
    std::filesystem::create_directory(store);
    ExpectRefused(RunCli(Args(store.string())), store.string(), "Is a directory");
    EXPECT_TRUE(std::filesystem::is_empty(store));
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"Vardimo.INI", "in.zvc"}));
}

TEST_P(UnusableStore, ANamedPipeInPlaceOfTheStore) {
    WriteFileBytes(in, "$Cooking\r\r\n");
    const auto store = dir / "Vardimo.INI";
    ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    ExpectRefused(RunCli(Args(store.string())), store.string(), "not a regular file");
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"Vardimo.INI", "in.zvc"}));
}

TEST_P(UnusableStore, ADeviceInPlaceOfTheStore) {
    ExpectRefused(RunCli(Args("/dev/null")), "/dev/null", "not a regular file");
    EXPECT_FALSE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, UnusableStore, testing::ValuesIn(kEveryCommand),
                         [](const testing::TestParamInfo<Command>& row) {
                             return std::string(row.param.name);
                         });

// As it was found: the per-user store made a folder by hand.
TEST(UnusableStoreDefaultPath, AFolderAtTheUsersStore) {
    TempDir home;
    const auto store = home / "Vardimo" / "Vardimo.INI";
    std::filesystem::create_directories(store);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
    const CliRun run = RunCli({"convert", "1", "meter", "foot"});
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(run.exit, 1);
    EXPECT_THAT(run.err, HasSubstr("'" + store.string() + "': Is a directory"));
}

// A file name that looks like an option is an option until "--".
TEST(FileOperands, OptionsAreNeverTakenAsFileNames) {
    TempDir dir;
    const std::string store = (dir / "Vardimo.INI").string();
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const CliRun help = RunCli({"--store", store, "export", "--help"});
    const CliRun unknown = RunCli({"--store", store, "export", "-x"});
    const CliRun importHelp = RunCli({"--store", store, "import", "--help"});
    const bool helpFileMade = std::filesystem::exists(dir / "--help");
    const CliRun named = RunCli({"--store", store, "export", "--", "--help"});
    std::filesystem::current_path(cwd);

    EXPECT_EQ(help.exit, 0) << help.err;
    EXPECT_THAT(help.out, HasSubstr("export [--] FILE"));
    EXPECT_EQ(importHelp.exit, 0) << importHelp.err;
    EXPECT_EQ(unknown.exit, 2);
    EXPECT_THAT(unknown.err, HasSubstr("unknown option '-x'"));
    EXPECT_FALSE(helpFileMade);
    EXPECT_EQ(named.exit, 0) << named.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "--help"));
    EXPECT_FALSE(std::filesystem::exists(store)) << "export only reads the store";
}

}  // namespace
