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

struct DoorCase {
    const char* name;
    std::string_view text;
    double value;
    Fault fault;
    const char* message;
};

void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << c.name;
}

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
                             return std::string(row.param.name);
                         });

TEST(EvaluateDoor, TheTooLongFaultNamesTheBound) {
    const evaluator::Result result = Evaluate(std::string(2000, '1'), FaultRecord::Skip);
    EXPECT_EQ(result.fault, Fault::TooLong);
    EXPECT_NE(result.message.find("1024"), std::string::npos) << result.message;
    EXPECT_EQ(result.message.find("%d"), std::string::npos) << result.message;
}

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

}  // namespace
