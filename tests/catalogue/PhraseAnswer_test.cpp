// Which reader answers a phrase: the phrase reader's text where both agree,
// the unit-expression reader where the phrase reader refuses or reads the
// phrase otherwise, and never a silent choice where a word is ambiguous.
#include <string>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "catalogue/PhraseAnswer.h"
#include "catalogue/UnitCatalog.h"

namespace {

using Kind = PhraseAnswer::Kind;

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

class PhraseAnswers : public testing::TestWithParam<AnswerCase> {
  protected:
    MemorySettingsStore store;
    UnitCatalog catalog{store};
};

TEST_P(PhraseAnswers, ComeFromTheRightReader) {
    const AnswerCase& c = GetParam();
    const UnitCategory* only = *c.category ? catalog.FindCategory(c.category) : nullptr;
    const PhraseAnswer a = ReadPhrase(catalog, c.phrase, only, 0, 8);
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

INSTANTIATE_TEST_SUITE_P(Phrases, PhraseAnswers, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AnswerCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
