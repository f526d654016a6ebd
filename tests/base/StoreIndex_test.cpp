// SPDX-License-Identifier: GPL-3.0-or-later

// A store read in part, through its index or from the whole text: the part
// must hold every other section whole and of the indexed section the picked
// entries, as the document of the whole file holds them; and an index that
// is not the store's as it is now must never be used.
#include "base/StoreIndex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/IniDocument.h"
#include "base/SettingsStore.h"
#include "support/TempDir.h"

namespace {

// "unit@category" keys, as the custom units' keys name their two parts.
std::optional<LineKeys> UnitAt(std::string_view key) {
    const std::size_t at = key.find('@');
    if (at == std::string_view::npos)
        return std::nullopt;
    return LineKeys{key.substr(0, at), key.substr(at + 1)};
}

// What a reader of the part meets: every section's entries, in order.
std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> out;
    const IniDocument doc = IniDocument::Parse(text);
    for (const IniDocument::Section& s : doc.Sections()) {
        out.push_back("[" + s.name + "]");
        for (const IniDocument::Entry& e : s.entries) {
            if (!e.deleted && !e.isRaw)
                out.push_back(std::string(e.name) + "=" + std::string(e.value));
        }
    }
    return out;
}

// The same, of the whole text with the indexed section's unpicked entries
// left out: what the part must hold.
std::vector<std::string> Expected(const std::string& text, const StorePick& pick) {
    std::vector<std::string> out;
    const IniDocument doc = IniDocument::Parse(text);
    for (const IniDocument::Section& s : doc.Sections()) {
        out.push_back("[" + s.name + "]");
        for (const IniDocument::Entry& e : s.entries) {
            if (e.deleted || e.isRaw)
                continue;
            if (s.name == pick.section) {
                const std::optional<LineKeys> keys = pick.keysOf(e.name);
                const auto named = [](std::string_view key, const std::vector<std::string>& in) {
                    return std::find(in.begin(), in.end(), key) != in.end();
                };
                if (!keys ||
                    !(named(keys->first, pick.firsts) || named(keys->second, pick.seconds)))
                    continue;
            }
            out.push_back(std::string(e.name) + "=" + std::string(e.value));
        }
    }
    return out;
}

// Every store is "large" and settled at once here: the rules' sizes and
// times are tested on their own below.
constexpr StoreIndexRules kAlways{0, 0};

std::string ReadPart(const std::filesystem::path& path, const StorePick& pick,
                     const StoreIndexRules& rules) {
    StoreFile file;
    std::string error;
    EXPECT_TRUE(file.Open(path, error)) << error;
    std::string text;
    EXPECT_TRUE(ReadStorePart(file, pick, text, error, rules)) << error;
    return text;
}

struct Shape {
    const char* what;
    std::string text;
};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.what;
}

class StoreParts : public testing::TestWithParam<Shape> {
  protected:
    TempDir dir;
    std::filesystem::path path = dir / "Vardimo.INI";

    std::string Part(const StorePick& pick) { return ReadPart(path, pick, kAlways); }
};

const StorePick kPicks[] = {
    {"Units", UnitAt, {"leg"}, {}},
    {"Units", UnitAt, {}, {"Strides"}},
    {"Units", UnitAt, {"leg", "stride"}, {"Paces"}},
    {"Units", UnitAt, {"nothing of the kind"}, {"Nowhere"}},
};

// The first read makes the index from the whole text, the second reads
// through it: both give the part the whole document implies.
TEST_P(StoreParts, ThroughTheIndexAsFromTheWholeText) {
    WriteFileBytes(path, GetParam().text);
    for (const StorePick& pick : kPicks) {
        const std::string fromWhole = Part(pick);
        ASSERT_TRUE(std::filesystem::exists(StoreIndexPath(path)));
        const std::string throughIndex = Part(pick);
        EXPECT_EQ(throughIndex, fromWhole);
        EXPECT_EQ(Entries(throughIndex), Expected(GetParam().text, pick));
    }
}

