// SPDX-License-Identifier: GPL-3.0-or-later

#include "evaluator/EvaluatorShortForms.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <map>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Counts every operator new of the process, so that a test can tell whether
// an evaluation allocated. The evaluator is meant to run in fixed buffers.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// GCC takes the free() below for a mismatch with the new expressions it
// inlines this into; it is the matching release of the malloc() above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// The variables every row is evaluated with (those of the help's example).
constexpr double kX = 0.1, kY = 0.2, kZ = 0.3, kT = -0.4;

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct EvalCase {
    std::string label;
    std::string expression;
    double value;
    int code;
    double tolerance = 0;  // 0: the same double to 4 ulps
};

// A good value.
EvalCase Gives(std::string label, std::string expression, double value, double tolerance = 0) {
    return {std::move(label), std::move(expression), value, 0, tolerance};
}

// A fault: the value returned is the fault's number.
EvalCase Fails(std::string label, std::string expression, int code) {
    return {std::move(label), std::move(expression), static_cast<double>(code), code};
}

std::ostream& operator<<(std::ostream& os, const EvalCase& c) {
    return os << c.label << ": \"" << c.expression.substr(0, 60)
              << (c.expression.size() > 60 ? "...\"" : "\"");
}

class EvalTable : public testing::TestWithParam<EvalCase> {};

