// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Translate.h"

#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

namespace {

// The environment a case set is put back first, then the locale the test
// main adopted from it.
struct RestoreLocale {
    ~RestoreLocale() { std::setlocale(LC_ALL, ""); }
};

class LanguageTest : public testing::Test {
  protected:
    // SetUpLanguage sets LANGUAGE itself for a language chosen: it comes
    // back too, so that the tests after these stay in English.
    LanguageTest() { env.Set("LANGUAGE", std::getenv("LANGUAGE")); }
    RestoreLocale restore;
    ScopedEnv env;
};

TEST(FillNumbered, ReplacesNumberedPlaceholdersInAnyOrder) {
    EXPECT_EQ(FillNumbered("%1 to %2", {"ft", "m"}), "ft to m");
    EXPECT_EQ(FillNumbered("%2 aus %1", {"ft", "m"}), "m aus ft");
    EXPECT_EQ(FillNumbered("%1%1", {"a"}), "aa");
}

TEST(FillNumbered, LeavesWhatIsNoPlaceholderAlone) {
    // An argument is inserted once and never read for placeholders itself.
    EXPECT_EQ(FillNumbered("%1", {"%2"}), "%2");
    EXPECT_EQ(FillNumbered("50% of %1", {"x"}), "50% of x");
    EXPECT_EQ(FillNumbered("%3 %", {"a"}), "%3 %");
    EXPECT_EQ(FillNumbered("%0%", {}), "%0%");
}

TEST_F(LanguageTest, WithoutCatalogueTheEnglishTextComesBack) {
    env.Set("LC_ALL", "C.UTF-8");
    SetUpLanguage("de", "/nonexistent");
    EXPECT_STREQ(Tr("Unknown unit"), "Unknown unit");
    EXPECT_EQ(Tr("%1 in %2", "a", "b"), "a in b");
    EXPECT_EQ(TrN("%1 unit", "%1 units", 1, {"1"}), "1 unit");
    EXPECT_EQ(TrN("%1 unit", "%1 units", 3, {"3"}), "3 units");
    EXPECT_EQ(UiLanguage(), "en");
}

// The build's own catalogues: the translation, the language's plural rule
// (French counts 0 as singular, German and Spanish do not) and the
// language the windows are told to load.
struct CatalogueCase {
    const char* language;
    const char* unknownUnit;
    const char* zeroUnits;
    const char* oneUnit;
    const char* twoUnits;
};

void PrintTo(const CatalogueCase& c, std::ostream* os) {
    *os << c.language;
}

class CatalogueTest : public LanguageTest, public testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueTest, TranslatesWithTheLanguagesOwnPlural) {
    const CatalogueCase& c = GetParam();
    env.Set("LC_ALL", "C.UTF-8");
    SetUpLanguage(c.language, VARDIMO_BUILD_LOCALE_DIR);
    EXPECT_EQ(Tr("Unknown unit '%1'", "zorkmid"), c.unknownUnit);
    EXPECT_EQ(TrN("%1 unit", "%1 units", 0, {"0"}), c.zeroUnits);
    EXPECT_EQ(TrN("%1 unit", "%1 units", 1, {"1"}), c.oneUnit);
    EXPECT_EQ(TrN("%1 unit", "%1 units", 2, {"2"}), c.twoUnits);
    EXPECT_EQ(UiLanguage(), c.language);
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest,
                         testing::Values(CatalogueCase{"de", "Unbekannte Einheit 'zorkmid'",
                                                       "0 Einheiten", "1 Einheit", "2 Einheiten"},
                                         CatalogueCase{"fr", "Unité inconnue 'zorkmid'", "0 unité",
                                                       "1 unité", "2 unités"},
                                         CatalogueCase{"es", "Unidad desconocida 'zorkmid'",
                                                       "0 unidades", "1 unidad", "2 unidades"},
                                         CatalogueCase{"en", "Unknown unit 'zorkmid'", "0 units",
                                                       "1 unit", "2 units"}),
                         [](const testing::TestParamInfo<CatalogueCase>& row) {
                             return std::string(row.param.language);
                         });

TEST_F(LanguageTest, AnUnknownLanguageFallsToTheNextOneListed) {
    env.Set("LC_ALL", "de_DE.UTF-8");
    env.Set("LANGUAGE", "it:de");
    SetUpLanguage("", VARDIMO_BUILD_LOCALE_DIR);
    EXPECT_EQ(UiLanguage(), "de");
    EXPECT_EQ(Tr("Unknown unit '%1'", "x"), "Unbekannte Einheit 'x'");
}

struct LanguageCase {
    const char* name;
    const char* lcAll;
    const char* language;  // LANGUAGE, nullptr for unset
    const char* choice;    // the preference, "" for the desktop's
    std::vector<std::string> expected;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class UiLanguagesTest : public LanguageTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(UiLanguagesTest, FollowsTheEnvironmentAsGettextDoes) {
    const LanguageCase& c = GetParam();
    env.Set("LC_ALL", c.lcAll);
    env.Set("LANGUAGE", c.language);
    SetUpLanguage(c.choice, "/nonexistent");
    EXPECT_EQ(UiLanguages(), c.expected);
    // Numbers never follow the user's locale, whatever the language.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiLanguagesTest,
    testing::Values(
        LanguageCase{"CLocaleIgnoresLanguage", "C", "de", "", {}},
        LanguageCase{"LocaleGivesItsLanguage", "de_DE.UTF-8", nullptr, "", {"de_DE", "de"}},
        LanguageCase{"LanguageComesFirst", "de_DE.UTF-8", "fr:es_MX", "", {"fr", "es_MX", "es"}},
        LanguageCase{"UnderCUtf8LanguageCounts", "C.UTF-8", "es", "", {"es"}},
        // An explicit choice under the C locale still reaches gettext.
        LanguageCase{"ChoiceUnderCLocale", "C", nullptr, "fr", {"fr"}},
        LanguageCase{"ChoiceOverridesLanguage", "de_DE.UTF-8", "es", "en", {"en"}}),
    [](const testing::TestParamInfo<LanguageCase>& row) { return std::string(row.param.name); });

}  // namespace
