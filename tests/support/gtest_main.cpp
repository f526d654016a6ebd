// SPDX-License-Identifier: GPL-3.0-or-later

#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Adopt the locale of the environment, as the Qt program does at start,
    // so that the decimal-comma run really runs under a decimal comma.
    std::setlocale(LC_ALL, "");
    // English texts whatever the desktop's language, in both runs (glibc
    // honours LANGUAGE under C.UTF-8 too): the tests compare English. The
    // programs the tests start inherit it; a test that wants a language
    // sets its own.
    ::setenv("LANGUAGE", "en", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
