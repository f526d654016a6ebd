// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/EvaluatorFaults.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using evaluator::Code;
using evaluator::Fault;
using evaluator::ReportFault;

TEST(FaultTable, EveryCodeHasItsText) {
    char message[KX_MATH_EXPRESSION_LENGTH];
    EXPECT_EQ(math_expression_error_text(message, 0), 0);
    EXPECT_STREQ(message, "no error");
    EXPECT_EQ(math_expression_error_text(message, 3), 0);
    EXPECT_STREQ(message, "too long expression, can not be more than 1024 symbols");
    EXPECT_EQ(math_expression_error_text(message, 18), 0);
    EXPECT_STREQ(message, "divide by 0");
    EXPECT_EQ(math_expression_error_text(message, 51), 0);
    EXPECT_STREQ(message, "b = 0 value in function atan2(a,b) = arctg(a/b)");
    std::vector<std::string> seen;
    for (int code = 0; code <= 51; ++code) {
        EXPECT_EQ(math_expression_error_text(message, code), 0);
        EXPECT_NE(message[0], '\0') << code;
        seen.emplace_back(message);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "two codes share a text";
    EXPECT_EQ(math_expression_error_text(message, 52), 1);
    EXPECT_STREQ(message, "Unknown error code = 52. Please report for program author!");
    EXPECT_EQ(math_expression_error_text(message, -2147483647 - 1), 1);
    EXPECT_STREQ(message, "Unknown error code = -2147483648. Please report for program author!");
}

TEST(ReportError, RaisesAZeroCodeToOne) {
    Fault code = Fault::None;
    EXPECT_EQ(Code(ReportFault("step", "text", "message", 0, code, 0)), 1);
    EXPECT_EQ(Code(code), 1);
    code = Fault{18};
    EXPECT_EQ(Code(ReportFault("step", "text", "message", 0, code, 0)), 18);
}

}  // namespace
