// SPDX-License-Identifier: GPL-3.0-or-later

// The core's texts in one language for one test, from the build's own
// catalogues; English again, and the test main's locale, after it.
#pragma once

#include <clocale>
#include <cstdlib>

#include "base/Translate.h"
#include "support/ScopedEnv.h"

class ScopedLanguage {
  public:
    explicit ScopedLanguage(const char* language) {
        env_.Set("LANGUAGE", std::getenv("LANGUAGE"));
        env_.Set("LC_ALL", "C.UTF-8");
        SetUpLanguage(language, VARDIMO_BUILD_LOCALE_DIR);
    }

  private:
    struct RestoreLocale {
        ~RestoreLocale() { std::setlocale(LC_ALL, ""); }
    };
    // Destroyed in reverse: the environment first, then the locale from it.
    RestoreLocale restore_;
    ScopedEnv env_;
};
