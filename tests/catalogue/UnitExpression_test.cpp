// SPDX-License-Identifier: GPL-3.0-or-later

// The unit-expression reader on the phrases engineers type. Every expected
// value is computed here from the units' definitions (international foot and
// pound, US and imperial gallons, the IT calorie, standard gravity, ...),
// never copied from the program's output.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/CategoryDimensions.h"
#include "catalogue/CustomUnitsFixture.h"
#include "catalogue/UnitAliases.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitExpression.h"

namespace {

using Kind = ExpressionReading::Kind;

// Definitions, in SI units.
namespace def {
// Written to more digits than a double holds, so the constant is the nearest double to pi.
constexpr double kPi = 3.14159265358979323846;
// Exact by definition, in meters; the mile, the acre and the pound-force foot in the tables rest
// on it.
constexpr double kFoot = 0.3048;
// A twelfth of the foot, also exact. It is written out rather than divided, which avoids a
// rounding step.
constexpr double kInch = 0.0254;
constexpr double kMile = 5280 * kFoot;
constexpr double kPound = 0.45359237;
// The avoirdupois ounce, sixteen to the pound: about 0.02835 kg.
constexpr double kOunce = kPound / 16;
constexpr double kGn = 9.80665;
// The weight of one pound under standard gravity, about 4.44822 N.
constexpr double kPoundForce = kPound * kGn;
// The US gallon is defined as 231 cubic inches, which gives 3.785411784e-3 m³. The tablespoon row
// takes 1/256 of it.
constexpr double kGallonUS = 231 * kInch * kInch * kInch;
// The imperial gallon is defined directly as 4.54609 L, so it is not derived from the inch. It is
// about a fifth larger than the US one, which is why "mpg" has to be asked.
constexpr double kGallonUK = 4.54609e-3;
constexpr double kAu = 149597870700;
constexpr double kCalIT = 4.1868;
// Force over area, in pascals: 4.44822 N on 0.00064516 m² is about 6894.76 Pa.
constexpr double kPsi = kPoundForce / (kInch * kInch);
// 43560 square feet, about 4046.86 m².
constexpr double kAcre = 43560 * kFoot * kFoot;
constexpr double kHour = 3600;
}  // namespace def

// The members form a chain in which each needs the ones above it: store, catalogue, custom units,
// names, reader. Keep the order, because C++ initialises members as they are declared. The struct
// has no testing base, so parameterised and plain tests can both derive from it.
class ReaderFixture {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
    // Fills the catalogue before names is built from it, so that phrases like "1 smoot/s to m/s"
    // are read with the custom units in place.
    bool customised = AddCustomUnits(catalog);
    CatalogUnitNames names{catalog};
    // Reads through names, which therefore has to live at least as long as the reader.
    UnitExpressionReader reader{names};
};

// One phrase with its value computed from the definitions, so a wrong factor in the catalogue
// shows up as a failing row.
struct ValueCase {
    const char* name;
    const char* phrase;
    // Counted in the answer's unit, not in SI: for "5 ft 11 in to cm" it is (5 * 0.3048 + 11 *
    // 0.0254) * 100 = 180.34.
    double expected;     // the answer's number, from the definitions above
    // The unit as the phrase spells it, if it names a target: "ft2", "ft^2" and "ft**2" mean the
    // same but are expected back as typed.
    const char* answer;  // the unit the answer is written in; empty for a plain number
};

// Makes a failing row print its phrase instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ValueCase& c) {
    return out << c.phrase;
}

class Values : public ReaderFixture, public testing::TestWithParam<ValueCase> {};

// Checks number and unit apart, so rounding in the written answer cannot hide an error in the
// value. For "100 km / 2 h to mph" the expected value is 50000 m/h over 1609.344 m, about 31.0686.
TEST_P(Values, AnswerTheDefinitionsValue) {
    const ValueCase& c = GetParam();
    const ExpressionReading r = reader.Read(c.phrase);
    ASSERT_EQ(r.kind, Kind::Answer) << r.message;
    // The tolerance grows with the expected value, since the rows run from about 1e-13 to 1e60. A
    // fixed 1e-12 would accept almost anything for 1 MeV in joules and would be out of reach for 1
    // Qm in qm. The tiny added term keeps the tolerance above zero should a row expect 0.
    EXPECT_NEAR(r.value, c.expected, 1e-12 * std::abs(c.expected) + 1e-300) << r.answer;
    EXPECT_EQ(r.unit, c.answer) << r.answer;
    EXPECT_NE(r.answer.find(c.answer), std::string::npos) << r.answer;
}

