#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Calculator.h"
#include "support/TempDir.h"

namespace {

void MakeProgram(const std::filesystem::path& file, bool executable) {
    WriteFileBytes(file, "#!/bin/sh\n");
    std::filesystem::permissions(file, executable ? std::filesystem::perms::owner_all
                                                  : std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
}

TEST(Calculator, FirstCandidateOnPathInPathOrder) {
    TempDir a;
    TempDir b;
    MakeProgram(a / "xcalc", true);
    MakeProgram(b / "kcalc", true);
    MakeProgram(a / "gnome-calculator", false);  // not executable: skipped
    std::string path = "::" + a.Path().string() + ":" + b.Path().string();
    EXPECT_EQ(FindCalculator("", path), b / "kcalc");  // kcalc comes before xcalc
    EXPECT_EQ(FindCalculator("xcalc", path), a / "xcalc");
    EXPECT_EQ(FindCalculator((b / "kcalc").string(), ""), b / "kcalc");
    EXPECT_FALSE(FindCalculator("gnome-calculator", path));
    EXPECT_FALSE(FindCalculator("", ""));
}

}  // namespace
