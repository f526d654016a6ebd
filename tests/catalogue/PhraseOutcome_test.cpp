// SPDX-License-Identifier: GPL-3.0-or-later

// Which reader answers a phrase: the phrase reader's text where both agree,
// the unit-expression reader where the phrase reader refuses or reads the
// phrase otherwise, and never a silent choice where a word is ambiguous.
#include <string>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/PhraseOutcome.h"
#include "catalogue/UnitCatalog.h"

namespace {

using Kind = PhraseOutcome::Kind;

struct AnswerCase {
    const char* name;
    const char* phrase;
    const char* category;  // the phrase reader's only category, or ""
    Kind kind;
    const char* text;  // the answer, or a part of the message
    bool fromExpression;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) {
    return out << c.phrase;
}

class PhraseOutcomes : public testing::TestWithParam<AnswerCase> {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
};

TEST_P(PhraseOutcomes, ComeFromTheRightReader) {
    const AnswerCase& c = GetParam();
    const UnitCategory* only = *c.category ? catalog.FindCategory(c.category) : nullptr;
    const PhraseOutcome a = ReadPhrase(catalog, c.phrase, only, 0, 8);
    ASSERT_EQ(a.kind, c.kind) << a.message;
    if (c.kind == Kind::Answer) {
        EXPECT_EQ(a.text, c.text);
        EXPECT_FALSE(a.reading.empty());
    } else {
        EXPECT_NE(a.message.find(c.text), std::string::npos) << a.message;
    }
    EXPECT_EQ(a.fromExpression, c.fromExpression);
}

// 5 ft 11 in is 180.34 cm; 98.6 °F is 37 °C; 1.8 m is 70.866142 in.
const AnswerCase kCases[] = {
    {"BothAgreeSoThePhraseReaderWrites", "5 ft 11 in to cm", "", Kind::Answer, "180.34", false},
    {"MixedAnswerAsBefore", "180 cm to ft in", "", Kind::Answer, "5 ft 10.866142 in", false},
    {"BareFahrenheitIsNoFarad", "98.6 F to C", "", Kind::Answer, "37", true},
    {"MinusFortyCelsius", "-40 C to F", "", Kind::Answer, "-40", true},
    {"ProductTheOldReaderRefuses", "2 A * 3 Ω", "", Kind::Answer, "6 V", true},
    {"FractionStep", "1.8 m to ft in 1/16", "", Kind::Answer, "≈ 5 ft 10 7/8 in", true},
    {"TonIsAskedNotGuessed", "1 ton to kg", "", Kind::Ambiguous, "'ton' is", true},
    {"BothAskKeepsTheOldQuestion", "1 L to pt", "", Kind::Ambiguous, "liter [L] (Volume)", false},
    {"TheCategorySettlesThePhrase", "1 L to pt", "Volume", Kind::Answer, "2.1133764", false},
    {"UnknownAsBefore", "5 fet to m", "", Kind::Unknown, "did you mean foot", false},
};

INSTANTIATE_TEST_SUITE_P(Phrases, PhraseOutcomes, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AnswerCase>& row) {
                             return std::string(row.param.name);
                         });

struct PairCase {
    const char* name;
    const char* value;
    const char* from;
    const char* to;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const PairCase& c) {
    return out << c.value << " " << c.from << " " << c.to;
}

class ConversionPhrases : public testing::TestWithParam<PairCase> {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
};

// VALUE FROM TO as a phrase: VALUE keeps its sign and fraction, FROM and TO
// may be any unit expression. 10.5 in is 266.7 mm; 5 mi is 8.04672 km.
TEST_P(ConversionPhrases, ReadAsAPhrase) {
    const PairCase& c = GetParam();
    const PhraseOutcome a =
        ReadPhrase(catalog, ConversionPhrase(c.value, c.from, c.to), nullptr, 0, 8);
    ASSERT_EQ(a.kind, Kind::Answer) << a.message;
    EXPECT_EQ(a.text, c.text);
}

const PairCase kPairs[] = {
    {"BareTemperatures", "98.6", "F", "C", "37"},
    {"NegativeValue", "-40", "C", "F", "-40"},
    {"MixedFractionValue", "10 1/2", "in", "mm", "266.7"},
    {"ExpressionValue", "2+3", "m", "cm", "500"},
    {"PluralUnit", "5", "miles", "km", "8.04672"},
    {"CompoundUnits", "1", "kWh", "J", "3600000"},
    {"ListTarget", "180", "cm", "ft in", "5 ft 10.866142 in"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, ConversionPhrases, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<PairCase>& row) {
                             return std::string(row.param.name);
                         });

// Both readers with the decimal comma: the phrase's numbers read with it,
// the answers written with it, a number with two marks refused rather than
// read as a product or as grouped digits.
class CommaOutcomes : public PhraseOutcomes {};

TEST_P(CommaOutcomes, ReadAndAnswerWithTheComma) {
    const AnswerCase& c = GetParam();
    const UnitCategory* only = *c.category ? catalog.FindCategory(c.category) : nullptr;
    const PhraseOutcome a = ReadPhrase(catalog, c.phrase, only, 0, 8, DecimalMark::Comma);
    ASSERT_EQ(a.kind, c.kind) << a.message;
    if (c.kind == Kind::Answer)
        EXPECT_EQ(a.text, c.text);
    else
        EXPECT_NE(a.message.find(c.text), std::string::npos) << a.message;
    EXPECT_EQ(a.fromExpression, c.fromExpression);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommaOutcomes,
    testing::Values(
        AnswerCase{"comma_phrase", "1,5 km to m", "", Kind::Answer, "1500", false},
        AnswerCase{"comma_answer", "1 m to ft", "", Kind::Answer, "3,2808399", false},
        AnswerCase{"mixed_answer", "180 cm to ft in", "", Kind::Answer, "5 ft 10,866142 in", false},
        AnswerCase{"sum_of_terms", "5 ft 11,5 in to cm", "", Kind::Answer, "181,61", false},
        AnswerCase{"expression_reader", "2,5 A * 2 Ω", "", Kind::Answer, "5 V", true},
        AnswerCase{"pasted_point", "1.5 km to m", "", Kind::Answer, "1500", false},
        AnswerCase{"only_category", "0,5 mi to km", "Distance", Kind::Answer, "0,804672", false},
        AnswerCase{"two_commas", "1,5,5 km to m", "", Kind::Refused, "second decimal mark", false},
        AnswerCase{"grouped_digits", "1.234,5 km to m", "", Kind::Refused, "second decimal mark",
                   false}),
    [](const testing::TestParamInfo<AnswerCase>& row) { return std::string(row.param.name); });

}  // namespace
