// SPDX-License-Identifier: GPL-3.0-or-later

// The Worksheet pane's decisions without its widgets: when to ask before a
// change is lost or a changed file is overwritten, what Save writes and
// leaves alone, the recent sheets, and the recovery copy a crash leaves for
// the next start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/HelpText.h"
#include "models/SheetRecovery.h"
#include "models/WorksheetModel.h"
#include "sheet/Worksheet.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SheetModel : public testing::Test {
  protected:
    TempDir dir;
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    std::filesystem::path recovery = dir / "data";

    std::unique_ptr<WorksheetModel> Make() {
        return std::make_unique<WorksheetModel>(catalog, store, prefs, recovery);
    }
    static void Type(WorksheetModel& model, std::string_view text) {
        model.Edit(0, model.LineCount(), SplitSheetText(text), Clock::now());
    }
    static std::vector<std::string> Lines(const WorksheetModel& model) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < model.LineCount(); ++i)
            lines.emplace_back(model.Sheet().Line(i));
        return lines;
    }
    // The next start's model, with the copy this run left.
    std::unique_ptr<WorksheetModel> Restart() {
        std::unique_ptr<WorksheetModel> next = Make();
        if (std::unique_ptr<SheetLoad> load = next->StartRestore())
            next->Finish(std::move(load));
        return next;
    }
};

// With the decimal comma the answers hold commas; the CSV's fields are
// separated by semicolons then, and the preference reaches the sheet's
// reading at once.
TEST_F(SheetModel, TheDecimalCommaReadsTheSheetAndSeparatesTheCsvBySemicolons) {
    std::unique_ptr<WorksheetModel> model = Make();
    Type(*model, "x = 2,5 m");
    EXPECT_EQ(model->Sheet().Answer(0).kind, sheet::LineAnswer::Kind::Fault);
    EXPECT_NE(model->AsCsv().find("\"1\",\"x = 2,5 m\",\"x\""), std::string::npos)
        << model->AsCsv();
    prefs.decimalComma = 1;
    model->Apply(WorksheetModel::Refresh::Format);
    EXPECT_EQ(model->Sheet().Answer(0).answer, "2,5 m");
    EXPECT_NE(model->AsCsv().find("\"1\";\"x = 2,5 m\";\"x\";\"2,5 m\""), std::string::npos)
        << model->AsCsv();
}

TEST_F(SheetModel, AskingBeforeReplacingFollowsUnsavedChanges) {
    auto model = Make();
    EXPECT_FALSE(model->AskBeforeReplacing()) << "a fresh sheet has nothing to lose";
    EXPECT_EQ(model->LineCount(), 1u);
    EXPECT_EQ(model->FileLabel(), "Untitled");
    Type(*model, "  \n\t");
    EXPECT_TRUE(model->Modified());
    EXPECT_FALSE(model->AskBeforeReplacing()) << "blank lines are nothing worth asking about";
    Type(*model, "d = 25 mm\narea = pi * (d/2)^2");
    EXPECT_TRUE(model->AskBeforeReplacing());
    EXPECT_EQ(model->FileLabel(), "Untitled *");
    EXPECT_EQ(model->BeforeSave(), WorksheetModel::SaveStep::ChooseFile);

    const std::filesystem::path file = dir / "pipe.sheet";
    ASSERT_TRUE(model->SaveAs(file).ok);
    EXPECT_FALSE(model->AskBeforeReplacing());
    EXPECT_EQ(model->FileLabel(), "pipe.sheet");
    EXPECT_EQ(ReadFileBytes(file), "d = 25 mm\narea = pi * (d/2)^2\n");
    EXPECT_EQ(model->BeforeSave(), WorksheetModel::SaveStep::Write);

    model->New();
    EXPECT_EQ(Lines(*model), std::vector<std::string>{""});
    EXPECT_TRUE(model->File().empty());
    EXPECT_FALSE(model->AskBeforeReplacing());
}

