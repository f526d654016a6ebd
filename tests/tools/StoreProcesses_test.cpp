// SPDX-License-Identifier: GPL-3.0-or-later

// The settings store under real processes: vardimo-cli runs that overlap, a
// writer killed part way, a folder that cannot be written and a full disk.
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

using testing::HasSubstr;

namespace {

// A .zvc file of count categories named prefix + number, one unit in each.
std::string Conversions(const std::string& prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string category = prefix + std::to_string(i);
        text += "$" + category + "\r\r\n";
        text += "#unit " + std::to_string(i) + "@" + category + "?val=2.5?i=0\r\r\n";
    }
    return text;
}

std::vector<std::string> StoredNames(const std::filesystem::path& store, std::string_view section) {
    return IniDocument::Parse(ReadFileBytes(store)).EntryNames(section);
}

// Temporary files a writer left next to the store.
std::vector<std::string> Leftovers(const std::filesystem::path& store) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(store.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name != store.filename().string() && name != store.filename().string() + ".lock")
            names.push_back(name);
    }
    return names;
}

// What must hold of the store file after any writer, however it ended: there,
// complete (ends with its last line's end), and holding the entry written
// before the writers started.
void ExpectWholeStore(const std::filesystem::path& store) {
    ASSERT_TRUE(std::filesystem::exists(store));
    const std::string text = ReadFileBytes(store);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const IniDocument doc = IniDocument::Parse(text);
    EXPECT_EQ(doc.Serialize(), text);
    const std::string_view* format = doc.Find("Settings", "Format");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(*format, "2");
}

class StoreProcesses : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(folder);
        FileSettingsStore initial(store);
        ASSERT_TRUE(initial.WriteInt("Settings", "Format", 2));
    }

    CliRun Import(const std::filesystem::path& file) {
        return RunCli({"--store", store.string(), "import", file.string()});
    }

    TempDir dir;
    std::filesystem::path folder = dir / "store";
    std::filesystem::path store = folder / "Vardimo.INI";
};

TEST_F(StoreProcesses, TwoImportsAtOnceLoseNothing) {
    const auto a = dir / "a.zvc";
    const auto b = dir / "b.zvc";
    WriteFileBytes(a, Conversions("Alpha ", 1500));
    WriteFileBytes(b, Conversions("Beta ", 1500));
    for (int round = 0; round < 8; ++round) {
        std::filesystem::remove(store);
        FileSettingsStore(store).WriteInt("Settings", "Format", 2);
        CliProcess first({"--store", store.string(), "import", a.string()});
        CliProcess second({"--store", store.string(), "import", b.string()});
        const CliRun one = first.Wait();
        const CliRun two = second.Wait();
        ASSERT_EQ(one.exit, 0) << one.err;
        ASSERT_EQ(two.exit, 0) << two.err;
        ExpectWholeStore(store);
        const auto categories = StoredNames(store, settings::kCustomCategoriesSection);
        const auto units = StoredNames(store, settings::kCustomUnitsSection);
        EXPECT_EQ(categories.size(), 3000u) << "round " << round;
        EXPECT_EQ(units.size(), 3000u) << "round " << round;
        EXPECT_EQ(std::set<std::string>(categories.begin(), categories.end()).size(),
                  categories.size());
    }
}

// An import is one write of the store; killed at any moment of its run it
// leaves the store as it was or with the whole import, nothing in between.
TEST_F(StoreProcesses, ImportKilledAtRandomMomentsLeavesOldOrNewStore) {
    const auto file = dir / "many.zvc";
    WriteFileBytes(file, Conversions("Category ", 2000));
    const std::string before = ReadFileBytes(store);

    // How long an import takes here; kills land anywhere in that span.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Import(file).exit, 0);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<long> moment(0, span.count());
    int old = 0, whole = 0, runs = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    for (; runs < 300 && std::chrono::steady_clock::now() < deadline; ++runs) {
        WriteFileBytes(store, before);
        {
            CliProcess import({"--store", store.string(), "import", file.string()});
            ASSERT_TRUE(import.Started());
            ::usleep(static_cast<useconds_t>(moment(random)));
            import.Kill();
        }
        ExpectWholeStore(store);
        const auto categories = StoredNames(store, settings::kCustomCategoriesSection).size();
        const auto units = StoredNames(store, settings::kCustomUnitsSection).size();
        ASSERT_TRUE((categories == 0 && units == 0) || (categories == 2000 && units == 2000))
            << categories << " categories and " << units << " units after run " << runs;
        (categories == 0 ? old : whole) += 1;
        if (HasFailure())
            break;
    }
    std::printf("%d killed imports in %.1f ms each: %d left the old store, %d the new one\n", runs,
                static_cast<double>(span.count()) / 1000, old, whole);
    // The next writer clears what the killed ones left behind.
    ASSERT_TRUE(FileSettingsStore(store).WriteInt("Settings", "Precision", 3));
    EXPECT_THAT(Leftovers(store), testing::IsEmpty());
}

// A writer of many small writes, each a whole replacement of the file, killed
// at random moments: every entry it finished is there, in order, and no
// later one.
TEST_F(StoreProcesses, SmallWritesKilledAtRandomMomentsKeepEveryFinishedWrite) {
    std::mt19937 random(1215);
    std::uniform_int_distribution<int> moment(0, 20000);
    int written = 0, runs = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (; runs < 300 && std::chrono::steady_clock::now() < deadline; ++runs) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            FileSettingsStore writer(store);
            for (int i = written;; ++i)
                writer.WriteInt("Small", std::to_string(i), i * 7);
        }
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        ExpectWholeStore(store);
        const IniDocument doc = IniDocument::Parse(ReadFileBytes(store));
        const auto names = doc.EntryNames("Small");
        ASSERT_GE(static_cast<int>(names.size()), written) << "run " << runs;
        for (std::size_t i = 0; i < names.size(); ++i) {
            ASSERT_EQ(names[i], std::to_string(i)) << "run " << runs;
            ASSERT_EQ(*doc.Find("Small", names[i]), std::to_string(i * 7));
        }
        written = static_cast<int>(names.size());
    }
    std::printf("%d writers killed, %d entries written one at a time\n", runs, written);
    EXPECT_GT(written, 0);
}

