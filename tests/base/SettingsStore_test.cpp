// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/SettingsStore.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "support/RecordingStore.h"
#include "support/TempDir.h"

namespace {

// Names that carry data must come back byte for byte.
const std::vector<std::string> kHostileNames = {
    "plain",
    "with=equals",
    "[bracketed]",
    ";comment-like",
    "#hash",
    "back\\slash",
    "per%cent@at?query=1",
    " leading and trailing ",
    "tab\there",
    "line\nfeed\rreturn",
    "quotes \"double\" 'single'",
    "Größe µm² ·",
    std::string("nul\0inside", 10),
    "a/b/c",
    "stride@Distance?val=76.2?i=0",
    "]",
    "=",
    "\\",
};

TEST(IniDocument, HostileNamesAndValuesRoundTrip) {
    IniDocument doc;
    for (const auto& name : kHostileNames)
        doc.Set(name, name, name);
    IniDocument back = IniDocument::Parse(doc.Serialize());
    for (const auto& name : kHostileNames) {
        const std::string_view* v = back.Find(name, name);
        ASSERT_NE(v, nullptr) << name;
        EXPECT_EQ(*v, name);
    }
    EXPECT_EQ(back.Serialize(), doc.Serialize());
}

TEST(IniDocument, OrdinaryEntriesStayReadable) {
    IniDocument doc;
    doc.Set("Settings", "Format", "0");
    doc.Set("CustomUnits", "stride@Distance?val=76.2?i=0", " ");
    EXPECT_EQ(doc.Serialize(),
              "[Settings]\nFormat=0\n[CustomUnits]\nstride@Distance?val\\=76.2?i\\=0=\\s\n");
}

// The reader looks for an escape or the "=" eight bytes at a time: each
// may fall at any place in a word, after bytes of any value.
TEST(IniDocument, EscapesAndStopsAtEveryPlaceOfAWord) {
    for (std::size_t lead = 0; lead < 20; ++lead) {
        const std::string filler = std::string(lead, 'k') + std::string(lead % 3, '\x81');
        const std::string name = filler + "=" + std::string(lead % 2, '\xFF');
        const std::string value = std::string(lead, '\0') + " \\" + filler;
        IniDocument doc;
        doc.Set("S", name, value);
        doc.Set("S", filler, filler);
        const std::string text = doc.Serialize();
        const IniDocument back = IniDocument::Parse(text);
        const std::string_view* found = back.Find("S", name);
        ASSERT_NE(found, nullptr) << lead;
        EXPECT_EQ(*found, value) << lead;
        ASSERT_NE(back.Find("S", filler), nullptr) << lead;
        EXPECT_EQ(*back.Find("S", filler), filler) << lead;
        EXPECT_EQ(back.Serialize(), text) << lead;
    }
}

TEST(IniDocument, UnparseableLinesAreKeptInPlace) {
    const std::string text =
        "junk before any section\n[Settings]\nFormat=2\nthis line has no equals sign\n"
        "bad\\qescape=1\n; a comment\n\n[broken section\nPrecision=3\n";
    IniDocument doc = IniDocument::Parse(text);
    ASSERT_NE(doc.Find("Settings", "Format"), nullptr);
    EXPECT_EQ(*doc.Find("Settings", "Format"), "2");
    EXPECT_EQ(doc.Find("Settings", "Precision"), nullptr) << "a line under a broken header";
    doc.Set("Settings", "OnTop", "1");
    std::string out = doc.Serialize();
    for (const char* kept : {"junk before any section", "this line has no equals sign",
                             "bad\\qescape=1", "; a comment", "[broken section\nPrecision=3\n"}) {
        EXPECT_NE(out.find(kept), std::string::npos) << kept;
    }
}

// Files that broke the reader (found by fuzzing). Each must be read, written
// back as expected, and read back as the same document: the first two threw
// out of Parse, so the program could not start; the others lost a CR from a
// kept line at every rewrite.
struct ReadBack {
    const char* fault;
    std::string text;
    std::string written;
};

class IniFilesThatBrokeTheReader : public testing::TestWithParam<ReadBack> {};

TEST_P(IniFilesThatBrokeTheReader, ReadAndWriteBackUnchanged) {
    const ReadBack& c = GetParam();
    const IniDocument doc = IniDocument::Parse(c.text);
    EXPECT_EQ(doc.Serialize(), c.written);
    EXPECT_EQ(IniDocument::Parse(c.written).Serialize(), c.written);

    TempDir dir;
    auto file = dir / "Vardimo.INI";
    WriteFileBytes(file, c.text);
    FileSettingsStore store(file);
    ASSERT_TRUE(store.WriteInt("Settings", "Precision", 3));
    const IniDocument after = IniDocument::Parse(ReadFileBytes(file));
    for (const auto& section : doc.Sections()) {
        for (const auto& entry : section.entries) {
            if (entry.isRaw) {
                EXPECT_NE(ReadFileBytes(file).find(std::string(entry.value) + "\n"),
                          std::string::npos);
            } else if (!(section.name == "Settings" && entry.name == "Precision")) {
                EXPECT_NE(after.Find(section.name, entry.name), nullptr) << entry.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regressions, IniFilesThatBrokeTheReader,
    testing::Values(ReadBack{"a header on the last line without a line end",
                             "[Settings]\nFormat=1\n[Empty]", "[Settings]\nFormat=1\n[Empty]\n"},
                    ReadBack{"nothing but a header", "[Settings]", "[Settings]\n"},
                    ReadBack{"a kept line ending in carriage returns", "[S]\n@\r\r\nx=1\r\n",
                             "[S]\n@\r\r\nx=1\n"},
                    ReadBack{"a blank line of one carriage return", "\r\n[S]\n", "\r\n[S]\n"}),
    [](const testing::TestParamInfo<ReadBack>& row) {
        std::string name;
        for (const char* p = row.param.fault; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Deleted entries are left as holes and compacted later; whatever the mix of
// writes and deletions, the document must read like a plain ordered list.
TEST(IniDocument, ManyWritesAndDeletionsMatchAnOrderedList) {
    std::mt19937 random(4711);
    IniDocument doc;
    std::vector<std::pair<std::string, std::string>> model;
    for (int step = 0; step < 20000; ++step) {
        std::string name = "unit " + std::to_string(random() % 500);
        auto it = std::find_if(model.begin(), model.end(),
                               [&name](const auto& e) { return e.first == name; });
        if (random() % 3 == 0) {
            EXPECT_EQ(doc.Set("CustomUnits", name, std::nullopt), it != model.end());
            if (it != model.end())
                model.erase(it);
        } else {
            std::string value = std::to_string(step);
            EXPECT_TRUE(doc.Set("CustomUnits", name, value));
            if (it != model.end())
                it->second = value;
            else
                model.emplace_back(name, value);
        }
        if (step % 997 == 0 || step == 19999) {
            std::vector<std::string> names;
            std::string text = "[CustomUnits]\n";
            for (const auto& [n, v] : model) {
                names.push_back(n);
                text += n + "=" + v + "\n";
                const std::string_view* found = doc.Find("CustomUnits", n);
                ASSERT_NE(found, nullptr) << n;
                EXPECT_EQ(*found, v);
            }
            ASSERT_EQ(doc.EntryNames("CustomUnits"), names) << "at step " << step;
            ASSERT_EQ(doc.Serialize(), text);
        }
    }
    EXPECT_EQ(doc.Find("CustomUnits", "unit 9999"), nullptr);
}

// Names and values set on a document are cut from chunks of kPieceChunk
// bytes, and escaped ones are unescaped where they stand when read: text
// filling several chunks, pieces of every length across their ends, and one
// piece longer than a chunk must all read back whole, and stay whole while
// later writes take more pieces.
TEST(IniDocument, EscapedTextOverManyPieceChunksReadsBackWhole) {
    IniDocument written;
    std::vector<std::pair<std::string, std::string>> expected;
    std::size_t bytes = 0;
    for (int i = 0; bytes < 3 * IniDocument::kPieceChunk; ++i) {
        std::string name = "unit " + std::to_string(i) + "@Distance?val=" + std::to_string(i);
        std::string value = " " + std::string(static_cast<std::size_t>(i % 301), 'v') + "\\";
        bytes += name.size() + value.size();
        expected.emplace_back(std::move(name), std::move(value));
    }
    expected.emplace_back("long\\one=", std::string(IniDocument::kPieceChunk + 3, '\n'));
    for (const auto& [name, value] : expected)
        written.Set("CustomUnits", name, value);
    const std::string text = written.Serialize();

    IniDocument read = IniDocument::Parse(text);
    auto expectAllWhole = [&read, &expected] {
        for (const auto& [name, value] : expected) {
            const std::string_view* got = read.Find("CustomUnits", name);
            ASSERT_TRUE(got) << name;
            EXPECT_EQ(*got, value) << name;
        }
    };
    expectAllWhole();
    EXPECT_EQ(read.Serialize(), text);
    for (int i = 0; i < 2000; ++i)
        read.Set("Later", "k\\" + std::to_string(i), std::string(static_cast<std::size_t>(i), '='));
    expectAllWhole();
    EXPECT_EQ(read.Find("Later", "k\\1999")->size(), 1999u);
}

TEST(MemorySettingsStore, DefaultsDeleteAndOrder) {
    MemorySettingsStore store;
    EXPECT_EQ(store.ReadInt("Settings", "Precision", 5), 5);
    EXPECT_EQ(store.ReadString("Settings", "LastUpdateDate", "none"), "none");

    store.WriteString("Settings", "Precision", "not a number");
    EXPECT_EQ(store.ReadInt("Settings", "Precision", 5), 5);
    store.WriteString("Settings", "Precision", "12abc");
    EXPECT_EQ(store.ReadInt("Settings", "Precision", 5), 5);
    store.WriteInt("Settings", "Precision", -7);
    EXPECT_EQ(store.ReadInt("Settings", "Precision", 5), -7);

    // An empty text is a value; only a null text deletes.
    store.WriteString("CustomCategories", "Mine", "");
    EXPECT_EQ(store.ReadString("CustomCategories", "Mine", "default"), "");
    store.WriteString("CustomCategories", "Mine", std::nullopt);
    EXPECT_EQ(store.ReadString("CustomCategories", "Mine", "default"), "default");

    for (const char* name : {"zeta", "alpha", "Alpha", "mid"}) {
        store.WriteString("S", name, " ");
    }
    store.WriteString("S", "alpha", "rewritten");  // keeps its place
    EXPECT_EQ(store.EntryNames("S"), (std::vector<std::string>{"zeta", "alpha", "Alpha", "mid"}));
    EXPECT_TRUE(store.EntryNames("Missing").empty());
}

const std::string kBom = "\xEF\xBB\xBF";

// Files edited by hand, as the store must read them. Each lookup is a
// section, an entry and the value read (nullopt: not there).
struct HandEdited {
    const char* name;
    std::string text;
    std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> lookups;
};

std::ostream& operator<<(std::ostream& os, const HandEdited& c) {
    return os << c.name;
}

class HandEditedFiles : public testing::TestWithParam<HandEdited> {};

TEST_P(HandEditedFiles, ReadAsMeantAndWrittenBackWhole) {
    const HandEdited& c = GetParam();
    IniDocument doc = IniDocument::Parse(c.text);
    for (const auto& [section, entry, value] : c.lookups) {
        const std::string_view* found = doc.Find(section, entry);
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, value)
            << section << "/" << entry;
    }
    // An entry written to each section leaves every line of the file where
    // it was, and is read back from where it was written.
    for (const char* section : {"Settings", "CustomCategories", "CustomUnits"})
        doc.Set(section, "added", "1");
    const std::string out = doc.Serialize();
    EXPECT_EQ(out.starts_with(kBom), c.text.starts_with(kBom));
    for (std::size_t start = 0, end; start < c.text.size(); start = end + 1) {
        end = c.text.find('\n', start);
        const std::string line = c.text.substr(start, end - start + 1);
        EXPECT_NE(out.find(line), std::string::npos) << line;
    }
    for (const char* section : {"Settings", "CustomCategories", "CustomUnits"})
        EXPECT_NE(IniDocument::Parse(out).Find(section, "added"), nullptr) << section << "\n"
                                                                           << out;
    EXPECT_EQ(IniDocument::Parse(out).Serialize(), out);
}

using L = std::tuple<std::string, std::string, std::optional<std::string>>;

INSTANTIATE_TEST_SUITE_P(
    Table, HandEditedFiles,
    testing::Values(
        HandEdited{"ByteOrderMarkBeforeTheFirstHeader",
                   kBom + "[Settings]\nFormat=2\nPrecision=3\n",
                   {L{"Settings", "Format", "2"}, L{"Settings", "Precision", "3"}}},
        HandEdited{
            "HeaderWithoutItsBracketFilesItsLinesNowhere",
            "[Settings]\nFormat=1\n[CustomUnits\ncup@Cooking?val=250?i=0=\\s\n"
            "[Visibility]\nDistance=0\n",
            {L{"Settings", "Format", "1"}, L{"Settings", "cup@Cooking?val=250?i=0", {}},
             L{"CustomUnits", "cup@Cooking?val=250?i=0", {}}, L{"Visibility", "Distance", "0"}}},
        // Its units used to become custom categories, whose removal in the
        // dialog then deleted the unit lines.
        HandEdited{"BrokenUnitsHeaderUnderTheCategories",
                   "[CustomCategories]\nCooking=\n[CustomUnits\ncup@Cooking?val=250?i=0=\\s\n",
                   {L{"CustomCategories", "Cooking", ""},
                    L{"CustomCategories", "cup@Cooking?val=250?i=0", {}}}},
        HandEdited{"ByteOrderMarkAndABrokenHeaderAtTheTop",
                   kBom + "[Settings\nFormat=2\n[Settings]\nPrecision=4\n",
                   {L{"Settings", "Format", {}}, L{"Settings", "Precision", "4"}}},
        // An entry's escaped text is unescaped where it stands; lines that
        // turn out to be no entry (a name read before, a bad escape after a
        // good one, no "=") must still be written back byte for byte.
        HandEdited{"EscapedLinesThatAreNoEntriesStayAsWritten",
                   "[CustomUnits]\ncup@Cooking?val\\=250?i\\=0=\\s\n"
                   "cup@Cooking?val\\=250?i\\=0=\\sagain\\x41\n"
                   "mug@Cooking?val\\=300?i\\=0=bad\\q\n"
                   "jar@Cooking?val\\=1?i\\=0\r\n",
                   {L{"CustomUnits", "cup@Cooking?val=250?i=0", " "},
                    L{"CustomUnits", "mug@Cooking?val=300?i=0", {}},
                    L{"CustomUnits", "jar@Cooking?val=1?i=0", {}}}}));

TEST(IniDocument, TheByteOrderMarkIsKeptOnRewrite) {
    IniDocument doc = IniDocument::Parse(kBom + "[Settings]\nFormat=2\n");
    doc.Set("Settings", "Format", "1");
    EXPECT_EQ(doc.Serialize(), kBom + "[Settings]\nFormat=1\n");
    EXPECT_EQ(IniDocument::Parse("").Serialize(), "") << "and none is added";
}

// The walk skips a name over the limit, counted in characters as every
// dialog and the import count, and goes on with the rest of the section.
TEST(MemorySettingsStore, WalkPassesOverNamesOfMoreThan199Characters) {
    std::string fourByte199;
    for (int i = 0; i < 199; ++i)
        fourByte199 += "\xF0\x9F\x98\x80";
    MemorySettingsStore store;
    store.WriteString("S", "first", " ");
    store.WriteString("S", std::string(199, 'a'), " ");
    store.WriteString("S", std::string(200, 'b'), " ");
    store.WriteString("S", fourByte199, " ");
    store.WriteString("S", fourByte199 + "x", " ");
    store.WriteString("S", "after", " ");
    EXPECT_EQ(store.EntryNames("S"),
              (std::vector<std::string>{"first", std::string(199, 'a'), fourByte199, "after"}));
    std::string name;
    EXPECT_TRUE(store.EnumEntryName("S", 3, name));
    EXPECT_EQ(name, "after");
    EXPECT_FALSE(store.EnumEntryName("S", 4, name));
    EXPECT_TRUE(store.ReadValue("S", std::string(200, 'b'))) << "the entry itself stays";
}

// What sits at the store's path and cannot be the store. The program runs on
// the defaults and writes nothing: not the file, not a lock, not a copy.
struct UnusablePath {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    int error;  // the errno whose text is the reason; 0: "not a regular file"
};

std::ostream& operator<<(std::ostream& os, const UnusablePath& c) {
    return os << c.name;
}

class UnusableStorePaths : public testing::TestWithParam<UnusablePath> {};

TEST_P(UnusableStorePaths, StartEmptyAndNeverWrite) {
    const UnusablePath& c = GetParam();
    if (std::string_view(c.name) == "AFileWithoutReadPermission" && ::geteuid() == 0)
        GTEST_SKIP() << "root reads it anyway";
    TempDir dir;
    const auto file = dir / "Vardimo.INI";
    c.make(file);
    std::string text;
    std::string error;
    const std::string reason = c.error ? std::strerror(c.error) : "not a regular file";
    EXPECT_FALSE(ReadStoreFile(file, text, error));
    EXPECT_EQ(error, reason);

    FileSettingsStore store(file);
    ASSERT_TRUE(store.Problem());
    EXPECT_EQ(*store.Problem(), reason);
    EXPECT_EQ(store.ReadInt("Settings", "Format", 7), 7);
    EXPECT_FALSE(store.WriteInt("Settings", "Format", 2));
    store.BeginBatch();
    store.WriteString("CustomUnits", "x@Distance?val=1?i=0", " ");
    EXPECT_FALSE(store.CommitBatch());
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Vardimo.INI"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableStorePaths,
    testing::Values(
        UnusablePath{"AFolder",
                     [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                     EISDIR},
        // Opening a pipe would wait for a writer that never comes.
        UnusablePath{"ANamedPipe",
                     [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0600); }, 0},
        UnusablePath{"AFileWithoutReadPermission",
                     [](const std::filesystem::path& f) {
                         WriteFileBytes(f, "[Settings]\nFormat=1\n");
                         ::chmod(f.c_str(), 0200);
                     },
                     EACCES}),
    [](const testing::TestParamInfo<UnusablePath>& row) { return row.param.name; });

TEST(FileSettingsStore, ADeviceIsNotAStore) {
    std::string text;
    std::string error;
    EXPECT_FALSE(ReadStoreFile("/dev/zero", text, error)) << "it would never end";
    EXPECT_EQ(error, "not a regular file");
    FileSettingsStore store("/dev/null");
    EXPECT_TRUE(store.Problem());
    EXPECT_FALSE(store.WriteInt("Settings", "Format", 2));
}

TEST(FileSettingsStore, RoundTripsAcrossRestartsInFirstWrittenOrder) {
    TempDir dir;
    auto file = dir / "sub" / "Vardimo.INI";  // the folder is created on first write
    {
        FileSettingsStore store(file);
        for (const auto& name : kHostileNames)
            store.WriteString("CustomUnits", name, name);
        store.WriteInt("Settings", "Format", 2);
    }
    FileSettingsStore again(file);
    EXPECT_EQ(again.EntryNames("CustomUnits"), kHostileNames);
    EXPECT_EQ(again.ReadInt("Settings", "Format", 0), 2);
}

TEST(FileSettingsStore, TwoStoresOnOneFileKeepEachOthersWrites) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    FileSettingsStore a(file);
    FileSettingsStore b(file);
    for (int i = 0; i < 20; ++i) {
        (i % 2 ? a : b).WriteInt("Mixed", "k" + std::to_string(i), i);
    }
    EXPECT_EQ(a.ReadInt("Mixed", "k18", -1), 18);  // a sees b's write
    FileSettingsStore c(file);
    EXPECT_EQ(c.EntryNames("Mixed").size(), 20u);
}

TEST(FileSettingsStore, BatchWritesTheFileOnce) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    FileSettingsStore store(file);
    store.WriteInt("Settings", "Format", 0);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    store.BeginBatch();
    for (int i = 0; i < 47; ++i)
        store.WriteInt("Visibility", "c" + std::to_string(i), 1);
    // Nothing reached the file yet: the same inode is still in place.
    struct stat during {};
    ASSERT_EQ(::stat(file.c_str(), &during), 0);
    EXPECT_EQ(during.st_ino, before.st_ino);
    EXPECT_EQ(store.ReadInt("Visibility", "c46", 0), 1);  // but reads see it
    EXPECT_TRUE(store.CommitBatch());
    FileSettingsStore fresh(file);
    EXPECT_EQ(fresh.EntryNames("Visibility").size(), 47u);
}

// A deferred batch (the start-up's, held until the window is painted) writes
// nothing itself; whatever writes next takes it along in one write.
TEST(SettingsStoreDeferredBatch, GoesOutWithTheNextWriteInOne) {
    RecordingStore store;
    store.BeginBatch();
    store.WriteInt("Workspace", "ApplicationLook", 219);
    store.WriteInt("Visibility", "Area", 1);
    store.DeferBatch();
    EXPECT_EQ(store.persists, 0);
    EXPECT_EQ(store.ReadInt("Visibility", "Area", 0), 1);  // reads see it meanwhile
    EXPECT_TRUE(store.WriteString("Favourites", "Count", "1"));
    EXPECT_EQ(store.persists, 1);
    EXPECT_EQ(store.writes, (std::vector<std::string>{"Workspace/ApplicationLook=219",
                                                      "Visibility/Area=1", "Favourites/Count=1"}));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.persists, 1);  // nothing was left to write
}

TEST(SettingsStoreDeferredBatch, ALaterBatchOrFlushWritesItOnce) {
    RecordingStore store;
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.persists, 0);  // nothing deferred, nothing written
    store.BeginBatch();
    store.WriteInt("Visibility", "Area", 1);
    store.DeferBatch();
    // The exit's batch: history and layout, with what the start-up left.
    store.BeginBatch();
    store.WriteString("History", "0", "Distance: meter >> foot");
    EXPECT_TRUE(store.Flush());  // inside a batch: the commit writes
    EXPECT_EQ(store.persists, 0);
    EXPECT_TRUE(store.CommitBatch());
    EXPECT_EQ(store.persists, 1);
    EXPECT_EQ(store.writes.size(), 2u);

    store.BeginBatch();
    store.WriteInt("Visibility", "Angle", 0);
    store.DeferBatch();
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.persists, 2);
    EXPECT_EQ(store.writes.back(), "Visibility/Angle=0");
}

// Another copy of the program writing while changes wait must not hide them,
// nor lose its own entry when they go out.
TEST(FileSettingsStore, DeferredChangesSurviveAnotherWriter) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    FileSettingsStore ours(file);
    ours.BeginBatch();
    ours.WriteInt("Visibility", "Area", 1);
    ours.DeferBatch();
    EXPECT_FALSE(std::filesystem::exists(file));
    FileSettingsStore(file).WriteInt("Settings", "Format", 2);
    EXPECT_EQ(ours.ReadInt("Visibility", "Area", 0), 1);
    EXPECT_TRUE(ours.Flush());
    FileSettingsStore fresh(file);
    EXPECT_EQ(fresh.ReadInt("Visibility", "Area", 0), 1);
    EXPECT_EQ(fresh.ReadInt("Settings", "Format", 0), 2);
}

