// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/Evaluate.h"

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using evaluator::Evaluate;
using evaluator::Fault;
using evaluator::FaultRecord;

// Runs Evaluate and ExplainFault over tables of expressions and checks the value, the fault and
// the message together. Each table row goes through one parameterized test, which calls Evaluate
// with FaultRecord::Skip so that expected faults write no record. The door rows use the default
// decimal mark, while the mark rows pass one explicitly and so pin how the same text reads under
// comma and point. The plain tests cover what a row can't express: the length bound in a message,
// the record on standard error, and the character position of a second mark.
struct DoorCase {
    const char* name;
    std::string_view text;
    double value;
    Fault fault;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DoorCase; without it a failing row would be printed as raw bytes.
void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << c.name;
}

// A null message asks only for some non-empty text, so the wording can change without touching the
// row. The row with the NUL gives its length, 4, because a view built from the bare literal would
// end at the NUL and never carry the "+5" that must be ignored.
const DoorCase kDoorCases[] = {
    {"AGoodExpressionGivesItsValue", "2*(3+4)", 14, Fault::None, ""},
    {"ANulEndsTheExpression", std::string_view("2\0+5", 4), 2, Fault::None, ""},
    // The raw entry gives the fault's number as its value; the door does not.
    {"ADivisionByZeroIsAFaultWithoutAValue", "1/0", 0, Fault::DivideByZero, "divide by 0"},
    {"AnEmptyTextIsAFault", "", 0, Fault::EmptyExpression, nullptr},
    {"AnUnknownNameIsAFault", "frob(2)", 0, Fault::UnknownOneArgumentFunction, nullptr},
};

class EvaluateDoor : public testing::TestWithParam<DoorCase> {};

TEST_P(EvaluateDoor, GivesAValueOrAFaultWithItsMessage) {
    const DoorCase& c = GetParam();
    const evaluator::Result result = Evaluate(c.text, FaultRecord::Skip);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.Ok(), c.fault == Fault::None);
    // Faulty rows are compared too: their value has to be 0, so 1/0 may not leak a number.
    EXPECT_DOUBLE_EQ(result.value, c.value);
    if (c.fault == Fault::None)
        EXPECT_TRUE(result.message.empty());
    else if (c.message)
        EXPECT_EQ(result.message, c.message);
    else
        EXPECT_FALSE(result.message.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluateDoor, testing::ValuesIn(kDoorCases),
                         [](const testing::TestParamInfo<DoorCase>& row) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique in the table and hold only letters, digits and underscores.
                             return std::string(row.param.name);
                         });

// 2000 digits exceed the bound of 1024. Looking for "%d" as well proves that the number was filled
// into the text.
TEST(EvaluateDoor, TheTooLongFaultNamesTheBound) {
    const evaluator::Result result = Evaluate(std::string(2000, '1'), FaultRecord::Skip);
    EXPECT_EQ(result.fault, Fault::TooLong);
    EXPECT_NE(result.message.find("1024"), std::string::npos) << result.message;
    EXPECT_EQ(result.message.find("%d"), std::string::npos) << result.message;
}

// GetCapturedStderr also ends the capture, so each call to Evaluate needs a CaptureStderr of its
// own.
TEST(EvaluateDoor, OnlyAWrittenFaultLeavesARecordOnStandardError) {
    testing::internal::CaptureStderr();
    Evaluate("1/0", FaultRecord::Skip);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    Evaluate("1/0", FaultRecord::Write);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR in math expression"),
              std::string::npos);
    testing::internal::CaptureStderr();
    Evaluate("1+1", FaultRecord::Write);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The decimal comma, as a user who asked for it types, and the point as
