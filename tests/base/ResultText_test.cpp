// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/ResultText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double value;
    int format;
    int precision;
    const char* expected;
};

class FormatResultTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultTable, WritesTheOutputBoxText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatResult(c.value, c.format, c.precision), c.expected)
        << c.value << " format " << c.format << " precision " << c.precision;
}

// Into a caller's buffer: the same text in a buffer of exactly its size,
// and nothing written past a buffer one character short.
TEST_P(FormatResultTable, WritesTheSameTextIntoABufferOfItsSize) {
    const FormatCase& c = GetParam();
    const std::string expected = c.expected;
    std::vector<char> buffer(expected.size() + 1, '#');
    char* first = buffer.data();
    char* end = FormatResultTo(first, first + expected.size(), c.value, c.format, c.precision);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(std::string(first, end), expected);
    EXPECT_EQ(buffer.back(), '#');
    if (!expected.empty()) {
        std::fill(buffer.begin(), buffer.end(), '#');
        char* last = first + expected.size() - 1;
        EXPECT_EQ(FormatResultTo(first, last, c.value, c.format, c.precision), nullptr);
        EXPECT_EQ(*last, '#');
    }
}

constexpr double kSample = 123.4567897689834;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Samples, FormatResultTable,
    testing::Values(
        // The result-format page's sample at each precision.
        FormatCase{kSample, 1, 0, "1e+002"}, FormatCase{kSample, 2, 0, "123"},
        FormatCase{kSample, 1, 2, "1.23e+002"}, FormatCase{kSample, 2, 2, "123.46"},
        FormatCase{kSample, 1, 5, "1.23457e+002"}, FormatCase{kSample, 2, 5, "123.45679"},
        FormatCase{kSample, 1, 8, "1.23456790e+002"}, FormatCase{kSample, 2, 8, "123.45678977"},
        FormatCase{kSample, 0, 5, "123.45679"},
        // AutoFormat switches to exponents below 1e-4 and from 1e8 on.
        FormatCase{123456789.0, 0, 5, "1.2345679e+008"}, FormatCase{0.00001, 0, 5, "1e-005"},
        FormatCase{0.0001, 0, 5, "0.0001"}, FormatCase{1e20, 0, 5, "1e+020"},
        FormatCase{1.2e-5, 0, 5, "1.2e-005"}, FormatCase{3.2808398950131235, 0, 5, "3.2808399"},
        FormatCase{-1.7769999e-09, 0, 5, "-1.7769999e-009"}, FormatCase{0.0, 0, 5, "0"},
        FormatCase{1e300, 1, 3, "1.000e+300"}, FormatCase{-0.0, 2, 2, "-0.00"},
        // Unknown formats give nothing; infinities and NaN as the C library.
        FormatCase{1.0, 3, 5, ""}, FormatCase{1.0, -1, 5, ""}, FormatCase{kInf, 0, 5, "inf"},
        FormatCase{-kInf, 2, 5, "-inf"}, FormatCase{kNaN, 1, 5, "nan"},
        // A stored precision far outside 0..8 is bounded, never a hang.
        FormatCase{1.5, 2, 2147483647, "1.50000000000000000000"},
        // A negative one counts as none given: 6 decimals, as the C formats.
        FormatCase{1.5, 1, -4, "1.500000e+000"},
        FormatCase{123.4567897689834, 1, -1, "1.234568e+002"}));

TEST(FormatResult, FixedFormatOfTheLargestDoubleFits) {
    std::string text = FormatResult(std::numeric_limits<double>::max(), 2, 20);
    EXPECT_EQ(text.size(), 309u + 1 + 20);
    EXPECT_EQ(text.substr(0, 5), "17976");
}

// With the decimal comma the point of every format is a comma, and nothing
// else changes: no digit is grouped, the exponent is as it was.
TEST(FormatResult, DecimalCommaReplacesThePointOnly) {
    struct {
        double value;
        int format;
        int precision;
        const char* expected;
    } const cases[] = {
        {kSample, 0, 5, "123,45679"},
        {kSample, 1, 2, "1,23e+002"},
        {1234567.25, 2, 2, "1234567,25"},
        {123456789.0, 0, 5, "1,2345679e+008"},
        {1500.0, 0, 5, "1500"},
        {-0.25, 2, 3, "-0,250"},
        {kInf, 0, 5, "inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatResult(c.value, c.format, c.precision, DecimalMark::Comma), c.expected)
            << c.value;
        char buffer[kFormattedDoubleCapacity];
        char* end = FormatResultTo(buffer, buffer + sizeof buffer, c.value, c.format, c.precision,
                                   DecimalMark::Comma);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(std::string(buffer, end), c.expected);
    }
}

}  // namespace
