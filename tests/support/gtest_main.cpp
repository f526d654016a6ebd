// SPDX-License-Identifier: GPL-3.0-or-later

#include <clocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Adopt the locale of the environment, as the Qt program does at start,
    // so that the decimal-comma run really runs under a decimal comma.
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
