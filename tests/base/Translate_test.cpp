// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Translate.h"

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets or clears environment variables for one test and puts them back.
class ScopedEnv {
  public:
    void Set(const char* name, const char* value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::setlocale(LC_ALL, "");
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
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

TEST(Translate, WithoutCatalogueTheEnglishTextComesBack) {
    ScopedEnv env;
    env.Set("LC_ALL", "C.UTF-8");
    SetUpLanguage("de", "/nonexistent");
    EXPECT_STREQ(Tr("Unknown unit"), "Unknown unit");
    EXPECT_EQ(Tr("%1 in %2", "a", "b"), "a in b");
    EXPECT_EQ(TrN("%1 unit", "%1 units", 1, {"1"}), "1 unit");
    EXPECT_EQ(TrN("%1 unit", "%1 units", 3, {"3"}), "3 units");
    EXPECT_EQ(UiLanguage(), "en");
}

struct LanguageCase {
    const char* name;
    const char* lcAll;
    const char* language;  // LANGUAGE, nullptr for unset
    const char* choice;    // the preference, "" for the desktop's
    std::vector<std::string> expected;
};

class UiLanguagesTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(UiLanguagesTest, FollowsTheEnvironmentAsGettextDoes) {
    const LanguageCase& c = GetParam();
    ScopedEnv env;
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
