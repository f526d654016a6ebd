// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ExportImport.h"
#include "support/RecordingStore.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

using Row = std::tuple<std::string, int, std::string, double, int, int>;

// Every custom category and custom unit, sorted: what a user would miss.
std::vector<Row> Customisations(const UnitCatalog& catalog) {
    std::vector<Row> rows;
    for (const auto& category : catalog.Categories()) {
        if (category->custom)
            rows.emplace_back(category->name, category->visible, "", 0.0, 0, 0);
        for (const auto& unit : category->Units()) {
            if (unit->custom) {
                rows.emplace_back(category->name, category->visible, unit->name, unit->factor,
                                  unit->inverse, unit->custom);
            }
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A later run of the program on store: what the user sees after a restart.
std::vector<Row> AfterRestart(SettingsStore& store) {
    Preferences prefs;
    UnitCatalog catalog(store);
    catalog.LoadCustomizations();
    return Customisations(catalog);
}

class ExportImport : public testing::Test {
  protected:
    TempDir dir;
    std::filesystem::path file = dir / "CustomConversions.zvc";
    RecordingStore store;
    Preferences prefs;
    UnitCatalog catalog{store};

    ImportResult Import(const std::string& bytes) {
        WriteFileBytes(file, bytes);
        return ImportCustomConversions(catalog, file);
    }
    void AddUnit(std::string_view category, std::string_view unit, double factor, int inverse) {
        ASSERT_EQ(catalog.FindCategory(category)->AddUnit(unit, " ", factor, 0, inverse,
                                                          Origin::Custom, Persistence::Stored),
                  CatalogResult::Done);
    }
};

TEST_F(ExportImport, TheFileCarriesTheStoredEntriesOneToOne) {
    ASSERT_EQ(catalog.AddCategory("Cooking", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    AddUnit("Cooking", "cup", 250, 0);
    AddUnit("Distance", "third", 1.0 / 3, 1);
    ASSERT_EQ(catalog.AddCategory("Café", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    ExportResult result = ExportCustomConversions(store, file);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadFileBytes(file),
              "$Cooking\r\r\n$Caf\xe9\r\r\n"
              "#cup@Cooking?val=250?i=0\r\r\n#third@Distance?val=0.33333333?i=1\r\r\n");
    EXPECT_EQ(result.categoriesWritten, 2u);
    EXPECT_EQ(result.unitsWritten, 2u);
    EXPECT_TRUE(result.unwritable.empty());
}

TEST_F(ExportImport, NothingToExportGivesAnEmptyFile) {
    WriteFileBytes(file, "old content");
    ExportResult result = ExportCustomConversions(store, file);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ReadFileBytes(file), "");
}

TEST_F(ExportImport, NamesTheFileCannotCarryAreReportedAndTheOthersWritten) {
    ASSERT_EQ(catalog.AddCategory("Дом", Origin::Custom, Persistence::Stored), CatalogResult::Done);
    AddUnit("Дом", "x", 1, 0);
    AddUnit("Distance", "€uro-foot", 2, 0);
    AddUnit("Distance", "stride", 76.2, 0);
    store.WriteString("CustomCategories", "two\nlines", "");
    ExportResult result = ExportCustomConversions(store, file);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadFileBytes(file), "#stride@Distance?val=76.2?i=0\r\r\n");
    EXPECT_EQ(result.unwritable, (std::vector<std::string>{"Дом", "two\nlines", "x@Дом?val=1?i=0",
                                                           "€uro-foot@Distance?val=2?i=0"}));
}

TEST_F(ExportImport, AFailedExportLeavesNoFileBehind) {
    ExportResult missing = ExportCustomConversions(store, dir / "no such folder" / "a.zvc");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("no such folder"), std::string::npos) << missing.error;

    // The rename onto a folder fails after the data was written.
    ASSERT_EQ(catalog.AddCategory("Cooking", Origin::Custom, Persistence::Stored),
              CatalogResult::Done);
    std::filesystem::create_directory(file);
    WriteFileBytes(file / "keep", "kept");
    ExportResult blocked = ExportCustomConversions(store, file);
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(ReadFileBytes(file / "keep"), "kept");
    std::vector<std::filesystem::path> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        left.push_back(e.path());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{file}) << "a temporary file was left";
}

TEST_F(ExportImport, ExportAndImportOnAnotherComputerRecreateTheCatalogue) {
    for (const char* name : {"Cooking", "Café", "Ki=ng", "A?val=B", "Tab\there"})
        ASSERT_EQ(catalog.AddCategory(name, Origin::Custom, Persistence::Stored),
                  CatalogResult::Done);
    AddUnit("Cooking", "cup", 250, 0);
    AddUnit("Café", "tasse", 1.0 / 3, 1);
    AddUnit("Ki=ng", "u", 2, 0);
    AddUnit("A?val=B", "v", 1e-5, 1);
    AddUnit("Distance", "stride", 76.2, 0);
    AddUnit("Tab\there", "t\tu", 3, 0);
    ASSERT_TRUE(ExportCustomConversions(store, file).ok);
    // Tabs travel as they are; the store escapes them, the file need not.
    EXPECT_NE(ReadFileBytes(file).find("$Tab\there\r\r\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(file).find("#t\tu@Tab\there?val=3?i=0\r\r\n"), std::string::npos);

    RecordingStore other;
    UnitCatalog fresh(other);
    ImportResult first = ImportCustomConversions(fresh, file);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.categoriesAdded, 5u);
    EXPECT_EQ(first.unitsAdded, 6u);
    EXPECT_EQ(first.SkippedTotal(), 0u);
    EXPECT_EQ(other.persists, 1);
    // In the catalogue at once, and the same as the origin after a restart.
    EXPECT_EQ(Customisations(fresh), AfterRestart(other));
    EXPECT_EQ(AfterRestart(other), AfterRestart(store));
    EXPECT_EQ(other.EntryNames("CustomCategories"), store.EntryNames("CustomCategories"));
    EXPECT_EQ(other.EntryNames("CustomUnits"), store.EntryNames("CustomUnits"));

    int writes = other.persists;
    ImportResult second = ImportCustomConversions(fresh, file);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.categoriesAdded + second.unitsAdded, 0u);
    EXPECT_EQ(second.categoriesPresent, 5u);
    EXPECT_EQ(second.unitsPresent, 6u);
    EXPECT_EQ(other.persists, writes) << "a second import wrote to the store";
}

TEST_F(ExportImport, ExistingDefinitionsAreKept) {
    AddUnit("Distance", "stride", 76.2, 0);
    ImportResult r = Import("$Distance\n#stride@Distance?val=99?i=1\n#meter@Distance?val=1?i=0\n");
    EXPECT_EQ(r.categoriesPresent, 1u);
    EXPECT_EQ(r.unitsPresent, 2u);
    EXPECT_EQ(catalog.FindCategory("Distance")->FindUnit("stride")->factor, 76.2);
    EXPECT_EQ(catalog.FindCategory("Distance")->custom, 0);
    EXPECT_EQ(store.EntryNames("CustomUnits"),
              std::vector<std::string>{"stride@Distance?val=76.2?i=0"});
}

struct LineEndCase {
    const char* name;
    std::string bytes;
};

std::ostream& operator<<(std::ostream& os, const LineEndCase& c) {
    return os << c.name;
}

class LineEnds : public ExportImport, public testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEnds, ReadAlike) {
    ImportResult r = Import(GetParam().bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.categoriesAdded, 1u);
    EXPECT_EQ(r.unitsAdded, 1u);
    EXPECT_EQ(r.SkippedTotal(), 0u);
    const UnitEntry* cup = catalog.FindCategory("Cooking")->FindUnit("cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->factor, 250);
    EXPECT_EQ(store.EntryNames("CustomUnits"), std::vector<std::string>{"cup@Cooking?val=250?i=0"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineEnds,
    testing::Values(LineEndCase{"CrCrLf", "$Cooking\r\r\n#cup@Cooking?val=250?i=0\r\r\n"},
                    LineEndCase{"CrLf", "$Cooking\r\n#cup@Cooking?val=250?i=0\r\n"},
                    LineEndCase{"Lf", "$Cooking\n#cup@Cooking?val=250?i=0\n"},
                    LineEndCase{"NoFinalLineEnd", "$Cooking\n#cup@Cooking?val=250?i=0"},
                    LineEndCase{"CrInsideTheLine", "$Coo\rking\r\n#cup@Cooking?val=2\r50?i=0"},
                    LineEndCase{
                        "BlankAndForeignLines",
                        "\n\r\n; comment\n $x\nCooking\n$Cooking\n\n#cup@Cooking?val=250?i=0\n"}));

struct HostileCase {
    const char* name;
    std::string bytes;
    std::size_t categoriesAdded;
    std::size_t unitsAdded;
    ImportSkip reason;
    std::size_t skipped;
    std::vector<std::size_t> skippedLines;
};

std::ostream& operator<<(std::ostream& os, const HostileCase& c) {
    return os << c.name;
}

class HostileFiles : public ExportImport, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFiles, SkipTheBadLinesAndReportWhy) {
    const HostileCase& c = GetParam();
    ImportResult r = Import(c.bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.categoriesAdded, c.categoriesAdded);
    EXPECT_EQ(r.unitsAdded, c.unitsAdded);
    EXPECT_EQ(r.Skipped(c.reason), c.skipped) << ImportSkipText(c.reason);
    EXPECT_EQ(r.SkippedTotal(), c.skipped);
    std::vector<std::size_t> lines;
    for (const auto& s : r.skippedLines)
        lines.push_back(s.line);
    EXPECT_EQ(lines, c.skippedLines);
    // Whatever went in, the store gives back exactly the catalogue's additions.
    EXPECT_EQ(AfterRestart(store), Customisations(catalog));
}

const std::string kCup = "#cup@Cooking?val=250?i=0\n";

INSTANTIATE_TEST_SUITE_P(
    Table, HostileFiles,
    testing::Values(
        HostileCase{"NulBytes",
                    "$Co\0oking\n$Cooking\n#c\0p@Cooking?val=1?i=0\n"s + kCup,
                    1,
                    1,
                    ImportSkip::NulCharacter,
                    2,
                    {1, 3}},
        // The store escapes them: only NUL and line ends cannot be carried.
        HostileCase{"TabsAndOtherControlCharactersAreKept",
                    "$Co\x01oking\n$Tab\there\n$\x7f\n",
                    3,
                    0,
                    ImportSkip::NulCharacter,
                    0,
                    {}},
        HostileCase{"LineOverSixtyFourKiB",
                    "$" + std::string(64 * 1024, 'a') + "\n$Cooking\n" + kCup,
                    1,
                    1,
                    ImportSkip::LineTooLong,
                    1,
                    {1}},
        HostileCase{"LineLongerThanTheReadBuffer",
                    "$Cooking\n#" + std::string(3 << 20, '#') + "\n" + kCup,
                    1,
                    1,
                    ImportSkip::LineTooLong,
                    1,
                    {2}},
        HostileCase{"LineOfExactlySixtyFourKiBIsReadButTooLongToStore",
                    "$" + std::string(64 * 1024 - 1, 'a') + "\n$Cooking\n" + kCup,
                    1,
                    1,
                    ImportSkip::NameTooLongToStore,
                    1,
                    {1}},
        HostileCase{"NamesTheStoreListingWouldStopAt",
                    "$" + std::string(200, 'c') + "\n$Cooking\n#" + std::string(185, 'u') +
                        "@Cooking?val=1?i=0\n" + kCup,
                    1,
                    1,
                    ImportSkip::NameTooLongToStore,
                    2,
                    {1, 3}},
        // Counted in characters as the store counts them, not in UTF-8 bytes.
        HostileCase{"Latin1NamesAtTheCharacterLimit",
                    "$" + std::string(199, '\xe9') + "\n$" + std::string(200, '\xe9') + "\n",
                    1,
                    0,
                    ImportSkip::NameTooLongToStore,
                    1,
                    {2}},
        HostileCase{"QuestionMarkInAUnitName",
                    "$Cooking\n#a?b@Cooking?val=1?i=0\n#a?val=1@Cooking?val=1?i=0\n" + kCup,
                    1,
                    1,
                    ImportSkip::MarkerInUnitName,
                    2,
                    {2, 3}},
        HostileCase{"FactorsThatAreNotPositiveAndFinite",
                    "$Cooking\n#n@Cooking?val=nan?i=0\n#i@Cooking?val=inf?i=0\n"
                    "#z@Cooking?val=0?i=0\n#m@Cooking?val=-2?i=1\n#e@Cooking?val=?i=0\n"
                    "#o@Cooking?val=1e999?i=0\n" +
                        kCup,
                    1,
                    1,
                    ImportSkip::FactorOutOfRange,
                    6,
                    {2, 3, 4, 5, 6, 7}},
        HostileCase{"MarkersOnly", "$\n$$$\n#\n##\n", 0, 0, ImportSkip::EmptyName, 4, {1, 2, 3, 4}},
        HostileCase{"KeysThatCannotBeRead",
                    "$Cooking\n#cup\n#cup@Cooking?i=1?val=3\n#@Cooking?val=1?i=0\n" + kCup,
                    1,
                    1,
                    ImportSkip::MalformedKey,
                    3,
                    {2, 3, 4}},
        HostileCase{"AUnitBeforeItsCategory",
                    kCup + "$Cooking\n",
                    1,
                    0,
                    ImportSkip::NoSuchCategory,
                    1,
                    {1}}));

TEST_F(ExportImport, MarkerCharactersAreRemovedFromTheWholeLine) {
    ImportResult r = Import("$Co$ok$ing\n#c#up@Cooking?val=2#50?i=0\n$x\xe9\n");
    ASSERT_TRUE(r.ok);
    ASSERT_NE(catalog.FindCategory("Cooking"), nullptr);
    ASSERT_NE(catalog.FindCategory("Cooking")->FindUnit("cup"), nullptr);
    EXPECT_EQ(catalog.FindCategory("Cooking")->FindUnit("cup")->factor, 250);
    EXPECT_NE(catalog.FindCategory("x\u00e9"), nullptr) << "ISO 8859-1 is read into UTF-8";
}

TEST_F(ExportImport, AMillionLinesAreOneWriteOfTheStore) {
    std::string bytes;
    bytes.reserve(30u << 20);
    for (int i = 0; i < 1000000; ++i) {
        bytes += i % 2 ? "#u@Nowhere?val=1?i=0\r\r\n" : "garbage\r\r\n";
    }
    bytes += "$Cooking\r\r\n" + kCup;
    int before = store.persists;
    ImportResult r = Import(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.lines, 1000002u);
    EXPECT_EQ(r.otherLines, 500000u);
    EXPECT_EQ(r.Skipped(ImportSkip::NoSuchCategory), 500000u);
    EXPECT_EQ(r.skippedLines.size(), kMaxReportedSkips);
    EXPECT_EQ(r.categoriesAdded + r.unitsAdded, 2u);
    EXPECT_EQ(store.persists - before, 1);
}

TEST_F(ExportImport, RandomBytesNeverCorruptTheStore) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes;
    for (int i = 0; i < 200000; ++i) {
        int b = byte(random);
        // Enough markers and line ends that many lines reach the catalogue.
        bytes += b < 8 ? '\n' : b < 12 ? '$' : b < 16 ? '#' : static_cast<char>(b);
    }
    ImportResult r = Import(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_GT(r.categoriesAdded, 0u);
    EXPECT_EQ(AfterRestart(store), Customisations(catalog));
    // And what went in comes out again through an export.
    ASSERT_TRUE(ExportCustomConversions(store, dir / "again.zvc").ok);
}

TEST_F(ExportImport, AFileThatCannotBeReadImportsNothingOrReportsIt) {
    ImportResult missing = ImportCustomConversions(catalog, dir / "missing.zvc");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.opened);
    EXPECT_NE(missing.error.find("missing.zvc"), std::string::npos) << missing.error;
    EXPECT_EQ(store.persists, 0);

    ImportResult folder = ImportCustomConversions(catalog, dir.Path());
    EXPECT_FALSE(folder.ok);
    EXPECT_NE(folder.error.find(dir.Path().string()), std::string::npos) << folder.error;
    EXPECT_TRUE(store.EntryNames("CustomCategories").empty());
}

TEST_F(ExportImport, AStoreThatRefusesTheWriteIsReported) {
    store.refuseWrites = true;
    ImportResult r = Import("$Cooking\n");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

TEST(Latin1, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string back;
    ASSERT_TRUE(Utf8ToLatin1(Latin1ToUtf8(all), back));
    EXPECT_EQ(back, all);
    for (std::string_view bad : {"\xc4\x80", "\xe2\x82\xac", "\xc3", "\xc3(", "\xc1\xbf", "\x80"})
        EXPECT_FALSE(Utf8ToLatin1(bad, back)) << bad;
}

}  // namespace
