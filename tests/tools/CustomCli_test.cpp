// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "models/Favourites.h"
#include "support/TempDir.h"

extern char** environ;

using testing::HasSubstr;

namespace {

struct CliRun {
    int exit = -1;
    std::string out;
    std::string err;
};

class CustomCli : public testing::Test {
  protected:
    TempDir dir;
    std::string store = (dir / "Vardimo.INI").string();
    std::string zvc = (dir / "conversions.zvc").string();

    // vardimo-cli --store <store> args..., with its two streams caught.
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {VARDIMO_CLI, "--store", store});
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string outFile = (dir / "stdout").string();
        std::string errFile = (dir / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        CliRun run;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << VARDIMO_CLI;
            return run;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFileBytes(outFile);
        run.err = ReadFileBytes(errFile);
        return run;
    }
};

TEST_F(CustomCli, ImportPrintsTheCountsAndNamesTheSkippedLines) {
    WriteFileBytes(zvc,
                   "$Cooking\r\r\n#cup@Cooking?val=250?i=0\r\r\n#x@Nope?val=1?i=0\r\r\n\r\r\n");
    CliRun first = Run({"import", zvc});
    EXPECT_EQ(first.exit, 0) << first.err;
    EXPECT_THAT(first.out, HasSubstr("categories added: 1\n"));
    EXPECT_THAT(first.out, HasSubstr("units added: 1\n"));
    EXPECT_THAT(first.out, HasSubstr("lines skipped: 1\n  no such category: 1\n"));
    EXPECT_THAT(first.out, HasSubstr("lines without a marker: 1\n"));
    EXPECT_THAT(first.err, HasSubstr(zvc + ":3: skipped: no such category"));

    CliRun second = Run({"import", zvc});
    EXPECT_EQ(second.exit, 0) << second.err;
    EXPECT_THAT(second.out, HasSubstr("categories added: 0\ncategories already present: 1\n"
                                      "units added: 0\nunits already present: 1\n"));

    FileSettingsStore written(store);
    EXPECT_EQ(written.EntryNames("CustomUnits"),
              std::vector<std::string>{"cup@Cooking?val=250?i=0"});
}

TEST_F(CustomCli, ExportWritesTheFileAndNamesWhatItCouldNot) {
    {
        FileSettingsStore s(store);
        s.WriteString("CustomCategories", "Café", "");
        s.WriteString("CustomCategories", "Дом", "");
        s.WriteString("CustomUnits", "tasse@Café?val=0.25?i=1", " ");
    }
    CliRun run = Run({"export", zvc});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(zvc), "$Caf\xe9\r\r\n#tasse@Caf\xe9?val=0.25?i=1\r\r\n");
    EXPECT_THAT(run.out, HasSubstr("categories written: 1\nunits written: 1\nnot written: 1\n"));
    EXPECT_THAT(run.err, HasSubstr("\"Дом\""));
}

TEST_F(CustomCli, FilesThatCannotBeReadOrWrittenFailWithAMessage) {
    std::string missing = (dir / "missing" / "a.zvc").string();
    CliRun import = Run({"import", missing});
    EXPECT_EQ(import.exit, 1);
    EXPECT_EQ(import.out, "");
    EXPECT_THAT(import.err, HasSubstr("cannot open " + missing));

    CliRun exported = Run({"export", missing});
    EXPECT_EQ(exported.exit, 1);
    EXPECT_THAT(exported.err, HasSubstr("cannot create " + missing));

    EXPECT_EQ(Run({"import"}).exit, 2);
    EXPECT_EQ(Run({"export", "a", "b"}).exit, 2);
    EXPECT_EQ(Run({"history", "x"}).exit, 2);
}

TEST_F(CustomCli, HistoryPrintsTheTwentyFiveRows) {
    std::string placeholders;
    for (int i = 0; i < 25; ++i)
        placeholders += "...\n";
    CliRun empty = Run({"history"});
    EXPECT_EQ(empty.exit, 0);
    EXPECT_EQ(empty.out, placeholders);
    {
        FileSettingsStore s(store);
        s.WriteString("History", "1", "Temperature: degree Celsius >> Kelvin");
        s.WriteString("History", "0", "Distance: meter >> foot");
    }
    CliRun run = Run({"history"});
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out, "Distance: meter >> foot\nTemperature: degree Celsius >> Kelvin\n" +
                           placeholders.substr(8));
}

TEST_F(CustomCli, FavouritesListsThePairsInOrderMarkingTheUnavailable) {
    EXPECT_EQ(Run({"favourites"}).out, "");
    {
        FileSettingsStore s(store);
        s.WriteString("CustomCategories", "Strides", "");
        s.WriteString("CustomUnits", "stride@Strides?val=1?i=0", " ");
        Favourites favourites(s);
        favourites.Add({"Pressure", "psi", "bar"});
        favourites.Add({"Strides", "stride", "leg"});
        favourites.Add({"Temperature", "degree Fahrenheit", "degree Celsius"});
    }
    CliRun run = Run({"favourites"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out,
              "Pressure: psi → bar\n"
              "Strides: stride → leg (unavailable)\n"
              "Temperature: degree Fahrenheit → degree Celsius\n");
    EXPECT_EQ(Run({"favourites", "x"}).exit, 2);
}

}  // namespace
