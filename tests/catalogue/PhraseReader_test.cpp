// SPDX-License-Identifier: GPL-3.0-or-later

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/CustomUnitsFixture.h"
#include "catalogue/PhraseReader.h"
#include "catalogue/UnitCatalog.h"

namespace {

using Kind = PhraseReading::Kind;

class PhraseFixture {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    bool customised = AddCustomUnits(catalog);
};

struct PhraseCase {
    const char* name;
    std::string phrase;
    Kind kind;
    // A conversion's category and result text; otherwise a part of the message.
    const char* category;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const PhraseCase& c) {
    return out << c.phrase;
}

class PhraseTable : public PhraseFixture, public testing::TestWithParam<PhraseCase> {
  protected:
    PhraseReader reader{catalog};
};

TEST_P(PhraseTable, ReadsOrRefuses) {
    const PhraseCase& c = GetParam();
    const PhraseReading r = reader.Read(c.phrase);
    ASSERT_EQ(r.kind, c.kind) << r.message;
    if (c.kind == Kind::Conversion) {
        EXPECT_EQ(r.category->name, c.category);
        EXPECT_EQ(PhraseResultText(r, 0, 5), c.expected);
    } else {
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << r.message;
    }
}

const PhraseCase kCases[] = {
    // Sums of terms, and the ways of writing a unit.
    {"FeetAndInches", "5 ft 11 in to cm", Kind::Conversion, "Distance", "180.34"},
    {"WithoutSpaces", "5ft11in to cm", Kind::Conversion, "Distance", "180.34"},
    {"PrimeMarks", "6'2\" to cm", Kind::Conversion, "Distance", "187.96"},
    {"TypographicPrimes", "6′2″ to cm", Kind::Conversion, "Distance", "187.96"},
    {"HoursAndMinutes", "1 h 30 min to min", Kind::Conversion, "Time", "90"},
    {"AliasesInASum", "1 hr 15 mins as min", Kind::Conversion, "Time", "75"},
    {"PoundsAndOunces", "2 lb 3 oz to g", Kind::Conversion, "Mass", "992.23331"},
    {"MphAlias", "60 mph to km/h", Kind::Conversion, "Velocity", "96.56064"},
    {"KphAlias", "10 kph -> mph", Kind::Conversion, "Velocity", "6.2137119"},
    {"Arrow", "1 mi → km", Kind::Conversion, "Distance", "1.609344"},
    {"Plural", "5 feet to m", Kind::Conversion, "Distance", "1.524"},
    {"CaseVariant", "3 Meters to ft", Kind::Conversion, "Distance", "9.8425197"},
    {"SquareFeet", "1 sq ft to sq in", Kind::Conversion, "Area", "144"},
    {"Tonnes", "2 tonnes to kg", Kind::Conversion, "Mass", "2000"},
    {"SecondAbbreviation", "1 nmi to km", Kind::Conversion, "Distance", "1.852"},
    {"InverseUnit", "100 km/L to L/100-km", Kind::Conversion, "Fuel Consumption", "1"},
    {"NoTarget", "5 ft 11 in", Kind::Conversion, "Distance", "5.9166667"},
    {"MixedTarget", "180 cm to ft in", Kind::Conversion, "Distance", "5 ft 10.866142 in"},
    {"MixedTargetWhole", "72 in to ft in", Kind::Conversion, "Distance", "6 ft 0 in"},
    // "in" is the inch after a number and the keyword after a unit.
    {"InchAfterNumber", "12 in to cm", Kind::Conversion, "Distance", "30.48"},
    {"KeywordThenInch", "5 ft in in", Kind::Conversion, "Distance", "60"},
    {"KeywordAfterMeter", "3 m in in", Kind::Conversion, "Distance", "118.11024"},
    {"InchInMillimeter", "1 in in mm", Kind::Conversion, "Distance", "25.4"},
    {"KeywordWithNothingAfter", "5 ft in", Kind::Refused, "", "Nothing follows 'in'"},
    {"ArrowWithNothingAfter", "5 ft →", Kind::Refused, "", "Nothing follows '→':"},
    // Words of several categories, settled by the rest of the phrase.
    {"HourSettledByMinute", "90 min to h", Kind::Conversion, "Time", "1.5"},
    {"MeterSettledByFoot", "5 m to ft", Kind::Conversion, "Distance", "16.404199"},
    {"MinuteSettledBySecond", "1 minute to s", Kind::Conversion, "Time", "60"},
    {"PrimeIsArcMinuteWithDegrees", "45° 30' to °", Kind::Conversion, "Angle", "45.5"},
    {"LiterSettledByGallon", "1 L to gal", Kind::Conversion, "Volume", "0.26417205"},
    {"LiterAndPintStayOpen", "1 L to pt", Kind::Ambiguous, "",
     "'L' is liter [L] (Volume) or liter [L] (Volume (Dry))?"},
    {"MeterAlone", "5 m", Kind::Ambiguous, "", "meter [m] (Distance) or "},
    {"CaseVariantOfTwoUnits", "5 MM", Kind::Ambiguous, "", "'MM' is "},
    {"TwoUnitsOfOneCategory", "2 fm to m", Kind::Ambiguous, "",
     "fathom [fm] (Distance) or fermi [fm] (Distance)?"},
    // Numbers are expressions of the input box.
    {"ExpressionNumber", "2+3/4 ft to in", Kind::Conversion, "Distance", "33"},
    {"ExpressionWithSpaces", "(1 + 1) * 3 km to m", Kind::Conversion, "Distance", "6000"},
    {"FunctionNumber", "sqrt(16) m to cm", Kind::Conversion, "Distance", "400"},
    {"Exponent", "1e3 m to km", Kind::Conversion, "Distance", "1"},
    {"BrokenExpression", "2+ ft to m", Kind::Refused, "", "'2+': "},
    // Custom units and categories, currencies, temperatures.
    {"CustomUnit", "10 smoot to m", Kind::Conversion, "Distance", "17.018"},
    {"CustomUnitPlural", "2 smoots to cm", Kind::Conversion, "Distance", "340.36"},
    {"CustomCategory", "3 pie 2 slice to sl", Kind::Conversion, "Pizza", "26"},
    {"Currency", "100 USD to EUR", Kind::Conversion, "Currency", "74.872716"},
    {"CurrencySignsAndCase", "2 $ 50 usd to USD", Kind::Conversion, "Currency", "52"},
    {"BodyTemperature", "98.6 °F to °C", Kind::Conversion, "Temperature", "37"},
    {"TemperatureAliases", "-40 ° F to degC", Kind::Conversion, "Temperature", "-40"},
    {"TemperaturesNotAdded", "20 °C 5 °C to °F", Kind::Refused, "", "cannot be added"},
    {"TemperatureNotSplit", "20 °C to °F K", Kind::Refused, "", "one unit at a time"},
    // Unknown words and broken phrases.
    {"Misspelt", "5 fet to m", Kind::Unknown, "", "did you mean foot [ft] (Distance)"},
    {"MisspeltTarget", "3 ft to meterz", Kind::Unknown, "", "meter [m] (Distance)"},
    {"Gibberish", "5 qwertyuiop", Kind::Unknown, "", "Unknown unit 'qwertyuiop'"},
    {"CategoriesDiffer", "5 ft to s", Kind::Refused, "", "which the rest of the phrase is not"},
    {"NoNumber", "ft to m", Kind::Refused, "", "A number must come before 'ft'"},
    {"NoUnit", "5 to m", Kind::Refused, "", "'5' has no unit"},
    {"TargetWithoutKeyword", "5 ft m", Kind::Refused, "", "Write 'to m'"},
    {"Empty", "   ", Kind::Refused, "", "Type a number"},
    {"TooLong", "1 m " + std::string(10000, 'x'), Kind::Refused, "", "too long"},
};

INSTANTIATE_TEST_SUITE_P(Phrases, PhraseTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PhraseCase>& row) {
                             return std::string(row.param.name);
                         });