// A start or an exit that changes nothing does not touch the disk: no lock
// taken, no file made, nothing rewritten.
TEST(FileSettingsStore, WritesThatChangeNothingLeaveTheDiskAlone) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    auto lock = dir / "Vardimo.INI.lock";
    FileSettingsStore missing(file);
    EXPECT_TRUE(missing.WriteString("History", "0", std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(file));

    WriteFileBytes(file, "[Settings]\nFormat=1\n");
    FileSettingsStore store(file);
    EXPECT_TRUE(store.WriteInt("Settings", "Format", 1));
    store.BeginBatch();
    store.WriteInt("Settings", "Format", 1);
    store.WriteString("Settings", "Absent", std::nullopt);
    EXPECT_TRUE(store.CommitBatch());
    EXPECT_FALSE(std::filesystem::exists(lock));

    EXPECT_TRUE(store.WriteInt("Settings", "Format", 2));
    EXPECT_EQ(ReadFileBytes(file), "[Settings]\nFormat=2\n");
}

// A write goes out in chunks compared with the file as they are made: the
// file must end as the whole new text wherever the change falls in a store
// of several chunks, shorter, longer or the same size.
struct LargeStoreChange {
    const char* name;
    std::string section;
    std::string entry;
    std::optional<std::string> value;
};

