// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/ExpressionScanner.h"

#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

using evaluator::Code;
using evaluator::Fault;

TEST(Prepare, DropsBlanksAndLowersCase) {
    char prepared[KX_MATH_EXPRESSION_LENGTH];
    EXPECT_EQ(evaluator::PrepareExpression(" Sin( X )\t+ M_PI ", prepared), 12);
    EXPECT_STREQ(prepared, "sin(x)\t+m_pi");
    const std::string huge(5000, 'A');
    EXPECT_EQ(evaluator::PrepareExpression(huge.c_str(), prepared), KX_MATH_EXPRESSION_LENGTH - 1);
    EXPECT_EQ(std::string(prepared), std::string(KX_MATH_EXPRESSION_LENGTH - 1, 'a'));
}

struct CheckCase {
    const char* text;
    int code;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" gives " << c.code;
}

class WholeExpressionCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(WholeExpressionCheck, ReturnsItsCode) {
    EXPECT_EQ(Code(evaluator::CheckExpression(GetParam().text, 0)), GetParam().code)
        << GetParam().text;
}

// The evaluation's one-pass form must reach the same verdict and copy.
TEST_P(WholeExpressionCheck, OnePassAgrees) {
    char prepared[KX_MATH_EXPRESSION_LENGTH];
    const evaluator::PreparedText text = evaluator::PrepareChecked(GetParam().text, prepared);
    EXPECT_EQ(text.clean, GetParam().code == 0);
    char expected[KX_MATH_EXPRESSION_LENGTH];
    const int length = evaluator::PrepareExpression(GetParam().text, expected);
    EXPECT_EQ(text.length, length);
    EXPECT_EQ(std::string(prepared, static_cast<std::size_t>(text.length)), expected);
    EXPECT_EQ(text.hasBrackets, std::string(expected).find('(') != std::string::npos);
}

TEST(PrepareChecked, TextsTooLongHaveNoCopy) {
    char prepared[KX_MATH_EXPRESSION_LENGTH];
    const std::string longest(KX_MATH_EXPRESSION_LENGTH - 1, '1');
    EXPECT_EQ(evaluator::PrepareChecked(longest.c_str(), prepared).length,
              KX_MATH_EXPRESSION_LENGTH - 1);
    const evaluator::PreparedText tooLong =
        evaluator::PrepareChecked((longest + " ").c_str(), prepared);
    EXPECT_EQ(tooLong.length, -1);
    EXPECT_FALSE(tooLong.clean);
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeExpressionCheck,
                         testing::Values(CheckCase{"", 0}, CheckCase{"Sin( X_1 ),.5+-/*^", 0},
                                         CheckCase{"2+3?4", 2}, CheckCase{"a\tb", 2},
                                         CheckCase{"(2+3))", 21}, CheckCase{"((2)", 22},
                                         CheckCase{")?", 21}, CheckCase{"\xff", 2},
                                         CheckCase{"())(", 21}, CheckCase{"( A )", 0},
                                         CheckCase{"   ", 0}));

TEST(BracketBalance, ReportsDepth) {
    EXPECT_EQ(evaluator::BracketBalance("", 0), 0);
    EXPECT_EQ(evaluator::BracketBalance("(()())", 0), 0);
    EXPECT_EQ(evaluator::BracketBalance("())(", 0), -1);
    EXPECT_EQ(evaluator::BracketBalance("((((", 0), 4);
}

TEST(BracketLocator, FindsTheFirstGroup) {
    int first = -1, close = -1;
    Fault code = Fault::None;
    EXPECT_EQ(evaluator::LocateFirstGroup("2+(3*(4))-(5)", 13, first, close, code, 0), 0);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(close, 8);
    EXPECT_EQ(evaluator::LocateFirstGroup("(1)", 3, first, close, code, 0), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(close, 2);
    EXPECT_EQ(evaluator::LocateFirstGroup("12", 2, first, close, code, 0), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(close, 0);
    EXPECT_EQ(Code(code), 0);
}

TEST(BracketLocator, FaultsOnLoneBrackets) {
    int first = 0, close = 0;
    Fault code = Fault::None;
    EXPECT_EQ(evaluator::LocateFirstGroup("1)(", 3, first, close, code, 0), -1);
    EXPECT_EQ(Code(code), 20);
    code = Fault::None;
    EXPECT_EQ(evaluator::LocateFirstGroup("((1)", 4, first, close, code, 0), 1);
    EXPECT_EQ(Code(code), 19);
    code = Fault::None;
    // Only the given length is read: the ')' beyond it does not count.
    EXPECT_EQ(evaluator::LocateFirstGroup("(1)", 2, first, close, code, 0), 1);
    EXPECT_EQ(Code(code), 19);
    const std::string huge(KX_MATH_EXPRESSION_LENGTH, '(');
    code = Fault::None;
    EXPECT_EQ(
        evaluator::LocateFirstGroup(huge.c_str(), KX_MATH_EXPRESSION_LENGTH, first, close, code, 0),
        3);
    EXPECT_EQ(Code(code), 3);
}

struct NumberCase {
    const char* text;
    double value;
    int code;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" gives " << c.value << " with " << c.code;
}

class NumberScanner : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberScanner, ReadsOneOperand) {
    const NumberCase& c = GetParam();
    Fault code = Fault::None;
    const double value =
        evaluator::ReadNumber(c.text, static_cast<int>(std::string(c.text).size()), code, 0);
    EXPECT_EQ(Code(code), c.code) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Operands, NumberScanner,
    testing::Values(NumberCase{"1e-5", 0.00001, 0}, NumberCase{"1e--5", 0, 29},
                    NumberCase{"1-5", 0, 28}, NumberCase{"a", 2, 2}, NumberCase{"7", 7, 0},
                    NumberCase{"", 0, 7}, NumberCase{"e", kE, 0}, NumberCase{"1.2.3", 1.2, 27},
                    NumberCase{"1e2e3", 100, 26}, NumberCase{"abc", 0, 2}, NumberCase{"e2", 0, 0},
                    NumberCase{"2,5", 2, 2}, NumberCase{"1e-0.6", 1, 0},
                    NumberCase{"0010.0100", 10.01, 0}, NumberCase{"PI", kPi, 0},
                    NumberCase{"Pi", kPi, 0}, NumberCase{"M_PI_4", kPi / 4, 0},
                    NumberCase{"m_pi5", 0, 2}, NumberCase{"--2.5", 2.5, 0},
                    NumberCase{"-+-m_e", kE, 0}, NumberCase{"-", 2, 2},
                    NumberCase{"1e400", kInf, 0}, NumberCase{"1e-400", 0, 0},
                    // Out of range by size, not by the sign of the exponent.
                    NumberCase{"100000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "00000000000000000000000000000000000000000000000000000e-10",
                               kInf, 0},
                    NumberCase{"0.00000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000"
                               "00000000000000000000000000000000000000000000000000000001",
                               0, 0}));

TEST(NumberScanner, ReadsNoFurtherThanItsLength) {
    // "12" of "12345": a scanner that read to the NUL would give 12345.
    Fault code = Fault::None;
    EXPECT_EQ(evaluator::ReadNumber("12345", 2, code, 0), 12);
    EXPECT_EQ(Code(code), 0);
}

}  // namespace