// clang-format off
const ValueCase kValues[] = {
    // Every phrase the issue quotes as answered wrongly or refused.
    {"FahrenheitAndCelsiusWrittenBare", "98.6 F to C", 37, "C"},
    {"MinusFortyIsTheSameInBoth", "-40 C to F", -40, "F"},
    {"AuIsTheAstronomicalUnit", "1 au to km", def::kAu / 1000, "km"},
    {"CapitalMgIsTheMegagram", "1 Mg to kg", 1000, "kg"},
    {"KilowattHourWrittenTogether", "1 kWh to J", 3.6e6, "J"},
    {"CaretPower", "1 m^2 to ft^2", 1 / (def::kFoot * def::kFoot), "ft^2"},
    {"TrailingDigitPower", "2 m2 to ft2", 2 / (def::kFoot * def::kFoot), "ft2"},
    {"SuperscriptCube", "1 m³ to L", 1000, "L"},
    {"SquareFeetInWords", "100 sq ft to m^2", 100 * def::kFoot * def::kFoot, "m^2"},
    {"NewtonMetreBySpace", "1 N m to J", 1, "J"},
    {"NewtonMetreByDot", "1 N·m to J", 1, "J"},
    {"JoulePerSecondIsWatt", "5 J/s to W", 5, "W"},
    {"LitresPerMinute", "60 L/min to m^3/s", 1e-3, "m^3/s"},
    {"MebibyteToKibibyte", "3 MiB to KiB", 3 * 1024, "KiB"},
    {"Tablespoon", "1 tbsp to mL", def::kGallonUS / 256 * 1e6, "mL"},
    {"RadianToDegree", "1 rad to deg", 180 / def::kPi, "deg"},
    {"CalorieSettledByItsTarget", "1 cal (IT) to J", def::kCalIT, "J"},
    {"PluralMiles", "5 miles to km", 5 * def::kMile / 1000, "km"},
    {"DistanceOverTimeToMph", "100 km / 2 h to mph", 50e3 / def::kHour / (def::kMile / def::kHour), "mph"},
    {"MassTimesGravityToNewton", "5 kg * 9.80665 m/s^2 to N", 5 * def::kGn, "N"},
    {"FeetPlusMetres", "3 ft + 2 m to in", (3 * def::kFoot + 2) / def::kInch, "in"},
    {"ParenthesisedNumber", "(5 + 3) m to ft", 8 / def::kFoot, "ft"},
    // Compound units.
    {"PoundForceFoot", "1 lbf ft to N m", def::kPoundForce * def::kFoot, "N m"},
    {"DivisionByJuxtaposedUnits", "1 J/kg K to J/(kg °C)", 1, "J/(kg °C)"},
    {"PerInWords", "1 kg per m^3 to g/cm^3", 1e-3, "g/cm^3"},
    {"MetresPerSecondToMph", "1 m/s to mph", def::kHour / def::kMile, "mph"},
    {"AccelerationWithCaretAfterSlash", "1 ft/s^2 to m/s²", def::kFoot, "m/s²"},
    {"VoltAmpereToWatt", "2 V * 3 A to W", 6, "W"},
    // Powers.
    {"DoubleStarPower", "1 m ** 2 to ft**2", 1 / (def::kFoot * def::kFoot), "ft**2"},
    {"CubicFeetInWords", "1 cubic feet to L", def::kFoot * def::kFoot * def::kFoot * 1e3, "L"},
    {"CuFt", "1 cu ft to L", def::kFoot * def::kFoot * def::kFoot * 1e3, "L"},
    {"SquaredAfterTheUnit", "3 m squared to ft^2", 3 / (def::kFoot * def::kFoot), "ft^2"},
    {"SuperscriptMinusOne", "1 m⋅s⁻¹ to km/h", 3.6, "km/h"},
    {"NegativeCaretPower", "1 m·s^-1 to km/h", 3.6, "km/h"},
    {"SquareRootOfArea", "sqrt(16 m^2) to ft", 4 / def::kFoot, "ft"},
    // SI prefixes and their cases.
    {"MilliwattIsSmall", "5 mW to W", 5e-3, "W"},
    {"MegawattIsLarge", "5 MW to W", 5e6, "W"},
    {"MilligramIsLowerCase", "1 mg to g", 1e-3, "g"},
    {"GigafaradIsNoGramForce", "1 GF to F", 1e9, "F"},
    {"MicroAsMu", "1 µm to m", 1e-6, "m"},
    {"MicroAsU", "1 um to m", 1e-6, "m"},
    {"MegaElectronvolt", "1 MeV to J", 1.602176634e-13, "J"},
    {"Millibar", "1 mbar to Pa", 100, "Pa"},
    {"PrefixByName", "2 kilojoules to J", 2000, "J"},
    {"QuettaAndQuecto", "1 Qm to qm", 1e60, "qm"},
    {"TonneIsT", "1 t to kg", 1000, "kg"},
    {"MinIsTheMinute", "1 min to s", 60, "s"},
    {"HourNotPlanck", "60 mph to km/h", 60 * def::kMile / 1000, "km/h"},
    // Binary prefixes and the Data category's own spellings.
    {"KibibyteInBytes", "1 KiB to B", 1024, "B"},
    {"CatalogueKilobyteIsBinary", "1 kB to B", 1024, "B"},
    {"BitAndByteTakeOnePrefix", "100 Mbit/s to MB/s", 12.5, "MB/s"},
    {"GibibitInMebibytes", "8 Gibit to MiB", 1024, "MiB"},
    // Arithmetic.
    {"QuotientOfOneDimensionIsANumber", "1 m / 1 ft", 1 / def::kFoot, ""},
    {"SineOfDegrees", "sin(30°)", 0.5, ""},
    {"CosineOfRadians", "cos(0 rad)", 1, ""},
    {"ArcTangentIsAnAngle", "atan(1) to °", 45, "°"},
    {"ProductNamesItsUnit", "2 A * 3 Ω", 6, "V"},
    {"QuotientWithPrefix", "60 kWh / 8 h", 7.5, "kW"},
    {"Frequency", "1 / (2 ms)", 500, "Hz"},
    {"PowerOfPlainNumbers", "2^10", 1024, ""},
    {"PiIsANumber", "2 pi rad to °", 360, "°"},
    {"PiAsALetter", "(π/2) rad to °", 90, "°"},
    {"CurrencySignBeforeItsNumber", "$5 + 5 USD to USD", 10, "USD"},
    // One dimension across categories.
    {"PascalTimesAreaIsForce", "1 Pa*m^2 to N", 1, "N"},
    {"LitrePerKilometreIsArea", "1 L/km to m^2", 1e-6, "m^2"},
    {"AcreFoot", "1 acre ft to m^3", def::kAcre * def::kFoot, "m^3"},
    {"KsiIsAThousandPsi", "1 ksi to MPa", def::kPsi * 1000 / 1e6, "MPa"},
    {"SievertOfDose", "1 Sv to J/kg", 1, "J/kg"},
    {"SievertOfExposure", "1 Sv to rem", 100, "rem"},
    {"PartsPerMillionStayAmongTheirOwn", "3 ppm to mg/L", 3, "mg/L"},
    {"CustomUnitInACompound", "1 smoot/s to m/s", 1.7018, "m/s"},
    {"CustomCategory", "3 pie 2 slice to sl", 26, "sl"},
    // Fractions and mixed sums.
    {"FeetAndInches", "5 ft 11 in to cm", (5 * def::kFoot + 11 * def::kInch) * 100, "cm"},
    {"NoSpaces", "5ft11in to cm", (5 * def::kFoot + 11 * def::kInch) * 100, "cm"},
    {"HoursAndMinutes", "1 h 30 min", 1.5, "h"},
    {"PoundsAndOunces", "3 lb 4 oz to g", (3 * def::kPound + 4 * def::kOunce) * 1000, "g"},
    {"WholeAndFraction", "10 1/2 in to mm", 10.5 * 25.4, "mm"},
    {"FractionAlone", "3/4 in to mm", 0.75 * 25.4, "mm"},
    {"FeetMarkInchesAndFraction", "5' 10 3/8\" to in", 70.375, "in"},
    {"TypographicPrimes", "6′2″ to cm", 74 * 2.54, "cm"},
    // Absolute temperatures.
    {"BodyTemperature", "98.6 °F to °C", 37, "°C"},
    {"DegreeWords", "98.6 degF to degC", 37, "degC"},
    {"AbsoluteZero", "0 K to °C", -273.15, "°C"},
    {"KelvinToFahrenheit", "300 K to °F", 300 * 1.8 - 459.67, "°F"},
    {"DifferenceAddsToATemperature", "20 °C + 5 ΔK to °C", 25, "°C"},
    {"TwoTemperaturesSubtract", "30 °C - 20 °C to °F", 18, "°F"},
    // Temperature differences.
    {"CelsiusDifference", "1 Δ°C to Δ°F", 1.8, "Δ°F"},
    {"KelvinDifference", "1 ΔK to Δ°F", 1.8, "Δ°F"},
    {"TemperatureRate", "2 °C/min to °F/h", 2 * 1.8 * 60, "°F/h"},
    {"KelvinInsideACompound", "1 J/(kg K) to J/(kg °F)", 5.0 / 9, "J/(kg °F)"},
    // Reciprocal conversion.
    {"UsMpgToLitresPer100km", "30 mi/gal (US) to L/100km",
     100 / (30 * def::kMile / 1000 / (def::kGallonUS * 1000)), "L/100km"},
    {"LitresPer100kmToImperialMpg", "6.5 L/100km to mi/gal (UK)",
     100 / 6.5 / (def::kMile / 1000 / (def::kGallonUK * 1000)), "mi/gal (UK)"},
    {"RValueToUValue", "2 m²·K/W to W/(m^2 K)", 0.5, "W/(m^2 K)"},
    // Hostile spacing and Unicode forms.
    {"SpacesEverywhere", "  5   ft   11in   to   cm  ", (5 * def::kFoot + 11 * def::kInch) * 100, "cm"},
    {"TabsAsSpaces", "1\tmi\tto\tkm", def::kMile / 1000, "km"},
    {"UnicodeArrow", "1 mi → km", def::kMile / 1000, "km"},
    {"AsciiArrow", "1 mi -> km", def::kMile / 1000, "km"},
    {"AsKeyword", "1 km as mi", 1000 / def::kMile, "mi"},
    {"InKeywordAfterAUnit", "3 in in cm", 7.62, "cm"},
    {"DivisionSign", "10 m ÷ 2 s to m/s", 5, "m/s"},
    {"TimesSign", "4 m × 2 m to ft²", 8 / (def::kFoot * def::kFoot), "ft²"},
    {"UnicodeMinus", "3 m − 1 m to cm", 200, "cm"},
    {"CelsiusSign", "100 ℃ to ℉", 212, "℉"},
    {"NoBreakSpaces", "5\u00a0ft\u00a011\u2009in to cm", (5 * def::kFoot + 11 * def::kInch) * 100, "cm"},
    {"VulgarFraction", "5½ in to mm", 5.5 * 25.4, "mm"},
    {"VulgarFractionAfterASpace", "10 ⅜ in to mm", 10.375 * 25.4, "mm"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Phrases, Values, testing::ValuesIn(kValues),
                         [](const testing::TestParamInfo<ValueCase>& row) {
                             // Becomes the last part of the test's name, so it must be unique in
                             // this table and free of spaces and punctuation.
                             return std::string(row.param.name);
                         });

// Here the written answer is what counts: rounding, mixed units, fractions and the "≈" sign, none
// of which a comparison of values would see.
struct TextCase {
    const char* name;
    const char* phrase;
    // Compared whole, unit included. A "≈" belongs to the text and is expected just where the
    // fraction asked for does not hit the value.
    const char* answer;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.phrase;
}

class Texts : public ReaderFixture, public testing::TestWithParam<TextCase> {};

// 71.99 in shows the carry: 5 ft leave 11.99 in, or 191.84 sixteenths, which round to 192, a full
// 12 in, so the answer is "≈ 6 ft 0 in" and not "5 ft 12 in". 70.5 in leaves 10 8/16 in, which
// reduces to 10 1/2 and is exact, so no sign is written.
TEST_P(Texts, WriteTheAnswer) {
    const TextCase& c = GetParam();
    const ExpressionReading r = reader.Read(c.phrase);
    ASSERT_EQ(r.kind, Kind::Answer) << r.message;
    EXPECT_EQ(r.answer, c.answer);
}

// 1.8 m is 70.866142 in: 5 ft 10.866142 in, 10 14/16 = 10 7/8 in to the
// sixteenth; 3725 s is 1 h 2 min 5 s.
const TextCase kTexts[] = {
    {"MixedFeetAndInches", "1.8 m to ft in", "5 ft 10.866142 in"},
    {"SixteenthsReduced", "1.8 m to ft in 1/16", "≈ 5 ft 10 7/8 in"},
    {"ExactSixteenthHasNoApproximation", "70.5 in to ft in 1/16", "5 ft 10 1/2 in"},
    {"RoundingCarriesIntoTheFoot", "71.99 in to ft in 1/16", "≈ 6 ft 0 in"},
    {"HoursMinutesSeconds", "3725 s to h min s", "1 h 2 min 5 s"},
    {"DegreesMinutesSeconds", "45.5125° to ° ′ ″", "45 ° 30 ′ 45 ″"},
    {"WholeFeet", "72 in to ft in", "6 ft 0 in"},
    {"NamedSiUnitOfAProduct", "2 A * 3 Ω", "6 V"},
    {"PrefixPutsTheNumberBelowAThousand", "60 kWh / 8 h", "7.5 kW"},
    {"TorqueIsWrittenInJoules", "2 N * 3 m", "6 J"},
    {"ReciprocalSecondIsHertz", "5 / s", "5 Hz"},
    {"NoTargetKeepsTheFirstUnit", "5 ft 11 in", "5.9166667 ft"},
    {"BareFahrenheit", "98.6 F to C", "37 C"},
};

// The prefix Phrases can serve several tables because the fixture's name follows it, as in
// Phrases/Texts.WriteTheAnswer/WholeFeet.
INSTANTIATE_TEST_SUITE_P(Phrases, Texts, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<TextCase>& row) {
                             return std::string(row.param.name);
                         });