void PrintTo(const LargeStoreChange& change, std::ostream* out) {
    *out << change.name;
}

class LargeStoreWrites : public ::testing::TestWithParam<LargeStoreChange> {};

std::string LargeStoreText() {
    IniDocument doc;
    for (int i = 0; i < 8000; ++i)
        doc.Set("CustomUnits", "unit " + std::to_string(i) + "@Mass?val=" + std::to_string(i), " ");
    doc.Set("Settings", "Format", "1");
    return doc.Serialize();
}

TEST_P(LargeStoreWrites, FileHoldsTheWholeNewText) {
    const LargeStoreChange& change = GetParam();
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    const std::string before = LargeStoreText();
    ASSERT_GT(before.size(), 3u * 65536u);  // several of the write's chunks
    WriteFileBytes(file, before);
    IniDocument expected = IniDocument::Parse(before);
    expected.Set(change.section, change.entry, change.value);

    FileSettingsStore store(file);
    EXPECT_TRUE(store.WriteString(change.section, change.entry, change.value));
    EXPECT_EQ(ReadFileBytes(file), expected.Serialize());
    EXPECT_EQ(FileSettingsStore(file).ReadValue(change.section, change.entry), change.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LargeStoreWrites,
    ::testing::Values(
        LargeStoreChange{"FirstEntry", "CustomUnits", "unit 0@Mass?val=0", "x"},
        LargeStoreChange{"MiddleEntrySameSize", "CustomUnits", "unit 3000@Mass?val=3000", "y"},
        LargeStoreChange{"LastEntry", "Settings", "Format", "2"},
        LargeStoreChange{"DeletedLastEntry", "Settings", "Format", std::nullopt},
        LargeStoreChange{"DeletedFirstEntry", "CustomUnits", "unit 0@Mass?val=0", std::nullopt},
        LargeStoreChange{"NewSection", "History", "0", "Mass: gram >> ounce"}),
    [](const auto& row) { return std::string(row.param.name); });

// The store remembers a digest of the bytes it last read or wrote, not the
// bytes: another copy's write of the same size must still be seen, and a
// batch that ends where it began must leave the file alone.
TEST(FileSettingsStore, LargeStoreSeesAnotherWriterOfTheSameSize) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    WriteFileBytes(file, LargeStoreText());
    FileSettingsStore ours(file);
    FileSettingsStore theirs(file);
    ASSERT_TRUE(theirs.WriteString("CustomUnits", "unit 4000@Mass?val=4000", "t"));
    ours.BeginBatch();  // no refresh until the write: the digest decides
    ours.WriteString("Settings", "Format", "3");
    EXPECT_TRUE(ours.CommitBatch());
    FileSettingsStore after(file);
    EXPECT_EQ(after.ReadValue("CustomUnits", "unit 4000@Mass?val=4000"), "t");
    EXPECT_EQ(after.ReadInt("Settings", "Format", 0), 3);

    struct stat was {};
    ASSERT_EQ(::stat(file.c_str(), &was), 0);
    ours.BeginBatch();
    ours.WriteString("Settings", "Format", "4");
    ours.WriteString("Settings", "Format", "3");
    EXPECT_TRUE(ours.CommitBatch());
    struct stat now {};
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino);
}