// everybody else does: the same texts read in both modes where they can, a
// comma is never a list of digits nor a thousands separator.
struct MarkCase {
    const char* name;
    std::string_view text;
    DecimalMark mark;
    double value;
    Fault fault;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr DecimalMark kComma = DecimalMark::Comma;
constexpr DecimalMark kPoint = DecimalMark::Point;

// Under the comma, "2,5*2+1,5e1" is 5 + 15 = 20, and "1.000" is 1, not a thousand. In "max(1,5,
// 2)" the second comma counts as another mark of the number 1,5, hence TooManyPoints rather than a
// second argument.
const MarkCase kMarkCases[] = {
    {"CommaReadsACommaNumber", "1,5", kComma, 1.5, Fault::None},
    {"PointRefusesACommaNumber", "1,5", kPoint, 0, Fault::WrongSymbol},
    {"CommaStillReadsAPastedPoint", "1.5", kComma, 1.5, Fault::None},
    {"PointReadsAPoint", "1.5", kPoint, 1.5, Fault::None},
    {"CommaSeparatesArgumentsWithASemicolon", "max(1,5; 2)", kComma, 2, Fault::None},
    {"CommaTakesThePointInsideArguments", "min(1.5; 2)", kComma, 1.5, Fault::None},
    {"PointSeparatesArgumentsWithAComma", "max(1.5, 2)", kPoint, 2, Fault::None},
    {"PointRefusesASemicolon", "max(1.5; 2)", kPoint, 0, Fault::WrongSymbol},
    {"CommaNumberInAnExpression", "2,5*2+1,5e1", kComma, 20, Fault::None},
    {"CommaThreeArguments", "impuls(1,5; 1; 2)", kComma, 1, Fault::None},
    {"CommaRefusesTwoCommas", "1,5,5", kComma, 0, Fault::TooManyPoints},
    {"CommaRefusesPointAndCommaAsGrouping", "1.234,5", kComma, 0, Fault::TooManyPoints},
    {"CommaRefusesTheCommaAsArgumentSeparator", "max(1,5, 2)", kComma, 0, Fault::TooManyPoints},
    {"PointRefusesGroupedThousands", "1,234.5", kPoint, 0, Fault::WrongSymbol},
    {"CommaReadsPointThousandsAsAFraction", "1.000", kComma, 1, Fault::None},
    // Found by the fuzzer: the two-mark check looked past the NUL that ends
    // the expression.
    {"CommaStopsAtTheNulAsThePointDoes", std::string_view("2\0.1.5", 6), kComma, 2, Fault::None},
};

class EvaluateMark : public testing::TestWithParam<MarkCase> {};

TEST_P(EvaluateMark, ReadsTheNumberOrRefusesIt) {
    const MarkCase& c = GetParam();
    const evaluator::Result result = Evaluate(c.text, FaultRecord::Skip, c.mark);
    EXPECT_EQ(result.fault, c.fault) << result.message;
    EXPECT_DOUBLE_EQ(result.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluateMark, testing::ValuesIn(kMarkCases),
                         [](const testing::TestParamInfo<MarkCase>& row) {
                             return std::string(row.param.name);
                         });

// Two commas say so in the words of the comma, at the second one.
TEST(EvaluateMark, TheSecondMarkIsExplainedAtItsPlace) {
    // Positions count from 1: the second comma of "1,5,5" is character 4, and the comma of "2 +
    // 1.234,5" is character 10, counted from the start of the expression and not of the number.
    EXPECT_EQ(evaluator::ExplainFault(Fault::TooManyPoints, "1,5,5", kComma),
              "A number has a second decimal mark (digits are not grouped; ';' separates a "
              "function's arguments) (character 4)");
    EXPECT_TRUE(evaluator::ExplainFault(Fault::TooManyPoints, "2 + 1.234,5", kComma)
                    .ends_with("arguments) (character 10)"));
    // Without a mark argument the wording is that of the point, with no hint about semicolons.
    EXPECT_EQ(evaluator::ExplainFault(Fault::TooManyPoints, "1.5.5"),
              "A number has a second decimal point (character 4)");
}

}  // namespace