const Shape kShapes[] = {
    {"the section between two others",
     "[Settings]\nFormat=1\n[Units]\nleg@Strides=1\nstep@Strides=2\nstride@Paces=3\n"
     "pace@Paces=4\nleg@Paces=5\n[Later]\nA=b\n"},
    {"the section last, without a final line end",
     "[Settings]\nFormat=1\n[Units]\nstep@Strides=2\nleg@Strides=1"},
    {"the section twice, another between",
     "[Units]\nleg@Strides=1\n[Middle]\nM=1\n[Units]\nstep@Strides=2\nstride@Paces=3\n"},
    {"comments, blank and unreadable lines among the units",
     "[Units]\n; a comment\nleg@Strides=1\n\nno equals sign\nstep@Strides=2\n#x\n"
     "stride@Paces=3\nno at sign=1\n"},
    {"a category's units apart from each other",
     "[Units]\nleg@Strides=1\nstride@Paces=3\nstep@Strides=2\npace@Paces=4\n"},
    {"CR LF line ends", "[Settings]\r\nFormat=1\r\n[Units]\r\nleg@Strides=1\r\nstep@Paces=2\r\n"},
    {"escaped names", "[Units]\nle\\=g@Strides=1\nleg@Str\\\\ides=2\nleg@Strides=3\n"},
    {"a name written twice: the first is read", "[Units]\nleg@Strides=1\nleg@Strides=2\n"},
    {"a header without its bracket hides what follows",
     "[Units]\nleg@Strides=1\n[Units\nstep@Strides=2\n[Units]\nstride@Paces=3\n"},
    {"a byte-order mark before the first header",
     "\xEF\xBB\xBF[Units]\nleg@Strides=1\nstep@Paces=2\n[Settings]\nFormat=2\n"},
    {"no such section", "[Settings]\nFormat=1\n"},
    {"an empty file", ""},
};

INSTANTIATE_TEST_SUITE_P(Shapes, StoreParts, testing::ValuesIn(kShapes));

class StoreIndexRuleTest : public testing::Test {
  protected:
    TempDir dir;
    std::filesystem::path path = dir / "Vardimo.INI";
    StorePick pick{"Units", UnitAt, {"leg"}, {}};

    std::string Part(const StoreIndexRules& rules = kAlways) { return ReadPart(path, pick, rules); }
};

TEST_F(StoreIndexRuleTest, OnlyALargeStoreLeftAloneGetsAnIndex) {
    WriteFileBytes(path, "[Units]\nleg@Strides=1\n");
    Part(StoreIndexRules{1 << 20, 0});
    EXPECT_FALSE(std::filesystem::exists(StoreIndexPath(path))) << "a small store";
    // Just written: a writer in the same tick of the clock would leave the
    // times as they are.
    Part(StoreIndexRules{0, kStoreSettledNs});
    EXPECT_FALSE(std::filesystem::exists(StoreIndexPath(path))) << "a store just written";
    Part(kAlways);
    EXPECT_TRUE(std::filesystem::exists(StoreIndexPath(path)));
}

// Pins the rule that each read sees the store as it is: a second writer
// between two reads, replacing the file or writing it in place.
TEST_F(StoreIndexRuleTest, AStoreChangedSinceItsIndexIsReadAsItIs) {
    // Each change keeps the size and moves the lines, so that an index of
    // the text before would cut the new text in the wrong places.
    WriteFileBytes(path, "[Units]\nleg@Strides=1\nstep@Strides=22\n");
    Part();
    ASSERT_TRUE(std::filesystem::exists(StoreIndexPath(path)));

    // Replaced, as every writer of ours does (a new inode).
    const std::filesystem::path next = dir / "next.INI";
    WriteFileBytes(next, "[Units]\nstep@Strides=2\nleg@Strides=10\n");
    std::filesystem::rename(next, path);
    EXPECT_EQ(Entries(Part()), (std::vector<std::string>{"[Units]", "leg@Strides=10"}));

    // In place, with the modification time put back: the change time still
    // tells. The sleep puts the write in a later tick of the file system's
    // clock than the index's look.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    WriteFileBytes(path, "[Units]\nleg@Strides=20\nstep@Strides=2\n");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(Entries(Part()), (std::vector<std::string>{"[Units]", "leg@Strides=20"}));
}

TEST_F(StoreIndexRuleTest, AnIndexThatIsNotTheStoresIsIgnoredAndMadeAgain) {
    const std::string text = "[Units]\nleg@Strides=1\nstep@Strides=2\n[Settings]\nFormat=1\n";
    WriteFileBytes(path, text);
    const std::string good = Part();
    const std::string index = ReadFileBytes(StoreIndexPath(path));
    ASSERT_FALSE(index.empty());
    for (const std::string& bad : {std::string(), index.substr(0, index.size() / 2), index + "more",
                                   std::string(index.size(), 'x'), "Not" + index.substr(3)}) {
        WriteFileBytes(StoreIndexPath(path), bad);
        EXPECT_EQ(Part(), good) << bad.size() << " bytes";
        EXPECT_EQ(ReadFileBytes(StoreIndexPath(path)), index);
    }
    // Another store's index, copied beside this one.
    const std::filesystem::path other = dir / "Other.INI";
    WriteFileBytes(other, "[Units]\nleg@Paces=7\n");
    ReadPart(other, pick, kAlways);
    std::filesystem::copy_file(StoreIndexPath(other), StoreIndexPath(path),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Part(), good);
}

}  // namespace