// After a write that failed, the file lacks what the program holds: the same
// value written again must reach it.
TEST(FileSettingsStore, AValueWhoseWriteFailedIsWrittenAgain) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    auto lock = dir / "Vardimo.INI.lock";
    WriteFileBytes(file, "[Settings]\nFormat=1\n");
    // The lock cannot be taken while its path is a folder, even by root.
    std::filesystem::create_directory(lock);
    FileSettingsStore store(file);
    EXPECT_FALSE(store.WriteInt("Settings", "Format", 2));
    std::filesystem::remove(lock);
    EXPECT_TRUE(store.WriteInt("Settings", "Format", 2));
    EXPECT_EQ(ReadFileBytes(file), "[Settings]\nFormat=2\n");
}

TEST(FileSettingsStore, KeepsUnparseableLinesThroughRewrites) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    WriteFileBytes(file, "[Settings]\n<<garbage>>\nFormat=1\n");
    FileSettingsStore store(file);
    EXPECT_EQ(store.ReadInt("Settings", "Format", 0), 1);
    store.WriteInt("Settings", "Precision", 3);
    EXPECT_EQ(ReadFileBytes(file), "[Settings]\n<<garbage>>\nFormat=1\nPrecision=3\n");
}

TEST(FileSettingsStore, UnwritableFolderFailsQuietlyAndKeepsFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    WriteFileBytes(file, "[Settings]\nFormat=1\n");
    ::chmod(dir.Path().c_str(), 0500);
    FileSettingsStore store(file);
    EXPECT_FALSE(store.WriteInt("Settings", "Format", 2));
    EXPECT_EQ(store.ReadInt("Settings", "Format", 0), 2);  // the run goes on
    ::chmod(dir.Path().c_str(), 0700);
    EXPECT_EQ(ReadFileBytes(file), "[Settings]\nFormat=1\n");
}

