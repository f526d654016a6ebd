// SPDX-License-Identifier: GPL-3.0-or-later

// The one number reader behind the store, the .zvc import and the evaluator:
// numbers beyond a double's range.
#include "base/NumberText.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct RangeCase {
    const char* name;
    std::string text;
    double value;
};

std::ostream& operator<<(std::ostream& os, const RangeCase& c) {
    return os << c.name;
}

class OutOfRange : public testing::TestWithParam<RangeCase> {};

// Decided by the size of the number, never by the sign of its exponent: a
// tiny one reads as 0 (or the nearest subnormal), a huge one as infinity.
TEST_P(OutOfRange, TinyIsZeroAndHugeIsInfinite) {
    const RangeCase& c = GetParam();
    std::size_t used = 0;
    const double value = ParseDouble(c.text, &used);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    EXPECT_EQ(used, c.text.size()) << "the whole number is read";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutOfRange,
    testing::Values(
        RangeCase{"TinyWrittenOut", "0." + std::string(497, '0') + "1", 0.0},
        RangeCase{"HugeWithANegativeExponent", "1" + std::string(400, '0') + "e-10", kInf},
        RangeCase{"HugeWrittenOut", "1" + std::string(400, '0'), kInf},
        RangeCase{"TinyWithAPositiveExponent", "0." + std::string(500, '0') + "1e+10", 0.0},
        RangeCase{"HugeExponent", "1e400", kInf}, RangeCase{"NegativeHuge", "-1e400", -kInf},
        RangeCase{"TinyExponent", "1e-400", 0.0}, RangeCase{"NegativeTiny", "-1e-400", -0.0},
        RangeCase{"ExponentBeyondAnyInteger", "1e99999999999999999999", kInf},
        RangeCase{"NegativeExponentBeyondAnyInteger", "1e-99999999999999999999", 0.0},
        RangeCase{"HexHuge", "0x1p2000", kInf}, RangeCase{"HexTiny", "0x1p-2000", 0.0},
        RangeCase{"HexHugeByItsDigits", "0x1" + std::string(300, '0') + "p-10", kInf},
        RangeCase{"NearestSubnormal", "3e-324", std::numeric_limits<double>::denorm_min()},
        RangeCase{"JustAboveTheLargest", "1.7976931348623159e308", kInf},
        RangeCase{"ZeroWithAHugeExponent", "0e999999", 0.0}),
    [](const testing::TestParamInfo<RangeCase>& row) { return row.param.name; });

// The decimal comma's one rule, shared by the evaluator, the phrase readers
// and whoever reads what a user typed: same length, places kept.
struct MarkCase {
    const char* name;
    const char* text;
    DecimalMark mark;
    CommaScope scope;
    const char* pointForm;
};

std::ostream& operator<<(std::ostream& os, const MarkCase& c) {
    return os << c.name;
}

class PointFormTable : public testing::TestWithParam<MarkCase> {};

TEST_P(PointFormTable, GivesTheTextTheNumberReadersTake) {
    const MarkCase& c = GetParam();
    const std::string point = PointForm(c.text, c.mark, c.scope);
    EXPECT_EQ(point, c.pointForm);
    EXPECT_EQ(point.size(), std::string_view(c.text).size());
}

constexpr auto kComma = DecimalMark::Comma;
constexpr auto kPoint = DecimalMark::Point;
constexpr auto kExpr = CommaScope::Expression;
constexpr auto kPhrase = CommaScope::Phrase;

INSTANTIATE_TEST_SUITE_P(
    Table, PointFormTable,
    testing::Values(
        MarkCase{"PointModeLeavesEverything", "max(1,5; 2.5)", kPoint, kExpr, "max(1,5; 2.5)"},
        MarkCase{"CommaIsTheDecimalMark", "1,5", kComma, kExpr, "1.5"},
        MarkCase{"SemicolonSeparatesArguments", "max(1,5; 2)", kComma, kExpr, "max(1.5, 2)"},
        MarkCase{"PastedPointStillReads", "1.5", kComma, kExpr, "1.5"},
        MarkCase{"EveryCommaOfAnExpression", ",5 + 1, 5", kComma, kExpr, ".5 + 1. 5"},
        MarkCase{"TwoCommasStayTwoMarks", "1,5,5", kComma, kExpr, "1.5.5"},
        MarkCase{"GroupedDigitsGiveTwoMarks", "1.234,5", kComma, kExpr, "1.234.5"},
        MarkCase{"PhraseNumber", "1,5 km to m", kComma, kPhrase, "1.5 km to m"},
        MarkCase{"PhraseKeepsANamesComma", "2 S400, 400 Mbit/s", kComma, kPhrase,
                 "2 S400, 400 Mbit/s"},
        MarkCase{"PhraseCommaAtTheEdge", ",5 ft,", kComma, kPhrase, ",5 ft,"}),
    [](const testing::TestParamInfo<MarkCase>& row) { return row.param.name; });

TEST(MarkedForm, UndoesThePointFormOfAnExpression) {
    for (const char* typed : {"1,5", "max(1,5; 2)", "2+3/4", "1,2e-5"}) {
        EXPECT_EQ(MarkedForm(PointForm(typed, kComma), kComma), typed);
        EXPECT_EQ(MarkedForm(typed, kPoint), typed);
    }
}

}  // namespace
