// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli sheet: a worksheet file or standard input, every line with its
// answer or reason, JSON for scripts, and the exit status a script tests.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Runs the sheet command on worksheets from a file or standard input and checks its text, JSON,
// errors and exit status. Most numeric checks compare an answer, cut out of its line by
// NumberAfter, with kFlow, worked out here independently. The fixture points the store and the XDG
// folders into a temporary folder before each test and restores the environment afterwards.
constexpr double kPi = 3.14159265358979323846;
// 2 m/s through a 25 mm bore, in litres per minute.
const double kFlow = 2 * kPi * 0.0125 * 0.0125 * 1000 * 60;

// Later lines build on earlier ones: the third uses area from the second, and ans is the answer
// just before it, so the fourth gives about 117.81. The last line fails on purpose, which makes
// the whole sheet exit with 1.
const char* const kPumpSheet =
    "d = 25 mm\n"
    "area = pi * (d/2)^2\n"
    "flow = 2 m/s * area to L/min\n"
    "ans * 2\n"
    "nosuch * 3\n";

// The number after "  = " in a text line, or after "value": in a JSON one.
double NumberAfter(const std::string& line, const std::string& mark) {
    const std::size_t at = line.find(mark);
    // NaN is near no number, so a missing mark fails the EXPECT_NEAR that uses it.
    if (at == std::string::npos)
        return NAN;
    return ParseDouble(std::string_view(line).substr(at + mark.size()));
}

// Every folder the program could write to is the test's own.
class SheetCli : public testing::Test {
  protected:
    // Must stay declared before store and sheetFile, whose initialisers use it.
    TempDir dir;
    std::string store = (dir / "Vardimo.INI").string();
    std::string sheetFile = (dir / "pump.txt").string();
    // An empty optional records a variable that was not set, so that TearDown unsets it rather
    // than leaving it as an empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;

    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            const char* old = std::getenv(name);
            // The value is copied before setenv, which may invalidate the pointer from getenv.
            saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            // The folder is named but not created, so a test can tell from its existence whether
            // the program wrote there.
            const std::string folder = (dir / name).string();
            ::setenv(name, folder.c_str(), 1);
        }
        WriteFileBytes(sheetFile, kPumpSheet);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    CliRun Cli(std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), {"--store", store});
        return RunCli(args, input);
    }
};

TEST_F(SheetCli, TheFlowIsAnsweredAndTheUnknownNameNamed) {
    const CliRun run = Cli({"sheet", sheetFile});
    EXPECT_EQ(run.exit, 1);
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_THAT(lines[0], StartsWith("d = 25 mm "));
    EXPECT_THAT(lines[2], StartsWith("flow = 2 m/s * area to L/min  = 58.904862"));
    EXPECT_THAT(lines[2], testing::EndsWith(" L/min"));
    // The mark has two spaces before the equals sign, so it skips the single-spaced one in "flow =
    // 2 m/s" and finds the answer.
    EXPECT_NEAR(NumberAfter(lines[2], "  = "), kFlow, 1e-6);
    EXPECT_NEAR(NumberAfter(lines[3], "  = "), 2 * kFlow, 1e-5);
    EXPECT_THAT(lines[4], StartsWith("nosuch * 3"));
    EXPECT_THAT(lines[4], HasSubstr("! 'nosuch' is no unit and no name"));
    // Nothing was written: no store, no folders.
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(dir / "XDG_DATA_HOME"));
}