TEST_F(SheetModel, EditsReachTheFileOnlyOnSave) {
    auto model = Make();
    const std::filesystem::path file = dir / "flow.sheet";
    Type(*model, "v = 2 m/s");
    ASSERT_TRUE(model->SaveAs(file).ok);
    // A line inserted after the first, then the first changed.
    model->Edit(1, 0, {"t = 3 s"}, Clock::now());
    model->Edit(0, 1, {"v = 3 m/s"}, Clock::now());
    EXPECT_EQ(Lines(*model), (std::vector<std::string>{"v = 3 m/s", "t = 3 s"}));
    EXPECT_TRUE(model->WriteRecovery());
    EXPECT_EQ(ReadFileBytes(file), "v = 2 m/s\n") << "only Save writes the sheet's file";
    ASSERT_TRUE(model->Save().ok);
    EXPECT_EQ(ReadFileBytes(file), "v = 3 m/s\nt = 3 s\n");
}

TEST_F(SheetModel, AFileChangedOnDiskIsAskedAboutBeforeItIsOverwritten) {
    struct Case {
        const char* name;
        void (*change)(const std::filesystem::path& file);
        WorksheetModel::SaveStep expected;
    };
    const Case cases[] = {
        {"another editor rewrote it",
         [](const std::filesystem::path& f) { WriteFileBytes(f, "x = 1 m\nchanged\n"); },
         WorksheetModel::SaveStep::ConfirmOverwrite},
        // Same size and time as the sheet left it: only the inode tells.
        {"another editor renamed a copy of the same size and time over it",
         [](const std::filesystem::path& f) {
             struct stat before {};
             ASSERT_EQ(::stat(f.c_str(), &before), 0);
             const std::filesystem::path other = f.string() + ".new";
             WriteFileBytes(other, "x = 2 m\n");
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
             std::filesystem::rename(other, f);
         },
         WorksheetModel::SaveStep::ConfirmOverwrite},
        {"it was removed: nothing to overwrite",
         [](const std::filesystem::path& f) { std::filesystem::remove(f); },
         WorksheetModel::SaveStep::Write},
        {"nobody touched it", [](const std::filesystem::path&) {}, WorksheetModel::SaveStep::Write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Make();
        const std::filesystem::path file = dir / "x.sheet";
        Type(*model, "x = 3 m");
        ASSERT_TRUE(model->SaveAs(file).ok);
        c.change(file);
        EXPECT_EQ(model->BeforeSave(), c.expected);
        // Saving anyway takes the file over: the next save asks nothing.
        ASSERT_TRUE(model->Save().ok);
        EXPECT_EQ(model->BeforeSave(), WorksheetModel::SaveStep::Write);
        EXPECT_EQ(ReadFileBytes(file), "x = 3 m\n");
    }
}

TEST_F(SheetModel, SavingThroughALinkReplacesTheFileItPointsTo) {
    auto model = Make();
    const std::filesystem::path real = dir / "real.sheet";
    const std::filesystem::path link = dir / "link.sheet";
    WriteFileBytes(real, "old\n");
    std::filesystem::create_symlink(real, link);
    Type(*model, "new = 1 m");
    ASSERT_TRUE(model->SaveAs(link).ok);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new = 1 m\n");
}

TEST_F(SheetModel, AFailedSaveKeepsTheChangesAndSaysWhy) {
    auto model = Make();
    Type(*model, "a = 1 m");
    const WorksheetModel::Outcome outcome = model->SaveAs(dir / "no-such-folder" / "a.sheet");
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find("no-such-folder"), std::string::npos) << outcome.error;
    EXPECT_TRUE(model->Modified());
    EXPECT_TRUE(model->File().empty());
}

TEST_F(SheetModel, RecentSheetsAreTheNewestEightWithoutRepeats) {
    auto model = Make();
    Type(*model, "a = 1 m");
    std::vector<std::filesystem::path> saved;
    for (int i = 0; i < 10; ++i) {
        saved.push_back(dir / ("s" + std::to_string(i) + ".sheet"));
        ASSERT_TRUE(model->SaveAs(saved.back()).ok);
    }
    std::vector<std::filesystem::path> recent = model->RecentSheets();
    ASSERT_EQ(recent.size(), WorksheetModel::kMaxRecentSheets);
    EXPECT_EQ(recent.front(), saved[9]);
    EXPECT_EQ(recent.back(), saved[2]);
    // Saved again (by a path spelt otherwise): to the front, once.
    ASSERT_TRUE(model->SaveAs(dir / "." / "s5.sheet").ok);
    recent = model->RecentSheets();
    ASSERT_EQ(recent.size(), WorksheetModel::kMaxRecentSheets);
    EXPECT_EQ(recent.front(), saved[5]);
    EXPECT_EQ(std::count(recent.begin(), recent.end(), saved[5]), 1);
    // The list is the store's, for the next start.
    auto next = Make();
    EXPECT_EQ(next->RecentSheets(), recent);
}