// A phrase that must not be answered, and how the reader says so: by a question, by an unknown
// word or by a refusal.
struct RefusalCase {
    const char* name;
    const char* phrase;
    Kind kind;
    // Where a position is quoted it counts from 1: in "5 * * 3 m" the second star is the fifth
    // character.
    const char* message;                  // a part of the message
    // A row that leaves this empty does not check the candidates at all; it does not claim that
    // none are offered.
    std::vector<std::string> candidates;  // the labels offered, in order, when asked
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.phrase;
}

class Refusals : public ReaderFixture, public testing::TestWithParam<RefusalCase> {};

// Checks the kind, then the part of the message, then the labels where the row lists them.
TEST_P(Refusals, SayWhatIsWrong) {
    const RefusalCase& c = GetParam();
    const ExpressionReading r = reader.Read(c.phrase);
    // Prints the answer as well as the message, because a phrase that was wrongly accepted
    // explains itself through its answer.
    ASSERT_EQ(r.kind, c.kind) << r.message << " / " << r.answer;
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    if (!c.candidates.empty()) {
        // The labels are collected into a vector so that one comparison covers number, wording and
        // order, and a failure prints both lists.
        std::vector<std::string> labels;
        for (const WordCandidate& candidate : r.candidates)
            labels.push_back(candidate.meaning.label);
        EXPECT_EQ(labels, c.candidates);
    }
}