TEST_F(SheetCli, DashReadsStandardInputAndAGoodSheetExitsZero) {
    // One line ends in CR LF and the other in LF, and both must be read. The definition also sets
    // ans, so 3 ft becomes 36 in.
    const CliRun run = Cli({"sheet", "-"}, "a = 3 ft\r\nans to in\n");
    EXPECT_EQ(run.exit, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_NEAR(NumberAfter(lines[1], "  = "), 36, 1e-9);
    EXPECT_EQ(run.err, "");
    const CliRun five = Cli({"sheet", "-"}, kPumpSheet);
    EXPECT_EQ(five.exit, 1);
    // The same sheet must give the same output whether it is piped in or named as a file.
    EXPECT_EQ(five.out, Cli({"sheet", sheetFile}).out);
}

TEST_F(SheetCli, JsonGivesEachLineItsObject) {
    const CliRun run = Cli({"sheet", "--json", sheetFile});
    EXPECT_EQ(run.exit, 1);
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    // The value stays in the unit as typed, 25 with mm, not converted to metres.
    EXPECT_THAT(lines[0], StartsWith("{\"line\":1,\"input\":\"d = 25 mm\",\"kind\":\"definition\","
                                     "\"name\":\"d\",\"value\":25,\"unit\":\"mm\""));
    EXPECT_THAT(lines[2], HasSubstr("\"unit\":\"L/min\""));
    // A tighter tolerance than for the text line, so the JSON value needs more correct digits.
    EXPECT_NEAR(NumberAfter(lines[2], "\"value\":"), kFlow, 1e-9);
    EXPECT_THAT(lines[2], HasSubstr("\"uses\":[2]}"));
    EXPECT_THAT(lines[4], HasSubstr("\"kind\":\"fault\",\"error\":{\"kind\":\"fault\","
                                    "\"message\":\"'nosuch' is no unit"));
    EXPECT_THAT(lines[4], HasSubstr("\"position\":0}"));
}

// A C1 control is UTF-8 and so no reason to refuse the file; it reaches the
// terminal escaped, in the line and in the reason that quotes it.
TEST_F(SheetCli, ControlsFromTheFileNeverReachTheTerminal) {
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // the 31. On a terminal that obeys C1 controls, these characters would change the text colour.
    const CliRun run = Cli({"sheet", "-"},
                           "x\xc2\x9b"
                           "31m = 2 m\n");
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out.find("\xc2\x9b"), std::string::npos) << run.out;
    EXPECT_THAT(run.out, HasSubstr("\\xc2\\x9b"));
    const CliRun escape = Cli({"sheet", "-"}, "1 m\n\x1b]0;title\x07\n");
    EXPECT_EQ(escape.exit, 1);
    // The refusal covers the whole input: even the good first line gets no answer.
    EXPECT_EQ(escape.out, "");
    EXPECT_THAT(escape.err, HasSubstr("standard input, line 2: a binary file"));
    EXPECT_EQ(escape.err.find('\x1b'), std::string::npos);
}

TEST_F(SheetCli, AFileThatCannotBeReadOrBadArgumentsSayWhy) {
    const CliRun missing = Cli({"sheet", (dir / "none.txt").string()});
    // An unreadable file exits with 1, like a faulty line; wrong arguments below give 2.
    EXPECT_EQ(missing.exit, 1);
    EXPECT_THAT(missing.err, StartsWith("vardimo-cli: sheet: "));
    EXPECT_THAT(missing.err, HasSubstr("none.txt"));
    EXPECT_EQ(Cli({"sheet"}).exit, 2);
    EXPECT_EQ(Cli({"sheet", sheetFile, sheetFile}).exit, 2);
    const CliRun option = Cli({"sheet", "--csv", sheetFile});
    EXPECT_EQ(option.exit, 2);
    EXPECT_THAT(option.err, HasSubstr("usage: vardimo-cli sheet"));
}

TEST_F(SheetCli, HelpDescribesTheSheetWithAnExample) {
    const CliRun help = Cli({"help", "sheet"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_THAT(help.out, HasSubstr("sheet [--json] FILE|-"));
    EXPECT_THAT(help.out, HasSubstr("flow = 2 m/s * area to L/min"));
    EXPECT_THAT(Cli({"--help"}).out, HasSubstr("sheet [--json] FILE|-"));
}

}  // namespace