TEST(FileSettingsStore, ReadOnlyFileIsNeitherReplacedNorLost) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    // A file that is a folder cannot be read or replaced, even by root.
    std::filesystem::create_directory(file);
    FileSettingsStore store(file);
    EXPECT_FALSE(store.WriteInt("Settings", "Format", 2));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(FileSettingsStore, CrashBeforeRenameLeavesTheOldFile) {
    TempDir dir;
    auto file = dir / "Vardimo.INI";
    {
        FileSettingsStore store(file);
        store.WriteInt("Settings", "Format", 1);
    }
    // A child writes a large batch and is killed before it can finish; the
    // kill lands at an arbitrary point of the write, rename included.
    for (int round = 0; round < 20; ++round) {
        pid_t pid = ::fork();
        if (pid == 0) {
            FileSettingsStore store(file);
            store.BeginBatch();
            for (int i = 0; i < 20000; ++i)
                store.WriteInt("Big", std::to_string(i), i);
            store.CommitBatch();
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(1000 * (round % 10)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        FileSettingsStore after(file);
        EXPECT_EQ(after.ReadInt("Settings", "Format", 0), 1);
        const auto big = after.EntryNames("Big").size();
        EXPECT_TRUE(big == 0 || big == 20000) << big;
    }
    // Leftover temporary files are never mistaken for the store.
    FileSettingsStore after(file);
    EXPECT_EQ(after.ReadInt("Settings", "Format", 0), 1);
}

}  // namespace