class PhraseReaderTest : public PhraseFixture, public testing::Test {
  protected:
    PhraseReader reader{catalog};
};

// Every text the catalogue gives more than one unit (as name or abbreviation)
// is refused on its own, with exactly those units as the candidates.
TEST_F(PhraseReaderTest, EverySharedNameOrAbbreviationIsAsked) {
    std::map<std::string, std::set<const UnitEntry*>> owners;
    for (const auto& category : catalog.Categories()) {
        if (category->kind != CategoryKind::Linear)
            continue;
        for (const auto& unit : category->Units()) {
            owners[unit->name].insert(unit.get());
            if (unit->abbreviation != " ")
                owners[unit->abbreviation].insert(unit.get());
        }
    }
    int shared = 0;
    for (const auto& [text, units] : owners) {
        if (units.size() < 2)
            continue;
        ++shared;
        const PhraseReading r = reader.Read("1 " + text);
        ASSERT_EQ(r.kind, Kind::Ambiguous) << text << ": " << r.message;
        std::set<const UnitEntry*> offered;
        for (const PhraseCandidate& c : r.candidates)
            offered.insert(c.choice.unit);
        EXPECT_EQ(offered, units) << text;
    }
    EXPECT_GT(shared, 30);
}

TEST_F(PhraseReaderTest, AChoiceSettlesTheWordItWasOfferedFor) {
    const PhraseReading asked = reader.Read("5 fm to m");
    ASSERT_EQ(asked.kind, Kind::Ambiguous);
    const auto fathom =
        std::find_if(asked.candidates.begin(), asked.candidates.end(),
                     [](const PhraseCandidate& c) { return c.choice.unit->name == "fathom"; });
    ASSERT_NE(fathom, asked.candidates.end());
    const PhraseReading r = reader.Read("5 fm to m", nullptr, {fathom->choice});
    ASSERT_EQ(r.kind, Kind::Conversion) << r.message;
    EXPECT_EQ(PhraseResultText(r, 0, 5), "9.144");

    const PhraseReading unknown = reader.Read("5 fet to m");
    ASSERT_EQ(unknown.kind, Kind::Unknown);
    ASSERT_FALSE(unknown.candidates.empty());
    const PhraseReading picked = reader.Read("5 fet to m", nullptr, {unknown.candidates[0].choice});
    ASSERT_EQ(picked.kind, Kind::Conversion) << picked.message;
    EXPECT_EQ(picked.From()->name, "foot");
}

