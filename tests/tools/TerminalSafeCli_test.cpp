// SPDX-License-Identifier: GPL-3.0-or-later

// Every writer of vardimo-cli run on names that hold ESC, BEL and C1
// controls (from the store, an imported file, the command line and standard
// input): what reaches its two streams holds no control but the line breaks
// and tabs the program writes itself, and the names show as \xNN.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "base/TerminalText.h"
#include "models/Favourites.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace {

// An OSC that retitles the terminal, a clear-screen and a C1 CSI (U+009B).
const std::string kCategory = "Evil\x1b]0;owned\x07";
const std::string kUnit = "cubit\x1b[2J";
const std::string kAbbreviation = "cb\xc2\x9b";

// Where the first raw control in text is, \n and \t left aside; npos for none.
std::size_t RawControl(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\n\t", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (VisibleText(piece) != piece)
            return start;
        start = end + 1;
    }
    return std::string::npos;
}

struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;   // standard input
    bool quotes = true;  // a message or a row names what holds the controls
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class StoreWithControls : public testing::Test {
  protected:
    TempDir dir;
    std::string store = (dir / "Vardimo.INI").string();

    void SetUp() override {
        FileSettingsStore s(store);
        s.WriteString("CustomCategories", kCategory, "");
        s.WriteString("CustomUnits", kUnit + "@" + kCategory + "?val=0.5?i=0", kAbbreviation);
        s.WriteString("History", "0", kCategory + ": " + kUnit + " >> meter");
        Favourites favourites(s);
        favourites.Add({kCategory, kUnit, "gone\x1b[5m"});
        // ISO 8859-1, as the format is: 0x9b is the C1 CSI, 0x1b is ESC.
        WriteFileBytes(dir / "evil.zvc",
                       "$Tricks\x9b\r\r\n#span\x1b[1m@Tricks\x9b?val=2?i=0\r\r\n"
                       "#bad\x1b@Nowhere\x07?val=1?i=0\r\r\n");
    }

    CliRun Cli(std::vector<std::string> args, const std::string& input) {
        for (std::string& a : args) {
            if (a == "@zvc")
                a = (dir / "evil.zvc").string();
        }
        args.insert(args.begin(), {"--store", store});
        return RunCli(args, input);
    }
};

class TerminalSafeCli : public StoreWithControls, public testing::WithParamInterface<Case> {};

TEST_P(TerminalSafeCli, ShowsControlsInsteadOfWritingThem) {
    const Case& c = GetParam();
    const CliRun run = Cli(c.args, c.input);
    ASSERT_NE(run.exit, -1);
    EXPECT_EQ(RawControl(run.out), std::string::npos) << "stdout: " << VisibleText(run.out);
    EXPECT_EQ(RawControl(run.err), std::string::npos) << "stderr: " << VisibleText(run.err);
    // The name was written, visibly, rather than left out.
    if (c.quotes) {
        EXPECT_NE((run.out + run.err).find("\\x"), std::string::npos)
            << "stdout: " << VisibleText(run.out) << "\nstderr: " << VisibleText(run.err);
    }
}

const Case kCases[] = {
    {"the units listing", {"units"}, ""},
    {"the units of one category", {"units", kCategory}, ""},
    {"an unknown category for units", {"units", "Nope\x1b[31m"}, ""},
    {"the categories listing", {"categories"}, ""},
    {"the favourites", {"favourites"}, ""},
    {"the history", {"history"}, ""},
    {"a conversion from a custom unit", {"convert", "1", kUnit, "m"}, ""},
    {"an unknown unit in convert", {"convert", "1", "furlong\x1b[6n", "m"}, ""},
    {"units of two categories", {"convert", "1", kAbbreviation, "m"}, ""},
    {"an unknown category in convert", {"convert", "1", "m", "ft", "--category", "X\x07"}, ""},
    {"a bad option value", {"convert", "1", "m", "ft", "--format", "\x1b"}, ""},
    {"a phrase that retitles the terminal", {"5 \x1b]0;X\x07 to m"}, ""},
    {"a phrase to a custom unit", {"convert", "2 m to " + kAbbreviation}, ""},
    {"an unknown command", {"\x1b[2Jfoo"}, ""},
    {"phrases on standard input", {"-"}, "1 m to ft\n5 \x1b]0;X\x07 to m\n3 " + kUnit + " to m\n"},
    {"the evaluator's fault records", {"eval", "--diagnostics", "1+\x1b"}, ""},
    {"an eval variable that is no number", {"eval", "x", "\x9b"}, ""},
    {"an import of a file with control characters", {"import", "@zvc"}, "", false},
    {"an import of a file that is not there", {"import", "missing\x1b.zvc"}, ""},
    // Its reasons quote only what the reading has checked: nothing to show.
    {"a position with controls", {"coords", "1\x1b", "2"}, "", false},
    {"an ellipsoid with controls", {"coords", "1", "2", "--ellipsoid", "\x1b[5m"}, "", false},
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

TEST_F(StoreWithControls, ImportedNamesAreListedVisibly) {
    ASSERT_EQ(Cli({"import", "@zvc"}, "").exit, 0);
    const CliRun units = Cli({"units"}, "");
    EXPECT_EQ(units.exit, 0) << units.err;
    EXPECT_EQ(RawControl(units.out), std::string::npos) << VisibleText(units.out);
    EXPECT_NE(units.out.find("Tricks\\xc2\\x9b\tspan\\x1b[1m\t"), std::string::npos) << units.out;
}

INSTANTIATE_TEST_SUITE_P(Writers, TerminalSafeCli, testing::ValuesIn(kCases), CaseName);

}  // namespace
