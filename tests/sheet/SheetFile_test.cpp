// SPDX-License-Identifier: GPL-3.0-or-later

// Sheet files: what is refused, with the line to blame; what is read; and
// the sheet with its answers as text and as CSV.
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "sheet/Worksheet.h"
#include "support/ScopedLanguage.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;

struct Refusal {
    const char* name;
    std::string bytes;
    std::size_t line;  // 1-based
    const char* says;
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

const Refusal kRefusals[] = {
    {"APicture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 2, "a binary file"},
    {"ANulInText", std::string("1 m\n2 m\0\n", 9), 2, "a binary file"},
    {"AnEscapeSequence", "1 m\n\x1b]0;title\x07\n", 2, "a binary file"},
    {"Latin1Text", "d = 25 mm\ncaf\xe9 = 3 m\n", 2, "not UTF-8"},
    {"ACutSequenceAtTheEnd", "1 m\n2 \xe2\x82", 2, "not UTF-8"},
    {"ALineTooLong", "1 m\n" + std::string(sheet::kMaxSheetLineLength + 1, 'x') + "\n", 2,
     "longer than 4096 bytes"},
};

class SheetRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(SheetRefusals, TheFileIsRefusedNamingItAndTheLine) {
    const Refusal& c = GetParam();
    TempDir dir;
    const std::string path = (dir / "sheet.txt").string();
    WriteFileBytes(path, c.bytes);
    const sheet::SheetFileResult r = sheet::ReadSheetFile(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.line, c.line);
    EXPECT_THAT(r.reason, HasSubstr(path + ", line " + std::to_string(c.line)));
    EXPECT_THAT(r.reason, HasSubstr(c.says));
}

INSTANTIATE_TEST_SUITE_P(Files, SheetRefusals, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SheetFile, AMissingFileOrAFolderIsNamed) {
    TempDir dir;
    const std::string missing = (dir / "none.txt").string();
    const sheet::SheetFileResult r = sheet::ReadSheetFile(missing);
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.reason, HasSubstr(missing));
    EXPECT_THAT(sheet::ReadSheetFile(dir.Path().string()).reason, HasSubstr("not a file"));
}

TEST(SheetFile, ARefusalSpeaksTheUsersLanguage) {
    const ScopedLanguage french("fr");
    const sheet::SheetFileResult r = sheet::ReadSheetText(std::string("1 m\n2 m\0\n", 9), "a.txt");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason,
              "a.txt, ligne 2 : un fichier binaire (un octet de contrôle s'y trouve), "
              "pas une feuille");
}

TEST(SheetFile, LinesAreReadWithoutTheirEndsAndTheLongestLineFits) {
    TempDir dir;
    const std::string path = (dir / "sheet.txt").string();
    const std::string longest(sheet::kMaxSheetLineLength, 'y');
    WriteFileBytes(path,
                   "\xEF\xBB\xBF"
                   "d = 25 mm\r\n\n# °C and µm\t\n" +
                       longest + "\n");
    const sheet::SheetFileResult r = sheet::ReadSheetFile(path);
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.lines, (std::vector<std::string>{"d = 25 mm", "", "# °C and µm\t", longest}));
    // The last line needs no line end.
    EXPECT_EQ(sheet::ReadSheetText("a = 1 m\na", "x").lines,
              (std::vector<std::string>{"a = 1 m", "a"}));
    EXPECT_TRUE(sheet::ReadSheetText("", "x").ok);
}

TEST(SheetFile, AHundredThousandLinesAreRead) {
    TempDir dir;
    const std::string path = (dir / "long.txt").string();
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "v" + std::to_string(i) + " = " + std::to_string(i) + " m\n";
    WriteFileBytes(path, text);
    const sheet::SheetFileResult r = sheet::ReadSheetFile(path);
    ASSERT_TRUE(r.ok) << r.reason;
    ASSERT_EQ(r.lines.size(), 100000u);
    EXPECT_EQ(r.lines.back(), "v99999 = 99999 m");

    MemorySettingsStore store;
    const UnitCatalog catalog(store);
    sheet::Worksheet s(catalog, 0, 8);
    EXPECT_EQ(s.SetLines(r.lines).size(), 100000u);
    EXPECT_EQ(s.Answer(99999).answer, "99999 m");
    EXPECT_FALSE(s.AnyFault());
}

class SheetExport : public testing::Test {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    sheet::Worksheet s{catalog, 0, 8};
};

TEST_F(SheetExport, TextPutsTheAnswersInOneColumn) {
    s.SetText("# pipe\nd = 25 mm\nd * 2\n\nnosuch");
    EXPECT_EQ(sheet::SheetAsText(s),
              "# pipe\n"
              "d = 25 mm  = 25 mm  ('d' hides the unit day from here on)\n"
              "d * 2      = 50 mm\n"
              "\n"
              "nosuch     ! 'nosuch' is no unit and no name defined above (at character 1)\n");
}

TEST_F(SheetExport, CsvQuotesEveryFieldAndDefusesFormulas) {
    s.SetText("x = 2 m\n-x\n\"q\" 1");
    const std::string csv = sheet::SheetAsCsv(s, ';');
    const std::string rows[] = {
        "\"line\";\"text\";\"name\";\"answer\";\"reason\";\"note\"\r\n",
        "\"1\";\"x = 2 m\";\"x\";\"2 m\";\"\";\"\"\r\n",
        // A spreadsheet would take -x for a formula.
        "\"2\";\"'-x\";\"\";\"'-2 m\";\"\";\"\"\r\n",
        "\"3\";\"\"\"q\"\" 1\";",
    };
    std::size_t at = 0;
    for (const std::string& row : rows) {
        const std::size_t found = csv.find(row, at);
        ASSERT_NE(found, std::string::npos) << row << " in\n" << csv;
        at = found + row.size();
    }
    EXPECT_THAT(sheet::SheetAsCsv(s, ','), HasSubstr("\"1\",\"x = 2 m\",\"x\",\"2 m\""));
}

}  // namespace
