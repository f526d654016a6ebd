// SPDX-License-Identifier: GPL-3.0-or-later

// Worksheets as engineers write them. Every expected number is computed here
// from the units' definitions (international foot and mile, the hour, the
// kelvin's and Fahrenheit's zeros), never copied from the program's output.
#include "sheet/Worksheet.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "support/ScopedLanguage.h"

namespace {

using Kind = sheet::LineAnswer::Kind;
using testing::HasSubstr;

namespace def {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;
constexpr double kMile = 5280 * kFoot;
constexpr double kHour = 3600;
constexpr double kMph = kMile / kHour;
constexpr double kLitrePerMinute = 1e-3 / 60;
constexpr double kCelsiusZero = 273.15;
}  // namespace def

class Catalogue {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
};

class SheetFixture : public Catalogue, public testing::Test {};

struct SheetCase {
    const char* name;
    const char* text;  // the sheet
    std::size_t line;  // the line looked at, from 0
    Kind kind;
    double value;      // the answer's number, in unit
    const char* unit;  // empty for a plain number
    const char* says;  // in the reason of a Fault, or in the note
    std::vector<std::size_t> uses;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const SheetCase kCases[] = {
    // The bore, its area and the flow at a velocity, each from the line above.
    {"AreaFromTheBoreAbove", "d = 25 mm\narea = pi * (d/2)^2", 1, Kind::Definition,
     def::kPi * 0.0125 * 0.0125, "m²", "", {0}},
    {"FlowFromTheAreaInLitresPerMinute",
     "d = 25 mm\narea = pi * (d/2)^2\nflow = 2 m/s * area to L/min", 2, Kind::Definition,
     2 * def::kPi * 0.0125 * 0.0125 / def::kLitrePerMinute, "L/min", "", {1}},
    {"AnsKeepsTheUnitItWasShownIn",
     "d = 25 mm\narea = pi * (d/2)^2\nflow = 2 m/s * area to L/min\nans * 2", 3, Kind::Answer,
     4 * def::kPi * 0.0125 * 0.0125 / def::kLitrePerMinute, "L/min", "", {2}},
    {"AnsIsTheLineAbove", "3 ft to in\nans * 2", 1, Kind::Answer,
     2 * 3 * def::kFoot / def::kInch, "in", "", {0}},
    {"AnsPassesOverBlankAndCommentLines", "1 mi to km\n\n# half of it\nans / 2", 3, Kind::Answer,
     def::kMile / 1000 / 2, "km", "", {0}},
    {"AnsOnTheFirstLineHasNothingAbove", "ans * 2", 0, Kind::Fault, 0, "", "no line above", {}},
    {"ANameConvertedWithTo", "v = 100 km / 2 h\nv to mph", 1, Kind::Answer,
     100e3 / (2 * def::kHour) / def::kMph, "mph", "", {0}},
    {"ANameRedefinedUsesItsOldValue", "x = 1 ft\nx = x * 3\nx to in", 2, Kind::Answer,
     3 * def::kFoot / def::kInch, "in", "", {1}},
    {"TheRedefinitionSaysSo", "x = 1 ft\nx = x * 3", 1, Kind::Definition,
     3, "ft", "'x' of line 1 is replaced", {0}},
    {"ANameHidesTheUnitOfItsSpelling", "d = 3 m\n2 d to cm", 1, Kind::Answer,
     600, "cm", "", {0}},
    {"TheUnitStandsAboveTheNameThatHidesIt", "1 d to h\nd = 3 m", 0, Kind::Answer,
     24, "h", "", {}},
    {"TheHidingLineSaysWhatItHides", "d = 3 m\n2 d", 0, Kind::Definition,
     3, "m", "'d' hides the unit day", {}},
    {"ANameHidesAFunction", "ln = 2 m\nln(3)", 1, Kind::Answer, 6, "m", "", {0}},
    {"TheFunctionHiddenIsNamed", "ln = 2 m", 0, Kind::Definition, 2, "m", "the function ln", {}},
    {"ANameHidesPi", "pi = 3\n2 * pi", 1, Kind::Answer, 6, "", "", {0}},
    {"ATemperatureNameKeepsItsZero", "t = 20 °C\nt to °F", 1, Kind::Answer,
     20 * 9.0 / 5 + 32, "°F", "", {0}},
    {"ATemperatureNameInKelvin", "t = 68 °F\nt to K", 1, Kind::Answer,
     (68 - 32) * 5.0 / 9 + def::kCelsiusZero, "K", "", {0}},
    {"ACommentEndsTheExpression", "s1 = 4 ft # the side\ns1^2 # its area", 1, Kind::Answer,
     16 * def::kFoot * def::kFoot, "m²", "", {0}},
    {"ACommentLine", "# pump sizing\n1 m", 0, Kind::Comment, 0, "", "", {}},
    {"ABlankLine", "1 m\n   \n2 m", 1, Kind::Empty, 0, "", "", {}},
    {"ALineAfterAFaultStillAnswers", "nosuch * 3\n2 ft to in", 1, Kind::Answer,
     2 * def::kFoot / def::kInch, "in", "", {}},
    // Faults: that line's reason.
    {"AnUnknownNameIsNamed", "nosuch * 3", 0, Kind::Fault, 0, "", "'nosuch' is no unit and no name", {}},
    {"ANameUsedOnItsOwnLineIsACycle", "x = x + 1 m", 0, Kind::Fault, 0, "", "A cycle: 'x'", {}},
    {"RedefinitionsThatLoopAreACycle", "alpha = beta + 1 m\nbeta = alpha * 2", 0, Kind::Fault,
     0, "", "A cycle: 'alpha' uses 'beta' (line 2), which leads back to 'alpha'", {}},
    {"ALongerLoopIsACycle", "alpha = beta + 1 m\nbeta = gamma * 2\ngamma = alpha / 2", 0,
     Kind::Fault, 0, "", "A cycle: 'alpha' uses 'beta' (line 2)", {}},
    {"TheOtherEndOfTheLoopNamesTheFailedLine", "alpha = beta + 1 m\nbeta = alpha * 2", 1,
     Kind::Fault, 0, "", "'alpha' has no value: line 1 has no answer", {0}},
    {"ANameUsedAboveItsDefinition", "yy * 2\nyy = 3 m", 0, Kind::Fault, 0, "",
     "'yy' is defined only below, on line 2", {}},
    {"LengthPlusTime", "a = 2 m\nb = 3 s\na + b", 2, Kind::Fault, 0, "",
     "time cannot be added to length", {0, 1}},
    {"LengthToMass", "a = 2 m\na to kg", 1, Kind::Fault, 0, "", "length cannot become mass", {0}},
    {"ADependantOfAFailedLine", "f = 2 m + 3 s\nf * 2", 1, Kind::Fault, 0, "",
     "'f' has no value: line 1 has no answer", {0}},
    {"ABadLine", "2 m * * 3", 0, Kind::Fault, 0, "", "(at character 7)", {}},
    {"ANameMustBeAName", "2x = 5", 0, Kind::Fault, 0, "", "'2x' is no name", {}},
    {"AReaderWordIsNoName", "to = 5", 0, Kind::Fault, 0, "", "'to' is a word of the reader's", {}},
    {"NothingAfterTheEquals", "z =  # later", 0, Kind::Fault, 0, "", "Nothing follows '='", {}},
};
// clang-format on

class SheetCases : public Catalogue, public testing::TestWithParam<SheetCase> {};

TEST_P(SheetCases, TheLineAnswersFromTheDefinitions) {
    const SheetCase& c = GetParam();
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText(c.text);
    ASSERT_LT(c.line, s.LineCount());
    const sheet::LineAnswer& a = s.Answer(c.line);
    EXPECT_EQ(a.kind, c.kind) << a.reason;
    if (c.kind == Kind::Answer || c.kind == Kind::Definition) {
        EXPECT_NEAR(a.value, c.value, 1e-9 * std::abs(c.value)) << a.answer;
        EXPECT_EQ(a.unit, c.unit);
        if (*c.unit != '\0') {
            EXPECT_THAT(a.answer, testing::EndsWith(std::string(" ") + c.unit));
        }
        EXPECT_THAT(a.note, HasSubstr(c.says));
    } else if (c.kind == Kind::Fault) {
        EXPECT_THAT(a.reason, HasSubstr(c.says));
    }
    EXPECT_EQ(a.uses, c.uses);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetCases, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SheetFixture, AFaultNamesItsPlaceInTheLine) {
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText("flow = 2 m/s * nosuch");
    const sheet::LineAnswer& a = s.Answer(0);
    ASSERT_EQ(a.kind, Kind::Fault);
    EXPECT_EQ(a.position, std::string("flow = 2 m/s * ").size());
    EXPECT_THAT(a.reason, HasSubstr("(at character 16)"));
}

// The sheet's own messages and the reader's come in the user's language; the
// reader's place in the expression gives way to the place in the line, in
// that language too, once.
TEST_F(SheetFixture, FaultsSpeakTheUsersLanguageWithOnePlace) {
    const ScopedLanguage german("de");
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText("x = 2 m * * 3\nnosuch * 3\n2x = 5\ny = y + 1 m");
    const std::string bad = s.Answer(0).reason;
    EXPECT_THAT(bad, HasSubstr("(bei Zeichen 11)"));
    EXPECT_EQ(bad.find("Zeichen"), bad.rfind("Zeichen")) << bad;
    EXPECT_THAT(bad, Not(HasSubstr("character")));
    EXPECT_THAT(s.Answer(1).reason,
                HasSubstr("'nosuch' ist keine Einheit und kein weiter oben definierter Name"));
    EXPECT_THAT(s.Answer(2).reason, HasSubstr("'2x' ist kein Name"));
    EXPECT_THAT(s.Answer(3).reason, HasSubstr("Ein Kreis: 'y'"));
}

TEST_F(SheetFixture, ALineReadsHowItWasRead) {
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText("v = 100 km / 2 h");
    EXPECT_EQ(s.Answer(0).reading, "kilometer/hour");
    EXPECT_EQ(s.Answer(0).name, "v");
}

// The output box's format and precision reach every answer.
TEST_F(SheetFixture, AnswersFollowTheFormat) {
    sheet::Worksheet s(catalog, 2, 2);
    s.SetText("1 ft to cm");
    EXPECT_EQ(s.Answer(0).answer, "30.48 cm");
    EXPECT_EQ(s.SetFormat(2, 1), std::vector<std::size_t>{0});
    EXPECT_EQ(s.Answer(0).answer, "30.5 cm");
}

// With the decimal comma, lines are read and answered with it, and a change
// of mark reads every line again.
TEST_F(SheetFixture, TheDecimalCommaReadsAndAnswersEveryLine) {
    sheet::Worksheet s(catalog, 2, 2, DecimalMark::Comma);
    s.SetText("d = 1,5 m\nd * 2 to cm");
    EXPECT_EQ(s.Answer(0).answer, "1,50 m");
    EXPECT_EQ(s.Answer(1).answer, "300,00 cm");
    EXPECT_EQ(s.SetFormat(2, 2, DecimalMark::Point).size(), 2u);
    EXPECT_EQ(s.Answer(0).kind, sheet::LineAnswer::Kind::Fault);
    EXPECT_EQ(s.Answer(1).kind, sheet::LineAnswer::Kind::Fault);
}

// Currency lines take the catalogue's factors as they are when read, and a
// rates update reads again the lines that use a currency and their dependants.
TEST_F(SheetFixture, CurrencyLinesFollowTheRates) {
    UnitCategory* currency = catalog.FindCategory("Currency");
    ASSERT_NE(currency, nullptr);
    ASSERT_EQ(currency->SetUnitFactor("United States dollar", 0.5), CatalogResult::Done);
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText("price = 10 USD\nprice to EUR\n3 m to cm\nans * 2");
    EXPECT_NEAR(s.Answer(1).value, 10 * 0.5, 1e-12);
    EXPECT_EQ(s.Answer(1).unit, "EUR");

    ASSERT_EQ(currency->SetUnitFactor("United States dollar", 0.25), CatalogResult::Done);
    EXPECT_NEAR(s.Answer(1).value, 10 * 0.5, 1e-12);  // until told
    EXPECT_EQ(s.RatesChanged(), std::vector<std::size_t>{1});
    EXPECT_NEAR(s.Answer(1).value, 10 * 0.25, 1e-12);
    EXPECT_NEAR(s.Answer(3).value, 600, 1e-9);
}

// Units added after the sheet was read are known once the sheet is told.
TEST_F(SheetFixture, ACatalogueChangeReadsEveryLineAgain) {
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText("3 zorp to m\n1 m");
    EXPECT_EQ(s.Answer(0).kind, Kind::Fault);
    ASSERT_EQ(catalog.FindCategory("Distance")
                  ->AddUnit("zorp", "zp", 2, 0, false, Origin::Custom, Persistence::MemoryOnly),
              CatalogResult::Done);
    EXPECT_EQ(s.CatalogueChanged(), std::vector<std::size_t>{0});
    // A custom factor counts in the category's base unit.
    const UnitCategory& distance = *catalog.FindCategory("Distance");
    const double metres =
        ConvertBetween(*distance.FindUnit("zorp"), *distance.FindUnit("meter"), 3);
    EXPECT_NEAR(s.Answer(0).value, metres, 1e-12);
    EXPECT_EQ(s.Answer(0).unit, "m");
}

TEST_F(SheetFixture, ReturnsTheLinesWhoseAnswersChanged) {
    sheet::Worksheet s(catalog, 0, 8);
    EXPECT_EQ(s.SetText("a = 1 ft\nb = a * 2\n7 m\nb to in"),
              (std::vector<std::size_t>{0, 1, 2, 3}));
    // Its value changes: it and its dependants; the line that uses no name stays.
    EXPECT_EQ(s.SetText("a = 2 ft\nb = a * 2\n7 m\nb to in"), (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_NEAR(s.Answer(3).value, 2 * 2 * def::kFoot / def::kInch, 1e-9);
    // A comment added leaves every value as it was.
    EXPECT_EQ(s.SetText("a = 2 ft # bore\nb = a * 2\n7 m\nb to in"), std::vector<std::size_t>{0});
    EXPECT_EQ(s.SetText("a = 2 ft # bore\nb = a * 2\n7 m\nb to in"), std::vector<std::size_t>{});
}

// A line inserted above moves every line's number: what each uses follows.
TEST_F(SheetFixture, InsertedLinesRenumberWhatEachLineUses) {
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText("a = 1 m\nb = a * 2\nb * 3");
    s.SetText("# header\n\na = 1 m\nb = a * 2\nb * 3");
    EXPECT_EQ(s.Answer(3).uses, std::vector<std::size_t>{2});
    EXPECT_EQ(s.Answer(4).uses, std::vector<std::size_t>{3});
    EXPECT_NEAR(s.Answer(4).value, 6, 1e-12);
}

// A sheet edited step by step answers every line as a sheet read afresh
// does: nothing kept from an earlier text may linger.
TEST_F(SheetFixture, EveryEditAnswersAsAFreshSheet) {
    const char* steps[] = {
        "x = 2 m\ny = x * 3\nz = y + x\nz to ft",
        "x = 2 m\ny = x * 3\nz = y + x\nz to ft\nw * 2",
        "w = 5 s\nx = 2 m\ny = x * 3\nz = y + x\nz to ft\nw * 2",
        "w = 5 s\nx = 2 m\ny = x * w\nz = y + x\nz to ft\nw * 2",
        "w = 5 s\nx = 2 m\ny = x * 3\nz = y + x\nz to ft\nw * 2",
        "w = 5 s\ny = x * 3\nz = y + x\nz to ft\nw * 2",
        "w = 5 s\ny = x * 3\nz = y + x\nz to ft\nw * 2\nx = 1 m",
        "x = w\nw = 5 s\ny = x * 3\nz = y + x\nz to ft\nw = x",
        "x = 1 m\nw = 5 s\ny = x * 3\nz = y + x\nz to ft\nans\nans * 2",
        "x = 1 m\nw = 5 s\n\ny = x * 3\nz = y + x\n# z to ft\nans\nans * 2",
        "f = 2 m + 3 s\nf * 2\ng = f",
        "# the reasons name lines, which move\nf = 2 m + 3 s\nf * 2\ng = f",
        "",
        "x = 1 m\n",
    };
    sheet::Worksheet edited(catalog, 0, 8);
    for (const char* text : steps) {
        edited.SetText(text);
        sheet::Worksheet fresh(catalog, 0, 8);
        fresh.SetText(text);
        ASSERT_EQ(edited.LineCount(), fresh.LineCount()) << text;
        for (std::size_t i = 0; i < fresh.LineCount(); ++i)
            EXPECT_EQ(edited.Answer(i), fresh.Answer(i)) << "line " << i + 1 << " of\n" << text;
    }
}

// Each line uses the one above: an edit of the first reaches the last.
TEST_F(SheetFixture, AnEditAtTheTopOfAChainReachesTheEnd) {
    constexpr std::size_t kLines = 1000;
    std::string text = "x0 = 1 m";
    for (std::size_t i = 1; i < kLines; ++i)
        text += "\nx" + std::to_string(i) + " = x" + std::to_string(i - 1) + " + 1 m";
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText(text);
    EXPECT_NEAR(s.Answer(kLines - 1).value, kLines, 1e-9);
    const std::vector<std::size_t> changed = s.SetText("x0 = 2 m" + text.substr(8));
    EXPECT_EQ(changed.size(), kLines);
    EXPECT_NEAR(s.Answer(kLines - 1).value, kLines + 1, 1e-9);
    EXPECT_EQ(s.Answer(kLines - 1).uses, std::vector<std::size_t>{kLines - 2});
}

TEST_F(SheetFixture, LinesSplitOnLineFeedsWithoutTheirCarriageReturns) {
    sheet::Worksheet s(catalog, 0, 8);
    s.SetText("a = 1 m\r\na * 2\r\n");
    ASSERT_EQ(s.LineCount(), 3u);
    EXPECT_EQ(s.Line(1), "a * 2");
    EXPECT_EQ(s.Answer(1).kind, Kind::Answer);
    EXPECT_EQ(s.Answer(2).kind, Kind::Empty);
    EXPECT_FALSE(s.AnyFault());
}

}  // namespace