TEST_F(SheetModel, TheNextStartBringsBackTheSheetTheLastRunLeft) {
    const std::filesystem::path file = dir / "pump.sheet";
    {
        auto model = Make();
        Type(*model, "p = 5 kW");
        ASSERT_TRUE(model->SaveAs(file).ok);
        Type(*model, "p = 7 kW\neta = 0.8\n");
        EXPECT_EQ(model->RecoveryDueIn(Clock::now() + 2s), std::chrono::milliseconds(0));
        ASSERT_TRUE(model->WriteRecovery());
        EXPECT_EQ(model->RecoveryDueIn(Clock::now()), std::nullopt);
        // Killed here: no orderly end.
    }
    auto next = Restart();
    EXPECT_EQ(Lines(*next), (std::vector<std::string>{"p = 7 kW", "eta = 0.8", ""}));
    EXPECT_TRUE(next->Modified()) << "the unsaved changes are still unsaved";
    EXPECT_EQ(next->File(), file);
    EXPECT_TRUE(next->RestoredAfterCrash());
    EXPECT_EQ(ReadFileBytes(file), "p = 5 kW\n");
    // Another program changed the file while the first run was down: the
    // stamp came back with the sheet, and Save asks.
    WriteFileBytes(file, "p = 9 kW\n");
    EXPECT_EQ(next->BeforeSave(), WorksheetModel::SaveStep::ConfirmOverwrite);

    // An orderly end comes back without the pane pushing itself forward.
    ASSERT_TRUE(next->WriteRecoveryAtEnd());
    next.reset();
    auto third = Restart();
    EXPECT_FALSE(third->RestoredAfterCrash());
    EXPECT_EQ(Lines(*third), (std::vector<std::string>{"p = 7 kW", "eta = 0.8", ""}));
}