TEST_P(EvalTable, GivesValueAndCode) {
    const EvalCase& c = GetParam();
    int code = -1;
    const double value = eval_math_expression_xyzt(c.expression.c_str(), kX, kY, kZ, kT, code, 0);
    EXPECT_EQ(code, c.code);
    if (std::isnan(c.value)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    } else if (c.tolerance > 0) {
        EXPECT_NEAR(value, c.value, c.tolerance);
    } else {
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

std::vector<EvalCase> Cases() {
    // 1023 characters: 1+1+...+1 with 512 ones.
    const std::string longest = "1" + Repeat("+1", 511);
    return {
        // The help's worked examples, to the digits printed there.
        Gives("first help example",
              "sin(-50.01+x^(sin(y/21.11)-(cos(t)^z)^3.11))-exp(1e-0.6)+x-y*z/t-0010.0100",
              -11.6857, 5e-5),
        Gives("second help example", "sin(-50.01+10^(sin(-0.1/21.11)-(cos(12)^0.1)^3.11))",
              0.358661, 5e-7),

        // Binding and grouping.
        Gives("* before +", "2+3*4", 14),
        Gives("^ groups from the right", "2^3^4", std::pow(2.0, 81.0)),
        Gives("^ before *", "2^3*4", 32),
        Gives("powers on both sides of *", "2^3*4^2", 128),
        Gives("- groups from the left", "2-3-4", -5),
        Gives("/ groups from the left", "8/2/2", 2),
        Gives("a leading minus takes the whole first term", "-2^2", -4),
        Gives("a leading minus before a product", "-2*3+1", -5),
        Gives("a bracketed negative base", "(-2)^2", 4),
        Gives("fraction after a whole", "2+3/4", 2.75),
        Gives("plain fraction", "7/8", 0.875),
        Gives("power of a product in brackets", "1-2*3^2", -17),
        Gives("sign at the start of a group", "2*(-3)", -6),
        Gives("negative exponent in brackets", "2^(-1)", 0.5),
        Gives("mixed chain", "2+3*4-5/6+7^2", 2 + 12 - 5.0 / 6 + 49),
        Gives("unary plus", "+5", 5),
        Fails("sign after an operator leaves an empty operand", "2*-3", 7),
        Fails("negative exponent without brackets", "2^-1", 7),

        // Numbers.
        Gives("exponent with sign", "1.2e-5", 0.000012),
        Gives("e minus one is the constant", "e-1", kE - 1),
        Gives("exponent without sign", "2e3", 2000),
        Gives("upper-case exponent", "1E+2", 100),
        Gives("the scanner stops at the point after the exponent", "exp(1e-0.6)", kE),
        Gives("leading and trailing zeros", "0010.0100", 10.01),
        Gives("leading zero", "03.123", 3.123),
        Gives("point without leading digit", ".5", 0.5),
        Gives("blanks anywhere are removed", " 1 2 . 5 + 1 ", 13.5),
        Gives("digits and e without a mantissa read as 0", "e2+1", 1),
        Fails("two points", "1.2.3", 27),
        Fails("two e", "1e2e3", 26),
        Fails("decimal comma", "2,5", 2),
        Fails("exponent with a doubled sign", "1e--5", 7),
        Fails("unknown letter", "a", 2),

        // Variables and named constants.
        Gives("variables", "x+y*z/t", kX + kY * kZ / kT),
        Gives("upper-case variable", "X", kX),
        Gives("pi", "pi", kPi),
        Gives("pi()", "pi()", kPi),
        Gives("PI", "PI", kPi),
        Gives("M_PI", "M_PI", kPi),
        Gives("e", "e", kE),
        Gives("e()", "e()", kE),
        Gives("m_e", "m_e", kE),
        Gives("M_2PI", "M_2PI", 2 * kPi),
        Gives("M_PI2", "M_PI2", kPi / 2),
        Gives("M_PI_2", "M_PI_2", kPi / 2),
        Gives("M_PI3", "M_PI3", kPi / 3),
        Gives("M_PI_3", "M_PI_3", kPi / 3),
        Gives("M_PI4", "M_PI4", kPi / 4),
        Gives("M_PI_4", "M_PI_4", kPi / 4),
        Gives("M_A_PI", "M_A_PI", 1 / kPi),
        Gives("negated constant", "-pi", -kPi),
        Fails("m_pi5 is no constant", "m_pi5", 2),

        // Functions.
        Gives("the comma of an inner group is not counted", "max(min(1,2),3)", 3),
        Gives("impuls inside the interval, ends in either order", "impuls(5,10,1)", 1),
        Gives("impuls on a single point", "impuls(1,1,1)", 1),
        Gives("impuls outside", "impuls(0,1,2)", 0),
        Gives("atan2p in the third quadrant", "atan2p(-1,-1)", 3.9269908169872414),
        Gives("atan2", "atan2(1,-1)", 3 * kPi / 4),
        Gives("round half up", "round(10.5)", 11),
        Gives("round half away from zero", "round(-10.5)", -11),
        Gives("round toward zero", "round(-10.1)", -10),
        Gives("frac keeps the sign", "frac(-2.75)", -0.75),
        Gives("int keeps the sign", "int(-2.75)", -2),
        Gives("trunc", "trunc(2.75)", 2),
        Gives("floor", "floor(-2.5)", -3),
        Gives("ceil", "ceil(-2.5)", -2),
        Gives("log2", "log2(8)", 3),
        Gives("mod keeps the sign of a", "mod(-7,3)", -1),
        Gives("step at 0", "step(0)", 0.5),
        Gives("stepm at 0", "stepm(0)", 1),
        Gives("stepp at 0", "stepp(0)", 0),
        Gives("signum", "sign(-3)+signum(2)", 0),
        Gives("delta", "d(0)+delta(1)", 1),
        Gives("zero_upto_zero", "zero_upto_zero(-2)+zero_upto_zero(3)", 3),
        Gives("zero_over_zero", "zero_over_zero(-2)+zero_over_zero(3)", -2),
        Gives("value_upto_value", "value_upto_value(1,2)", 2),
        Gives("value_over_value", "value_over_value(1,2)", 1),
        Gives("rad2deg", "rad2deg(pi)", 180),
        Gives("deg2rad", "d2r(180)", kPi),
        Gives("power", "power(2,10)-pow(2,3)", 1016),
        Gives("acot", "acot(1)", kPi / 4),
        Gives("asinh", "arsh(1)", std::asinh(1.0), 1e-15),
        Gives("acosh", "acosh(2)", std::acosh(2.0), 1e-15),
        Gives("atanh", "arth(0.5)", std::atanh(0.5), 1e-15),
        Gives("acoth", "acoth(2)", std::atanh(0.5), 1e-15),
        Gives("asech", "asech(0.5)", std::acosh(2.0), 1e-15),
        Gives("acsch", "acsch(1)", std::asinh(1.0), 1e-15),
        Gives("function names ignore case", "SIN(0)+Cos(0)", 1),
        Gives("empty zero-argument call", "pi()*2", 2 * kPi),
        Gives("an infinite intermediate that turns finite passes", "1/exp(1000)", 0),

        // Function faults: the value is computed, the code decides.
        Fails("sqrt of a negative", "sqrt(-1)", 30),
        Fails("ln of 0", "ln(0)", 31),
        Fails("log10 of 0", "lg(0)", 32),
        Fails("log2 of a negative", "log2(-1)", 33),
        Fails("cot of 0", "ctg(0)", 34),
        Fails("cosec of 0", "cosec(0)", 36),
        Fails("asec of 0", "asec(0)", 37),
        Fails("acsc of 0", "arccosec(0)", 38),
        Fails("coth of 0", "cth(0)", 39),
        Fails("csch of 0", "csch(0)", 41),
        Fails("asinh where a + sqrt(a*a+1) cancels to 0", "asinh(-1e9)", 42),
        Fails("acosh below 1", "acosh(0)", 43),
        Fails("acosh of -1", "arch(-1)", 44),
        Fails("atanh of 1", "atanh(1)", 45),
        Fails("atanh beyond 1", "atanh(2)", 46),
        Fails("acoth of 0", "arcth(0)", 47),
        Fails("asech of 0", "arsech(0)", 48),
        Fails("acsch of 0", "arcosech(0)", 49),
        Fails("atan2 with b = 0", "atan2(1,0)", 50),
        Fails("atan2p with b = 0", "atan2p(1,0)", 51),
        Fails("min with one argument", "1+min(1)", 10),
        Fails("min with one argument, first", "min(1)+1", 10),
        Fails("unknown zero-argument function", "foo()", 9),
        Fails("unknown two-argument function", "foo(1,2)", 11),
        Fails("three arguments name only impuls", "max(1,2,3)", 11),
        Fails("four arguments, whatever the name", "f(1,2,3,4)", 6),
        Fails("four arguments of a known name", "impuls(1,2,3,4)", 6),
        Fails("empty argument", "max(,1)", 4),

        // Operators and operands.
        Fails("empty expression", "", 4),
        Fails("only blanks", "   ", 4),
        Fails("empty brackets", "()", 4),
        Fails("divide by 0", "1/0", 18),
        Fails("0/0", "0/0", 18),
        Fails("divisor that evaluates to 0", "1/(2-2)", 18),
        Fails("unknown name", "foo+1", 2),
        Fails("unknown name, second", "1+foo", 2),
        Fails("operator last", "2+", 15),
        Fails("operator first: 17, 16 and 7 in turn", "^2", 7),
        Fails("text after a group", "(2)3", 5),
        Fails("two calls side by side", "sin(x)cos(x)", 5),
        {"NaN result", "0*1e999", kNaN, 12},
        {"infinite result", "1e999", kInf, 13},
        {"NaN from a function", "acos(2)", kNaN, 12},

        // The whole-expression check.
        Fails("?? is no help request", "??", 2),
        Fails("a character outside the set", "2+3?4", 2),
        Fails("a tab", "2\t+3", 2),
        Fails("a control character", "2+\x01", 2),
        // Beyond a double's range by size, whatever the exponent's sign.
        Gives("1e-498 written out is 0", "0." + std::string(497, '0') + "1", 0),
        {"400 zeros then e-10 is infinite", "1" + std::string(400, '0') + "e-10", kInf, 13},
        Fails("a byte above 0x7f", "2+\xe4", 2),
        Fails("too many ')'", "(2+3))", 21),
        Fails("a ')' first", ")(", 21),
        Fails("'(' left open", "((2)", 22),
        Fails("brackets before symbols", "?(", 22),

        // The length bound counts the text as typed, blanks included.
        Gives("1023 characters", longest, 512),
        Fails("1024 characters", longest + " ", 3),
        Fails("100 KB", Repeat("1+", 50000) + "1", 3),

        // The deepest texts 1023 characters allow.
        Gives("511 bracket levels", Repeat("(", 511) + "1" + Repeat(")", 511), 1),
        Gives("511 powers", Repeat("1^", 511) + "1", 1),
        Gives("340 nested calls", Repeat("d(", 340) + "0" + Repeat(")", 340), 0),
        Gives("340 negated groups", Repeat("-(", 340) + "1" + Repeat(")", 340), 1),
        Gives("long product chain after a sign", "-" + Repeat("1*", 510) + "1", -1),
    };
}

INSTANTIATE_TEST_SUITE_P(Expressions, EvalTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<EvalCase>& row) {
                             std::string name = std::to_string(row.index) + "_";
                             for (char c : row.param.label)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// ----------------------------------------------------------------- entries

TEST(EvalEntries, ShortFormsPlaceTheirVariables) {
    // Each variable gets its own decimal digit.
    const char* text = "x+10*y+100*z+1000*t";
    EXPECT_DOUBLE_EQ(eval_math_expression_xyzt(text, 1, 2, 3, 4), 4321);
    EXPECT_DOUBLE_EQ(eval_math_expression("2+3"), 5);
    EXPECT_DOUBLE_EQ(eval_math_expression_xyz(text, 1, 2, 3), 321);
    EXPECT_DOUBLE_EQ(eval_math_expression_xy(text, 1, 2), 21);
    EXPECT_DOUBLE_EQ(eval_math_expression_x(text, 1), 1);
    EXPECT_DOUBLE_EQ(eval_math_expression_xyt(text, 1, 2, 4), 4021);
    EXPECT_DOUBLE_EQ(eval_math_expression_xt(text, 1, 4), 4001);
    EXPECT_DOUBLE_EQ(eval_math_expression_xzt(text, 1, 3, 4), 4301);
    EXPECT_DOUBLE_EQ(eval_math_expression_xz(text, 1, 3), 301);
    EXPECT_DOUBLE_EQ(eval_math_expression_yzt(text, 2, 3, 4), 4320);
    EXPECT_DOUBLE_EQ(eval_math_expression_yz(text, 2, 3), 320);
    EXPECT_DOUBLE_EQ(eval_math_expression_yt(text, 2, 4), 4020);
    EXPECT_DOUBLE_EQ(eval_math_expression_y(text, 2), 20);
    EXPECT_DOUBLE_EQ(eval_math_expression_zt(text, 3, 4), 4300);
    EXPECT_DOUBLE_EQ(eval_math_expression_z(text, 3), 300);
}

TEST(EvalEntries, ThirdHelpExampleWithOneVariable) {
    EXPECT_NEAR(eval_math_expression_x("sin(x+10^(sin(-0.1/21.11)-(cos(12.0)^0.1)^3.11))", -50.01),
                0.358661, 5e-7);
}

TEST(EvalEntries, NullTextIsEmpty) {
    int code = -1;
    EXPECT_EQ(eval_math_expression_xyzt(nullptr, 0, 0, 0, 0, code, 0), 4);
    EXPECT_EQ(code, 4);
}

TEST(EvalEntries, CodeIsClearedAtTheStart) {
    int code = 99;
    EXPECT_EQ(eval_math_expression_xyzt("1", 0, 0, 0, 0, code, 0), 1);
    EXPECT_EQ(code, 0);
}

TEST(EvalEntries, RandStaysInItsRanges) {
    int code = -1;
    for (int i = 0; i < 200; ++i) {
        const double unit = eval_math_expression_xyzt("rand()", 0, 0, 0, 0, code, 0);
        ASSERT_EQ(code, 0);
        ASSERT_GE(unit, 0);
        ASSERT_LE(unit, 1);
        const double between = eval_math_expression_xyzt("rand(5,6)", 0, 0, 0, 0, code, 0);
        ASSERT_GE(between, 5);
        ASSERT_LE(between, 6);
        const double halfOpen =
            eval_math_expression_xyzt("rand_close_open(5,6)", 0, 0, 0, 0, code, 0);
        ASSERT_GE(halfOpen, 5);
        ASSERT_LT(halfOpen, 6);
    }
}

TEST(EvalEntries, EvaluationAllocatesNothing) {
    const std::vector<std::string> texts = {
        "sin(-50.01+x^(sin(y/21.11)-(cos(t)^z)^3.11))-exp(1e-0.6)+x-y*z/t-0010.0100",
        "max(min(1,2),3)",
        "f(1,2,3,4)",
        "1/0",
        "2+3?4",
        "1.2.3",
        "abc+sqrt(-1)",
        Repeat("(", 511) + "1" + Repeat(")", 511),
        Repeat("1+", 50000)};
    for (const std::string& text : texts) {
        int code = 0;
        const long before = gAllocations.load();
        eval_math_expression_xyzt(text.c_str(), 1, 2, 3, 4, code, 0);
        EXPECT_EQ(gAllocations.load(), before) << text.substr(0, 40);
    }
}

// The deepest texts on a thread stack of 512 KB, the default some platforms
// give secondary threads: the recursion must stay far below it.
void* EvaluateDeepest(void* failures) {
    const std::string texts[] = {
        Repeat("(", 511) + "1" + Repeat(")", 511),
        Repeat("d(", 339) + "0" + Repeat(")", 339),
        Repeat("max(1,", 146) + "1" + Repeat(")", 146),
        Repeat("1^", 511) + "1",
    };
    for (const std::string& text : texts) {
        int code = -1;
        if (eval_math_expression_xyzt(text.c_str(), 0, 0, 0, 0, code, 0) != 1 || code != 0)
            ++*static_cast<int*>(failures);
    }
    return nullptr;
}

// The 512 KB budget is the release build's. AddressSanitizer surrounds every
// frame's locals with red zones several times their size, so a sanitizer
// build gets four times the room; the release build keeps the real bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kSmallThreadStack = 4 * 512 * 1024;
#else
constexpr std::size_t kSmallThreadStack = 512 * 1024;
#endif

TEST(EvalEntries, DeepestNestingFitsASmallThreadStack) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kSmallThreadStack), 0);
    int failures = 0;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, EvaluateDeepest, &failures), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(failures, 0);
}