TEST_F(PhraseReaderTest, AGivenCategoryDecides) {
    const PhraseReading r = reader.Read("5 m", catalog.FindCategory("SI Prefix"));
    ASSERT_EQ(r.kind, Kind::Conversion) << r.message;
    EXPECT_EQ(r.category->name, "SI Prefix");

    const PhraseReading wrong = reader.Read("5 ft", catalog.FindCategory("Area"));
    EXPECT_EQ(wrong.kind, Kind::Refused);
    EXPECT_EQ(wrong.message, "'ft' is no unit of Area");
}

TEST_F(PhraseReaderTest, TheInputTextIsTheNumberAsTypedOrTheSum) {
    const PhraseReading one = reader.Read("2+3/4 ft to in");
    ASSERT_EQ(one.kind, Kind::Conversion);
    EXPECT_EQ(one.InputText(), "2+3/4");
    const PhraseReading sum = reader.Read("1 h 30 min to s");
    ASSERT_EQ(sum.kind, Kind::Conversion);
    EXPECT_EQ(sum.From()->name, "hour");
    EXPECT_EQ(sum.InputText(), "1.5");
    ASSERT_EQ(sum.targets.size(), 1U);
    EXPECT_EQ(sum.targets[0]->name, "second");
}

// A reader built before a unit was added does not know it; a new one does.
TEST_F(PhraseReaderTest, ANewReaderSeesNewUnits) {
    EXPECT_EQ(reader.Read("2 zorkmid").kind, Kind::Unknown);
    catalog.FindCategory("Distance")
        ->AddUnit("zorkmid", " ", 50, 0, false, Origin::Custom, Persistence::MemoryOnly);
    const PhraseReading r = PhraseReader(catalog).Read("2 zorkmid to m");
    ASSERT_EQ(r.kind, Kind::Conversion) << r.message;
    EXPECT_EQ(PhraseResultText(r, 0, 5), "1");
}

}  // namespace
