// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli --locale-numbers: the decimal mark of LC_NUMERIC for what
// phrases, convert and eval read and print; the point without it, whatever
// the locale.
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CliRun.h"

namespace {

struct LocaleCase {
    const char* name;
    const char* locale;  // LC_ALL of the run
    std::vector<std::string> args;
    int status;
    const char* out;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

// The run's LC_ALL, put back afterwards: the suite runs under C.UTF-8 and
// de_DE.UTF-8 alike.
CliRun RunUnder(const char* locale, const std::vector<std::string>& args) {
    const char* old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    ::setenv("LC_ALL", locale, 1);
    const CliRun run = RunCli(args);
    if (old)
        ::setenv("LC_ALL", saved.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    return run;
}

bool LocaleInstalled(const char* locale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool installed = std::setlocale(LC_NUMERIC, locale) != nullptr;
    std::setlocale(LC_NUMERIC, before.c_str());
    return installed;
}

class LocaleNumbers : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNumbers, ReadAndPrintTheLocalesMarkOnlyWhenAsked) {
    const LocaleCase& c = GetParam();
    if (!LocaleInstalled(c.locale))
        GTEST_SKIP() << c.locale << " is not installed";
    const CliRun run = RunUnder(c.locale, c.args);
    EXPECT_EQ(run.exit, c.status) << run.err;
    EXPECT_EQ(run.out, c.out) << run.err;
}

constexpr const char* kDe = "de_DE.UTF-8";
constexpr const char* kC = "C.UTF-8";

INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleNumbers,
    testing::Values(
        LocaleCase{"PhraseWithTheComma", kDe, {"--locale-numbers", "1,5 km to m"}, 0, "1500\n"},
        LocaleCase{"AnswerWithTheComma", kDe, {"--locale-numbers", "1 m to ft"}, 0, "3,2808399\n"},
        LocaleCase{
            "OptionAfterThePhrase", kDe, {"1 m to ft", "--locale-numbers"}, 0, "3,2808399\n"},
        LocaleCase{"PastedPointStillReads", kDe, {"--locale-numbers", "1.5 km to m"}, 0, "1500\n"},
        LocaleCase{"ValueFromTo",
                   kDe,
                   {"--locale-numbers", "convert", "1,5", "km", "ft"},
                   0,
                   "4921,2598\n"},
        LocaleCase{"EvalSeparatesArgumentsWithASemicolon",
                   kDe,
                   {"--locale-numbers", "eval", "max(1,5; 2)/4"},
                   0,
                   "0,5\n"},
        LocaleCase{"EvalRefusesTwoMarks", kDe, {"--locale-numbers", "eval", "max(1,5, 2)"}, 1, ""},
        LocaleCase{"PhraseRefusesTwoMarks", kDe, {"--locale-numbers", "1,5,5 km to m"}, 2, ""},
        LocaleCase{"WithoutTheOptionThePoint", kDe, {"1 m to ft"}, 0, "3.2808399\n"},
        LocaleCase{"WithoutTheOptionNoComma", kDe, {"eval", "1,5"}, 1, ""},
        LocaleCase{"ALocaleWithThePoint", kC, {"--locale-numbers", "1 m to ft"}, 0, "3.2808399\n"}),
    [](const testing::TestParamInfo<LocaleCase>& row) { return std::string(row.param.name); });

// The message of the refusal says what is wrong, not that a function is
// unknown.
TEST(LocaleNumbersFaults, TwoMarksAreSaidAsSuch) {
    if (!LocaleInstalled(kDe))
        GTEST_SKIP() << kDe << " is not installed";
    EXPECT_EQ(RunUnder(kDe, {"--locale-numbers", "eval", "max(1,5, 2)"}).err,
              "error 27: too much decimal points in number\n");
    EXPECT_NE(RunUnder(kDe, {"--locale-numbers", "1,5,5 km to m"}).err.find("second decimal mark"),
              std::string::npos);
}

}  // namespace