TEST_F(SheetModel, RestoreLeavesWhatIsNotItsCopyAlone) {
    std::filesystem::create_directories(recovery);
    const std::filesystem::path copy = RecoveryFile(recovery);
    // What a writer killed before its rename leaves beside the copy.
    const std::filesystem::path stale = recovery / ".worksheet-recovery.txt.12345.tmp";
    const std::filesystem::path other = recovery / "notes.txt";
    WriteFileBytes(stale, "half a cop");
    WriteFileBytes(other, "mine");
    WriteFileBytes(copy, "some other program's file\n\nx = 1\n");
    auto model = Make();
    EXPECT_EQ(model->StartRestore(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(ReadFileBytes(other), "mine");
    EXPECT_EQ(ReadFileBytes(copy), "some other program's file\n\nx = 1\n");
    EXPECT_EQ(Lines(*model), std::vector<std::string>{""});
}

TEST_F(SheetModel, ASavedSheetOpensAgainLineForLine) {
    const std::vector<SheetLines> sheets = {
        {"a = 1 m"}, {"a = 1 m", ""}, {""}, {"", "", "b = 2 s"}, {"# only a note", "", ""},
    };
    for (const SheetLines& lines : sheets) {
        auto model = Make();
        model->Edit(0, model->LineCount(), lines, Clock::now());
        const std::filesystem::path file = dir / "round.sheet";
        ASSERT_TRUE(model->SaveAs(file).ok);
        auto other = Make();
        std::string error;
        std::unique_ptr<SheetLoad> load = other->StartOpen(file, error);
        ASSERT_TRUE(load) << error;
        EXPECT_EQ(load->Lines(), lines) << ReadFileBytes(file);
        other->Finish(std::move(load));
        EXPECT_EQ(Lines(*other), lines);
        EXPECT_FALSE(other->Modified());
        EXPECT_EQ(other->File(), file);
        EXPECT_EQ(other->RecentSheets().front(), file);
    }
}

TEST_F(SheetModel, AFileThatCannotBeOpenedSaysWhyAndChangesNothing) {
    struct Case {
        const char* name;
        std::string bytes;  // nothing written when empty
    };
    const Case cases[] = {
        {"missing", ""},
        {"binary", std::string("x = 1 m\n\0\x01\x02", 11)},
        {"not UTF-8", "x = 1 \xff\xfe m\n"},
        {"a line past the limit", std::string(sheet::kMaxSheetLineLength + 1, 'x') + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Make();
        Type(*model, "kept = 1 m");
        const std::filesystem::path file = dir / (std::string(c.name) + ".sheet");
        if (!c.bytes.empty())
            WriteFileBytes(file, c.bytes);
        std::string error;
        EXPECT_EQ(model->StartOpen(file, error), nullptr);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_EQ(Lines(*model), std::vector<std::string>{"kept = 1 m"});
        EXPECT_TRUE(model->RecentSheets().empty());
    }
}

// Without unsaved changes the sheet is its file: one changed while the
// program was not running comes back as the file now is.
TEST_F(SheetModel, ASavedSheetComesBackAsItsFileIsNow) {
    const std::filesystem::path file = dir / "saved.sheet";
    {
        auto model = Make();
        Type(*model, "a = 1 m");
        ASSERT_TRUE(model->SaveAs(file).ok);
        ASSERT_TRUE(model->WriteRecoveryAtEnd());
    }
    WriteFileBytes(file, "a = 2 m\nb = a * 2\n");
    auto next = Restart();
    EXPECT_EQ(Lines(*next), (std::vector<std::string>{"a = 2 m", "b = a * 2"}));
    EXPECT_FALSE(next->Modified());
    EXPECT_EQ(next->BeforeSave(), WorksheetModel::SaveStep::Write);
    EXPECT_FALSE(next->RestoredAfterCrash());
}

TEST_F(SheetModel, ACancelledLoadLeavesTheSheetAsItWas) {
    auto model = Make();
    Type(*model, "kept = 1 m");
    SheetLines lines{"x0 = 1 m"};
    for (int i = 1; i < 20000; ++i)
        lines.push_back("x" + std::to_string(i) + " = x" + std::to_string(i - 1) + " + 1 mm");
    auto load = std::make_unique<SheetLoad>(catalog, prefs, lines);
    load->StartInBackground();
    model->Abandon(std::move(load));  // cancelled while its worker runs
    EXPECT_EQ(Lines(*model), std::vector<std::string>{"kept = 1 m"});
    EXPECT_TRUE(model->Modified());

    // One left to run is the sheet, answered as a sheet read here would be.
    load = std::make_unique<SheetLoad>(catalog, prefs, lines);
    load->StartInBackground();
    model->Finish(std::move(load));
    ASSERT_EQ(model->LineCount(), lines.size());
    sheet::Worksheet here(catalog, prefs.format, prefs.precision);
    here.SetLines(lines);
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, lines.size() - 1})
        EXPECT_EQ(model->Sheet().Answer(i), here.Answer(i)) << lines[i];
    EXPECT_EQ(model->ViewOf(lines.size() - 1).shown, "20.999 m");
}

TEST(SheetRecoveryCopy, RoundTripsWhatItHolds) {
    struct Case {
        const char* name;
        SheetRecovery recovery;
    };
    const Case cases[] = {
        {"an untitled sheet", {"a = 1 m\nb = a * 2", "", true, std::nullopt, false}},
        {"a file with a line break and a backslash in its path",
         {"x", "/tmp/odd\nname\\.sheet", false, FileStamp{12, 1700000000123456789, 42}, true}},
        {"an empty sheet", {"", "", false, std::nullopt, false}},
        {"text with blank lines and one ending the sheet", {"\n\n# c\n", "/a", true, {}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SheetRecovery> back = DecodeRecovery(EncodeRecovery(c.recovery));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->text, c.recovery.text);
        EXPECT_EQ(back->file, c.recovery.file);
        EXPECT_EQ(back->modified, c.recovery.modified);
        EXPECT_EQ(back->stamp, c.recovery.stamp);
        EXPECT_EQ(back->orderlyEnd, c.recovery.orderlyEnd);
    }
    const std::string whole = EncodeRecovery({"text", "/f", true, std::nullopt, false});
    EXPECT_FALSE(DecodeRecovery(whole.substr(0, whole.find("\n\n")))) << "a header cut short";
    EXPECT_FALSE(DecodeRecovery("x = 1 m\n\n"));
    EXPECT_FALSE(DecodeRecovery(""));
}

TEST(SheetRecoveryCopy, IsDueWithinASecondOfAnEditAndSoonAfterTypingStops) {
    RecoveryClock clock;
    const Clock::time_point t0 = Clock::now();
    EXPECT_EQ(clock.DueIn(t0), std::nullopt);
    // A key every 100 ms: the copy is due before the first key is a second old.
    for (int i = 0; i < 5; ++i)
        clock.Edited(t0 + i * 100ms);
    EXPECT_EQ(clock.DueIn(t0 + 400ms), std::chrono::milliseconds(300));
    for (int i = 5; i < 20; ++i)
        clock.Edited(t0 + i * 100ms);
    EXPECT_EQ(clock.DueIn(t0 + 1900ms), std::chrono::milliseconds(0));
    EXPECT_LT(RecoveryClock::kMaxDelay, 1s);
    clock.Written();
    EXPECT_EQ(clock.DueIn(t0 + 1900ms), std::nullopt);
    // One key, then nothing: due once typing has rested.
    clock.Edited(t0 + 2s);
    EXPECT_EQ(clock.DueIn(t0 + 2s), RecoveryClock::kIdleDelay);
}

TEST(SheetRecoveryCopy, LivesInTheUsersDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(DefaultRecoveryFolder(), std::filesystem::path("/somewhere/data/Vardimo"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    const char* home = std::getenv("HOME");
    EXPECT_EQ(DefaultRecoveryFolder(),
              std::filesystem::path(home ? home : ".") / ".local/share/Vardimo");
    if (saved)
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// The example in Help is a sheet; its answers are what the sheet says.
TEST_F(SheetModel, TheHelpsExampleAnswersAsItSays) {
    const std::string help = help::Text("/f/");
    const std::size_t at = help.find("Worksheet\r\n");
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = help.find("For example:\r\n\r\n", at);
    ASSERT_NE(from, std::string::npos);
    const std::size_t start = from + std::string_view("For example:\r\n\r\n").size();
    std::string_view example(help);
    example = example.substr(start, help.find("\r\n\r\n", start) - start);
    auto model = Make();
    std::vector<std::string> expected;
    SheetLines lines;
    for (std::string_view line : SplitSheetText(std::string(example))) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        lines.emplace_back(line.substr(0, tab));
        expected.emplace_back(tab == std::string_view::npos ? "" : line.substr(tab + 1));
    }
    ASSERT_GE(lines.size(), 3u);
    model->Edit(0, model->LineCount(), lines, Clock::now());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FALSE(model->ViewOf(i).fault) << lines[i] << ": " << model->ViewOf(i).shown;
        if (!expected[i].empty()) {
            EXPECT_EQ(model->ViewOf(i).shown, expected[i]) << lines[i];
        }
    }
}

TEST(SheetCommands, RefreshAfterTheCommandsThatChangeWhatALineMeans) {
    struct Case {
        Command command;
        WorksheetModel::Refresh refresh;
    };
    for (const Case& c : {Case{Command::Preferences, WorksheetModel::Refresh::Format},
                          Case{Command::ModifyUnits, WorksheetModel::Refresh::Catalogue},
                          Case{Command::ModifyCategories, WorksheetModel::Refresh::Catalogue},
                          Case{Command::ImportConversions, WorksheetModel::Refresh::Catalogue},
                          Case{Command::InvertUnits, WorksheetModel::Refresh::None}}) {
        EXPECT_EQ(WorksheetModel::RefreshAfter(c.command), c.refresh) << IdOf(c.command);
    }
}

}  // namespace
