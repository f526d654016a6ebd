// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/LaunchText.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchText, MissingCalculatorNamesEveryProgramTried) {
    EXPECT_EQ(CalculatorMissingMessage({"gnome-calculator", "kcalc"}),
              "No calculator could be started. Tried: gnome-calculator, kcalc.");
    EXPECT_EQ(CalculatorMissingMessage({}),
              "No calculator could be started: the \"Calculators\" setting names none.");
}

TEST(LaunchText, MissingOpenerNamesTheAddressAndTheOpener) {
    const std::string text = OpenerMissingMessage("https://example.org/#home");
    EXPECT_NE(text.find("https://example.org/#home"), std::string::npos) << text;
    EXPECT_NE(text.find("xdg-open"), std::string::npos) << text;
    EXPECT_NE(OpenerMissingMessage("").find("no web address is set"), std::string::npos);
}

}  // namespace