// ------------------------------------------------------------- help requests

class HelpRequest : public testing::TestWithParam<const char*> {};

TEST_P(HelpRequest, WritesTheHelpAndGivesZero) {
    int code = -1;
    testing::internal::CaptureStdout();
    const double value = eval_math_expression_xyzt(GetParam(), 1, 2, 3, 4, code, 1);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(code, 0);
    // Written for the person typing, with what is worked out where.
    for (const char* line :
         {"Expressions: what the value box takes", "at most 1023 characters",
          "2+3/4                       a mixed number: 2 3/4 = 2.75",
          "sin(-50.01+10^(sin(-0.1/21.11)-(cos(12)^0.1)^3.11))", "0.358661", "-58.00019e-12",
          "03.123 = 3.123.", "Operators: '+', '-', '*', '/' and '^' (power).",
          "Angles are in radians", "vardimo-cli eval EXPRESSION x y z t",
          "write 2*(-3) and 2^(-1), not 2*-3 and 2^-1.", "sin(x+y)/(z^t)", "sin(x+y)/power(z,t)",
          "log(10)/sin(-0.118^t)", "tg(15.017e-3)"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
    // Not the documentation of a C interface.
    for (const char* line : {"ME_TYPE", "KX_MATH_EXPRESSION_LENGTH", "eval_math_expression"})
        EXPECT_EQ(help.find(line), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Spellings, HelpRequest,
                         testing::Values("help", " HELP ", "h e l p", "/h", "/H", "?", "/?",
                                         " / ? "));

TEST(HelpText, EveryFunctionItNamesIsKnown) {
    testing::internal::CaptureStdout();
    int code = -1;
    eval_math_expression_xyzt("help", 0, 0, 0, 0, code, 0);
    const std::string output = testing::internal::GetCapturedStdout();
    const auto from = output.find("Functions without arguments:");
    const auto to = output.find("Precedence:");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string help = output.substr(from, to - from);
    // The function lines: "  name(a), other(a)   description". Every
    // name(...) whose arguments are written as (), (a), (a,b) or (a,a1,a2).
    const std::map<std::string, std::string> values = {
        {"", ""}, {"a", "0.5"}, {"a,b", "0.5,0.25"}, {"a,a1,a2", "0.5,0,1"}};
    int checked = 0;
    for (std::size_t open = help.find('('); open != std::string::npos;
         open = help.find('(', open + 1)) {
        std::size_t start = open;
        while (start > 0 && (std::islower(static_cast<unsigned char>(help[start - 1])) ||
                             std::isdigit(static_cast<unsigned char>(help[start - 1])) ||
                             help[start - 1] == '_')) {
            --start;
        }
        const std::size_t close = help.find(')', open);
        const auto args = values.find(help.substr(open + 1, close - open - 1));
        if (start == open || args == values.end())
            continue;
        const std::string text = help.substr(start, open - start) + "(" + args->second + ")";
        eval_math_expression_xyzt(text.c_str(), 0, 0, 0, 0, code, 0);
        EXPECT_TRUE(code != 9 && code != 10 && code != 11) << text << " gives " << code;
        ++checked;
    }
    // 3 + 75 + 11 + 1 names, and the help's own examples on top.
    EXPECT_GE(checked, 90);
}

// --------------------------------------------------------- diagnostic records

TEST(DiagnosticRecord, DivisionByZeroWritesTwoRecords) {
    int code = -1;
    testing::internal::CaptureStderr();
    eval_math_expression_xyzt("1 / 0", 0, 0, 0, 0, code, 1);
    const std::string records = testing::internal::GetCapturedStderr();
    const std::string rule(51, '-');
    EXPECT_EQ(records, rule + "\n" +
                           "eval_correct_math_expression_xyzt(): ERROR in math expression at the "
                           "position 3:\n"
                           "'1/0'\n" +
                           rule + "\n" + "Error code = 18, error message: 'divide by 0!'\n" + rule +
                           "\n" + rule + "\n" +
                           "eval_math_expression_xyzt(): ERROR in math expression at the "
                           "position 1:\n"
                           "'1 / 0'\n" +
                           rule + "\n");
}

TEST(DiagnosticRecord, TooLongTextNamesItsLengthTwice) {
    int code = -1;
    const std::string text(1024, '1');
    testing::internal::CaptureStderr();
    eval_math_expression_xyzt(text.c_str(), 0, 0, 0, 0, code, 1);
    const std::string records = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 3);
    EXPECT_NE(records.find("check_math_expression_for_correctness(): ERROR in math expression at "
                           "the position 1025:"),
              std::string::npos);
    EXPECT_NE(records.find("Error code = 3, error message: 'length of expression = 1024 is more "
                           "than allowed KX_MATH_EXPRESSION_LENGTH = 1024'"),
              std::string::npos);
}

TEST(DiagnosticRecord, BracketNotePointsAtTheClosingBracket) {
    int code = -1;
    testing::internal::CaptureStderr();
    eval_math_expression_xyzt("(2+3))", 0, 0, 0, 0, code, 1);
    const std::string records = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 21);
    EXPECT_EQ(records.rfind("check_for_brackets_correctness_in_math_expression(): ERROR in "
                            "position 6 of math expression:\n'(2+3))'\n",
                            0),
              0u);
}

TEST(DiagnosticRecord, NothingIsWrittenWithDiagnosticsOff) {
    testing::internal::CaptureStderr();
    for (const char* text : {"(2+3))", "((2)", "2+3?4", "1/0", "foo(1)", "1e999"}) {
        int code = 0;
        eval_math_expression_xyzt(text, 0, 0, 0, 0, code, 0);
        EXPECT_NE(code, 0) << text;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