// Mounts happen in a mount namespace of this process's own, so nothing is
// seen outside the test. Root in CI may make one; elsewhere it may fail.
bool OwnMountNamespace() {
    static const bool ok = ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

class Mounted {
  public:
    explicit Mounted(std::filesystem::path target) : target_(std::move(target)) {}
    ~Mounted() {
        if (mounted)
            ::umount2(target_.c_str(), MNT_DETACH);
    }
    bool mounted = false;

  private:
    std::filesystem::path target_;
};

// The store's folder bind-mounted read-only over itself: a folder that cannot
// be written even by root.
TEST_F(StoreProcesses, ReadOnlyFolderKeepsTheFileAndWhatWasRead) {
    WriteFileBytes(dir / "first.zvc", Conversions("First ", 3));
    ASSERT_EQ(Import(dir / "first.zvc").exit, 0);
    const std::string before = ReadFileBytes(store);
    if (!OwnMountNamespace())
        GTEST_SKIP() << "no mount namespace (" << std::strerror(errno)
                     << "): a read-only folder cannot be made for root otherwise";
    Mounted readOnly(folder);
    ASSERT_EQ(::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0);
    readOnly.mounted = true;
    ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
              0)
        << std::strerror(errno);

    WriteFileBytes(dir / "second.zvc", Conversions("Second ", 3));
    const CliRun import = Import(dir / "second.zvc");
    EXPECT_EQ(import.exit, 1);
    EXPECT_THAT(import.err, HasSubstr("cannot write the settings store"));
    EXPECT_THAT(import.out, testing::Not(HasSubstr("added"))) << "counts of what was not stored";
    EXPECT_EQ(ReadFileBytes(store), before);

    // What the program read is still what it works with.
    const CliRun exported =
        RunCli({"--store", store.string(), "export", (dir / "out.zvc").string()});
    EXPECT_EQ(exported.exit, 0) << exported.err;
    EXPECT_THAT(ReadFileBytes(dir / "out.zvc"), HasSubstr("$First 2\r\r\n"));
    FileSettingsStore inProcess(store);
    EXPECT_FALSE(inProcess.WriteInt("Settings", "Format", 1));
    EXPECT_EQ(inProcess.ReadInt("Settings", "Format", 0), 1);
    EXPECT_EQ(ReadFileBytes(store), before);
}

// A 64 KiB file system filled to the last block; without a mount, a file
// size limit in the child (writes past it fail with EFBIG) stands in.
TEST_F(StoreProcesses, FullDiskKeepsTheFileAndWhatWasRead) {
    WriteFileBytes(dir / "first.zvc", Conversions("First ", 3));
    ASSERT_EQ(Import(dir / "first.zvc").exit, 0);
    const std::string before = ReadFileBytes(store);
    const auto big = dir / "big.zvc";
    WriteFileBytes(big, Conversions("Big ", 2000));  // a store far over 64 KiB

    Mounted disk(folder);
    CliRun import;
    if (OwnMountNamespace()) {
        ASSERT_EQ(::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k"), 0)
            << std::strerror(errno);
        disk.mounted = true;
        WriteFileBytes(store, before);
        // Fill what is left.
        std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        std::setvbuf(filler, nullptr, _IONBF, 0);
        while (std::fputc('x', filler) != EOF) {
        }
        std::fclose(filler);
        import = Import(big);
        std::filesystem::remove(folder / "filler");
    } else {
        std::printf("no mount namespace: a file size limit stands in for the full disk\n");
        ::signal(SIGXFSZ, SIG_IGN);  // inherited: the write fails instead of killing
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CliProcess child({"--store", store.string(), "import", big.string()});
        ::setrlimit(RLIMIT_FSIZE, &old);
        import = child.Wait();
    }
    EXPECT_EQ(import.exit, 1);
    EXPECT_THAT(import.err, HasSubstr("cannot write the settings store"));
    EXPECT_THAT(import.out, testing::Not(HasSubstr("added"))) << "counts of what was not stored";
    // Small writes of the start-up (visibility flags of the categories read)
    // may fit under the file size limit; the import itself never does.
    ExpectWholeStore(store);
    const IniDocument was = IniDocument::Parse(before);
    const IniDocument now = IniDocument::Parse(ReadFileBytes(store));
    for (const auto& section : was.Sections()) {
        for (const std::string& name : was.EntryNames(section.name)) {
            ASSERT_NE(now.Find(section.name, name), nullptr) << section.name << "/" << name;
            EXPECT_EQ(*now.Find(section.name, name), *was.Find(section.name, name));
        }
    }
    EXPECT_EQ(now.EntryNames(settings::kCustomCategoriesSection).size(), 3u);
    EXPECT_THAT(Leftovers(store), testing::IsEmpty());

    const CliRun exported =
        RunCli({"--store", store.string(), "export", (dir / "out.zvc").string()});
    EXPECT_EQ(exported.exit, 0) << exported.err;
    EXPECT_THAT(ReadFileBytes(dir / "out.zvc"), HasSubstr("$First 2\r\r\n"));
}

}  // namespace
