// Which program the calculator command starts.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

// The desktop calculators tried in turn when no program is set.
inline constexpr std::array<std::string_view, 6> kCalculatorCandidates = {
    "gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"};

// chosen: the setting's value, a program name or path; empty for the first
// candidate found. pathList: the PATH variable's value (":"-separated).
// nullopt when nothing executable is found.
std::optional<std::filesystem::path> FindCalculator(std::string_view chosen,
                                                    std::string_view pathList);
