// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli speaks the language of its environment, as glibc orders it,
// and keeps numbers in the point form whatever the locale.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/CliRun.h"
#include "support/ScopedEnv.h"

namespace {

struct LanguageCase {
    const char* what;
    const char* lcAll;     // nullptr: unset
    const char* lang;      // nullptr: unset
    const char* language;  // nullptr: unset
    const char* message;   // what standard error holds
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.what;
}

class LanguageCli : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageCli, TheUnknownUnitMessageIsInTheEnvironmentsLanguage) {
    const LanguageCase& c = GetParam();
    ScopedEnv env;
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", c.lang);
    env.Set("LANGUAGE", c.language);
    const CliRun run = RunCli({"convert", "1", "nosuchunit", "meter"});
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("vardimo-cli convert: ") + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageCli,
    testing::Values(LanguageCase{"GermanDesktop", nullptr, "de_DE.UTF-8", "de",
                                 "unbekannte Einheit 'nosuchunit' (siehe vardimo-cli units)"},
                    LanguageCase{"GermanLocaleWithoutLanguage", nullptr, "de_DE.UTF-8", nullptr,
                                 "unbekannte Einheit 'nosuchunit' (siehe vardimo-cli units)"},
                    // Only de_DE is a locale here: French and Spanish come
                    // through LANGUAGE under it, as on a desktop that lists
                    // several languages, and under C.UTF-8.
                    LanguageCase{"FrenchFirstInLanguage", nullptr, "de_DE.UTF-8", "fr:de",
                                 "unité inconnue 'nosuchunit' (voir vardimo-cli units)"},
                    LanguageCase{"SpanishUnderCUtf8", "C.UTF-8", nullptr, "es",
                                 "unidad desconocida 'nosuchunit' (véase vardimo-cli units)"},
                    LanguageCase{"CLocale", "C", nullptr, nullptr,
                                 "unknown unit 'nosuchunit' (see vardimo-cli units)"},
                    // glibc ignores LANGUAGE under the C locale.
                    LanguageCase{"CLocaleIgnoresLanguage", "C", "de_DE.UTF-8", "de",
                                 "unknown unit 'nosuchunit' (see vardimo-cli units)"},
                    LanguageCase{"EnglishFirstInLanguage", nullptr, "de_DE.UTF-8", "en",
                                 "unknown unit 'nosuchunit' (see vardimo-cli units)"}),
    [](const testing::TestParamInfo<LanguageCase>& row) { return std::string(row.param.what); });

TEST(LanguageCli, NumbersKeepThePointUnderADecimalCommaLocale) {
    ScopedEnv env;
    env.Set("LC_ALL", nullptr);
    env.Set("LANG", "de_DE.UTF-8");
    env.Set("LANGUAGE", "de");
    const CliRun run = RunCli({"convert", "1.5", "inch", "cm"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "3.81\n");
    const CliRun phrase = RunCli({"2.5 km to m"});
    EXPECT_EQ(phrase.out, "2500\n");
}

TEST(LanguageCli, TheHelpIsTranslatedAndTheManPagesEnglishIsNot) {
    ScopedEnv env;
    env.Set("LC_ALL", nullptr);
    env.Set("LANG", "de_DE.UTF-8");
    env.Set("LANGUAGE", "de");
    const CliRun german = RunCli({"--help"});
    EXPECT_EQ(german.exit, 0);
    EXPECT_NE(german.out.find("Aufruf: vardimo-cli"), std::string::npos) << german.out;
    // Command names, options and key names are the same in every language.
    EXPECT_NE(german.out.find("--precision N"), std::string::npos);
    EXPECT_NE(german.out.find("Ctrl+D"), std::string::npos);
    env.Set("LC_ALL", "C.UTF-8");
    env.Set("LANGUAGE", nullptr);
    EXPECT_EQ(RunCli({"--help"}).out.rfind("Usage: vardimo-cli", 0), 0u);
}

}  // namespace
