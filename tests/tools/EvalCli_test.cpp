// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli eval, run as a separate process.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CliRun.h"

namespace {

struct CliCase {
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
};

class EvalCommand : public testing::TestWithParam<CliCase> {};

TEST_P(EvalCommand, PrintsValueOrFault) {
    const CliCase& c = GetParam();
    std::vector<std::string> args = {"eval"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exit, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, EvalCommand,
    testing::Values(
        // 17 significant digits, in the C locale whatever the environment's.
        CliCase{{"7/8"}, 0, "0.875\n", ""}, CliCase{{"1/3"}, 0, "0.33333333333333331\n", ""},
        CliCase{{"-2^2"}, 0, "-4\n", ""},
        CliCase{{"x+10*y+100*z+1000*t", "1", "2", "3", "4.5"}, 0, "4821\n", ""},
        CliCase{{"x*y", "-1.5e2", "0.5"}, 0, "-75\n", ""},
        // Faults: the table's text, no records unless asked for.
        CliCase{{"1/0"}, 1, "", "error 18: divide by 0\n"},
        CliCase{{"sqrt(-1)"},
                1,
                "",
                "error 30: negative argument: a < 0 in function sqrt(a) or sqr(a)\n"},
        CliCase{{"(2+3))"}, 1, "", "error 21: too much rigth brackets\n"},
        CliCase{{""}, 1, "", "error 4: empty expression\n"},
        CliCase{{"1e999"}, 1, "", "error 13: expression result is INF\n"},
        // --tsv: one line whatever the outcome; the value is what the
        // evaluator returned.
        CliCase{{"--tsv", "2+3*4"}, 0, "14\t0\tno error\n", ""},
        CliCase{{"--tsv", "1/0"}, 1, "18\t18\tdivide by 0\n", ""},
        CliCase{{"acos(2)", "--tsv"}, 1, "nan\t12\texpression result is NAN\n", ""},
        // Bad arguments.
        CliCase{{},
                2,
                "",
                "usage: vardimo-cli eval [--tsv] [--diagnostics] EXPRESSION [x [y [z [t]]]]\n"},
        CliCase{{"x", "1,5"}, 2, "", "vardimo-cli eval: '1,5' is not a number\n"},
        CliCase{{"x", "1", "2", "3", "4", "5"},
                2,
                "",
                "usage: vardimo-cli eval [--tsv] [--diagnostics] EXPRESSION [x [y [z [t]]]]\n"}));

TEST(EvalCommandDiagnostics, WritesTheRecordsBeforeTheErrorLine) {
    const CliRun run = RunCli({"eval", "--diagnostics", "1/0"});
    EXPECT_EQ(run.exit, 1);
    const std::string rule(51, '-');
    EXPECT_EQ(run.err.find(rule + "\neval_correct_math_expression_xyzt(): ERROR in math expression "
                                  "at the position 3:\n'1/0'\n"),
              0u)
        << run.err;
    const std::string last = "error 18: divide by 0\n";
    ASSERT_GT(run.err.size(), last.size());
    EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last);
}

TEST(EvalCommandHelp, HelpTextThenZero) {
    const CliRun run = RunCli({"eval", "help"});
    EXPECT_EQ(run.exit, 0);
    EXPECT_NE(run.out.find("Expressions: what the value box takes"), std::string::npos);
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "0\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