// clang-format off
const RefusalCase kRefusals[] = {
    // Ambiguity refused with every candidate, also inside compound units.
    {"ThreeKilocalories", "1 kcal to kJ", Kind::Ambiguous, "'kcal' is",
     {"kilocalorie (IT) [kcal (IT)] (Energy)", "kilocalorie (th) [kcal (th)] (Energy)",
      "kilocalorie (mean) [kcal (mean)] (Energy)"}},
    {"FoodCalorie", "1 Calorie to kJ", Kind::Ambiguous, "'Calorie' is", {}},
    {"CaloriesWithoutCalibre", "1 cal to J", Kind::Ambiguous, "calorie (IT)", {}},
    {"BothGallonsOfMpg", "5 L/100km to mpg", Kind::Ambiguous, "'mpg' is",
     {"mile/gallon(US) [mi/gal (US)] (Fuel Consumption)",
      "mile/gallon(UK) [mi/gal (UK)] (Fuel Consumption)"}},
    {"MpgTheOtherWay", "30 mpg to L/100km", Kind::Ambiguous, "'mpg' is", {}},
    {"Ton", "1 ton to kg", Kind::Ambiguous, "'ton' is",
     {"ton (Mass)", "ton(long) (Mass)", "ton(metric) [t] (Mass)"}},
    {"Pint", "1 pint to L", Kind::Ambiguous, "'pint' is", {}},
    {"Barrel", "1 barrel to L", Kind::Ambiguous, "'barrel' is", {}},
    {"Therm", "1 therm to MJ", Kind::Ambiguous, "'therm' is", {}},
    {"CalorieInsideACompound", "1 kcal/h to W", Kind::Ambiguous, "'kcal' is", {}},
    {"BitOrBarnAlone", "1 b", Kind::Ambiguous, "'b' is", {"bit [b] (Data)", "barn [b] (Area)"}},
    {"SameTextDifferentQuantities", "3 fm", Kind::Ambiguous, "'fm' is", {}},
    // Dimension errors name both dimensions in words.
    {"LengthToTime", "1 m to s", Kind::Refused, "length cannot become time", {}},
    {"SumOfLengthAndTime", "1 m + 1 s", Kind::Refused, "time cannot be added to length", {}},
    {"EnergyToLength", "1 kcal to m", Kind::Refused, "energy or torque cannot become length", {}},
    {"FaradIsNoTemperature", "5 F to J", Kind::Refused, "capacitance cannot become energy", {}},
    {"FrequencyIsNoAngularVelocity", "1 rpm to Hz", Kind::Refused,
     "angular velocity cannot become frequency", {}},
    {"OwnQuantityMeetsLength", "1 ppm to m", Kind::Refused, "cannot become length", {}},
    {"TwoTemperaturesDoNotAdd", "20 °C + 20 °C", Kind::Refused, "Two temperatures cannot be added", {}},
    {"TemperatureToDifference", "20 °C to ΔK", Kind::Refused, "no temperature difference", {}},
    {"TemperatureIntoAList", "20 °C to °F K", Kind::Refused, "", {}},
    // Misplaced operators point at their place.
    {"DoubleOperator", "5 * * 3 m", Kind::Refused, "(at character 5)", {}},
    {"UnclosedParenthesis", "(1 m to ft", Kind::Refused, "never closed (at character 1)", {}},
    {"StrayParenthesis", "1 m ) to ft", Kind::Refused, "(at character 5)", {}},
    {"NothingAfterTo", "1 m to", Kind::Refused, "Nothing follows 'to'", {}},
    {"NothingBeforeTo", "to km", Kind::Refused, "Type a number and a unit", {}},
    {"TwoTargets", "1 m to km to cm", Kind::Refused, "Only one target", {}},
    {"Empty", "   ", Kind::Refused, "Type a number and a unit", {}},
    {"DivisionByZero", "1/0 m to ft", Kind::Refused, "No finite answer", {}},
    {"TooLargeANumber", "1e400 m to ft", Kind::Refused, "No finite answer", {}},
    {"TooLong", "1 m to ft                                                                                                                                                                                                                                                                          ",
     Kind::Refused, "too long", {}},
    // Unknown words: did you mean, of the dimension the rest asks for.
    {"NearKilocalorie", "1 kcall to kJ", Kind::Unknown, "did you mean kilocalorie (IT)", {}},
    {"NearFootForALength", "5 fet to m", Kind::Unknown, "did you mean foot [ft] (Distance)?", {}},
    {"Gibberish", "5 qwertyuiop", Kind::Unknown, "Unknown unit 'qwertyuiop'", {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Phrases, Refusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& row) {
                             return std::string(row.param.name);
                         });

// For the tests that need more than one reading or look into the catalogue; they share the set-up
// of the tables.
class UnitExpressionTest : public ReaderFixture, public testing::Test {};

// Picking a candidate settles the word, and the answer follows the pick.
TEST_F(UnitExpressionTest, PickingACandidateSettlesTheWord) {
    const ExpressionReading asked = reader.Read("1 kcal to kJ");
    ASSERT_EQ(asked.kind, Kind::Ambiguous);
    // Must end the test when it fails, since candidates[1] is read next.
    ASSERT_EQ(asked.candidates.size(), 3U);
    // A choice names the word by its place in the phrase and the meaning by its label, so it fits
    // only the phrase it was offered for. Index 1 is the thermochemical kilocalorie, second in the
    // order the ThreeKilocalories row fixes.
    const WordChoice pick{asked.candidates[1].offset, asked.candidates[1].meaning.label};
    // The span only refers to pick, which is why pick is a named variable that outlives the call.
    const ExpressionReading r = reader.Read("1 kcal to kJ", std::span(&pick, 1));
    ASSERT_EQ(r.kind, Kind::Answer) << r.message;
    // 1 kcal (th) is 4.184 kJ. The IT kilocalorie is 4.1868 kJ, so the narrow tolerance tells the
    // two apart.
    EXPECT_NEAR(r.value, 4.184, 1e-12);
    EXPECT_NE(r.reading.find("kilocalorie (th)"), std::string::npos) << r.reading;
}

// Every answer says how it was read.
TEST_F(UnitExpressionTest, ReadingNamesTheUnits) {
    // The stray spaces are part of the test: the text shown below has them tidied, and the keyword
    // "to" turned into an arrow.
    const ExpressionReading body = reader.Read("  98.6 °F  to °C ");
    EXPECT_EQ(body.reading, "degree Fahrenheit → degree Celsius");
    EXPECT_EQ(body.shown, "98.6 °F → °C = 37 °C");
    // Without a target the sum stays in the first unit: 5 + 11/12 = 5.9166667 ft.
    EXPECT_EQ(reader.Read("5 ft 11 in").shown, "5 ft 11 in = 5.9166667 ft");
    // A sum names its units joined by a plus, while the quotient in the next check is joined by a
    // slash.
    EXPECT_EQ(reader.Read("5 ft 11 in to cm").reading, "foot + inch → centimeter");
    EXPECT_EQ(reader.Read("100 km / 2 h to mph").reading, "kilometer/hour → mile/hour");
    const ExpressionReading fuel = reader.Read("5 L/100km to mi/gal (US)");
    // Liters per distance and distance per gallon are inverse quantities, so the value has to be
    // turned over and not just scaled; the flag and the wording must both say so.
    EXPECT_TRUE(fuel.reciprocal);
    EXPECT_NE(fuel.reading.find("reciprocal"), std::string::npos) << fuel.reading;
}

// Each built-in category's base value is what its units' definitions say: a
// unit of the category with a known SI value reads as that value.
TEST_F(UnitExpressionTest, EveryCategoryHasADimensionAndItsBaseValue) {
    // Ties a category to one of its units whose SI value is known independently of the catalogue.
    struct Known {
        const char* category;
        const char* unit;
        // What one such unit is worth in SI units. A byte counts 8, so data is measured in bits; a
        // kilometer per liter is 1000 m over 0.001 m³, hence 1e6.
        double si;
    };
    const Known known[] = {
        {"Acceleration", "meter/second²", 1},
        {"Area", "acre", def::kAcre},
        {"Angle", "degree", def::kPi / 180},
        {"Capacitance", "farad", 1},
        {"Charge", "coulomb", 1},
        {"Conductance", "siemens", 1},
        {"Current", "ampere", 1},
        {"Data", "byte", 8},
        {"Density", "kilogram/liter", 1000},
        {"Distance", "foot", def::kFoot},
        {"Energy", "joule", 1},
        {"Force", "newton", 1},
        {"Fuel Consumption", "kilometer/liter", 1e6},
        {"Illumination", "lux", 1},
        {"Inductance", "henry", 1},
        {"Mass", "pound", def::kPound},
        {"Power", "watt", 1},
        {"Pressure", "pascal", 1},
        {"Time", "hour", 3600},
        {"Velocity", "kilometer/hour", 1 / 3.6},
        {"Volume", "gallon", def::kGallonUS},
        {"Volume (Dry)", "liter", 1e-3},
        {"Flow", "liter/second", 1e-3},
        {"Viscosity (Dynamic)", "poise", 0.1},
        {"Surface Tension", "newton/meter", 1},
        {"Radiation", "gray/second", 1},
    };
    for (const Known& k : known) {
        const CategoryDimension* row = FindCategoryDimension(k.category);
        // Both lookups are asserted because their results are dereferenced in the comparison that
        // follows.
        ASSERT_NE(row, nullptr) << k.category;
        const UnitEntry* unit = catalog.FindCategory(k.category)->FindUnit(k.unit);
        ASSERT_NE(unit, nullptr) << k.unit;
        // A unit's factor leads to the category's base unit and baseValue from there to SI, so the
        // product must be the unit's SI value: 0.3048 for the foot. An error in either number
        // shows here.
        EXPECT_NEAR(unit->factor * row->baseValue, k.si, 1e-12 * k.si) << k.category;
    }
    // Every linear category but the SI prefixes takes part.
    for (const auto& category : catalog.Categories()) {
        // The fixture has added custom categories to this catalogue; they are passed over, as the
        // table of dimensions is only asked about built-in ones.
        if (category->custom || category->kind != CategoryKind::Linear ||
            category->name == "SI Prefix")
            continue;
        // An EXPECT rather than an ASSERT, so one run names each category that lacks a row.
        EXPECT_NE(FindCategoryDimension(category->name), nullptr) << category->name;
    }
}

// The tables of names point at units by name: a renamed catalogue row must
// not silently drop a name people use or a collision's meaning.
TEST_F(UnitExpressionTest, EveryAliasAndCollisionNamesAUnitThatExists) {
    // Tells whether a table entry points at something real. An entry is "Category|unit" or
    // "SI|symbol", with an optional mark in front.
    auto exists = [&](std::string_view wanted) {
        // The marks are stripped in this order, so "weak|bare|..." loses both, while the reverse
        // order would leave "weak|" behind and the lookup would fail.
        for (std::string_view mark : {"weak|", "bare|"}) {
            if (wanted.starts_with(mark))
                wanted.remove_prefix(mark.size());
        }
        // SI entries name a symbol and not a catalogue row, so they are searched in the SI table
        // and never reach the category lookup.
        if (wanted.starts_with("SI|")) {
            for (const SiSymbol& si : SiSymbols()) {
                if (wanted.substr(3) == si.symbol)
                    return true;
            }
            return false;
        }
        // Splits at the first bar. With no bar, find returns npos and bar + 1 wraps to 0, so the
        // whole text is tried both as category and as unit; nothing throws.
        const std::size_t bar = wanted.find('|');
        const UnitCategory* category = catalog.FindCategory(wanted.substr(0, bar));
        // The null test comes first so that an unknown category yields false instead of a call
        // through a null pointer.
        return category != nullptr && category->FindUnit(wanted.substr(bar + 1)) != nullptr;
    };
    for (const UnitCollision& c : UnitCollisions()) {
        // The list of meanings can hold null slots, but a collision whose first slot is null would
        // have no meaning to offer.
        EXPECT_NE(c.meanings.front(), nullptr) << c.text;
        EXPECT_NE(std::string_view(c.reason), "") << c.text;
        for (const char* wanted : c.meanings) {
            // Skips the null slots, which would otherwise be turned into a string_view from a null
            // pointer.
            if (wanted != nullptr) {
                EXPECT_TRUE(exists(wanted)) << c.text << ": " << wanted;
            }
        }
    }
    for (const UnitAlias& alias : UnitAliases()) {
        // An alias with a category is put together as "Category|unit" and checked like a
        // collision's meaning. One without a category cannot be looked up that way.
        if (*alias.category != '\0') {
            EXPECT_TRUE(exists(std::string(alias.category) + "|" + alias.unit)) << alias.text;
        } else {
            // Asks the finished name table instead: exactly one match means the alias is known and
            // raises no question by itself.
            EXPECT_EQ(names.Find(alias.text).size(), 1U) << alias.text;
        }
    }
}

// A number in one catalogue unit to another of its category is what the form
// can show: its category, pair and input.
TEST_F(UnitExpressionTest, AOneUnitConversionNamesTheFormsPair) {
    // A single number in one catalogue unit with a target in the same category, so the reading can
    // fill in category, from, to and input.
    const ExpressionReading r = reader.Read("98.6 F to C");
    ASSERT_EQ(r.kind, Kind::Answer) << r.message;
    // Stops before category is dereferenced; a null category is a regular result, as the last two
    // checks show.
    ASSERT_NE(r.category, nullptr);
    EXPECT_EQ(r.category->name, "Temperature");
    EXPECT_EQ(r.from->name, "degree Fahrenheit");
    EXPECT_EQ(r.to->name, "degree Celsius");
    // Exact comparison on purpose: the input is the number as typed, not one converted and brought
    // back, which could differ in the last digits.
    EXPECT_EQ(r.input, 98.6);
    // The sign belongs to the number and must survive both in the value and in the text.
    EXPECT_EQ(reader.Read("-40 C to F").input, -40);
    EXPECT_EQ(reader.Read("-40 C to F").inputText, "-40");
    EXPECT_EQ(r.inputText, "98.6");
    // The source is a quotient of two terms, so there is no single pair of units to show, although
    // the target is one unit.
    EXPECT_EQ(reader.Read("100 km / 2 h to mph").category, nullptr);
    // A newton meter equals a joule, yet it is written as a product of two units, so this too has
    // no pair.
    EXPECT_EQ(reader.Read("1 N m to J").category, nullptr);
}

}  // namespace
