// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

namespace {

struct PlacementCase {
    const char* name;
    std::vector<ScreenRect> screens;
    ScreenRect stored;
    ScreenRect placed;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, LandsWhollyOnOneScreen) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(PlaceWindow(c.screens, c.stored), c.placed);
}

// Available areas: a 1366x768 laptop with a 32-pixel panel at the bottom, a
// 1024x600 netbook with one at the top, and a second screen to the right.
const ScreenRect kLaptop{0, 0, 1366, 736};
const ScreenRect kNetbook{0, 32, 1024, 568};
const ScreenRect kRight{1366, 0, 1920, 1080};

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    testing::Values(
        PlacementCase{
            "first_start_fits_as_it_is", {kRight}, {1516, 150, 940, 672}, {1516, 150, 940, 672}},
        PlacementCase{"first_start_on_a_laptop_moves_up",
                      {kLaptop},
                      {150, 150, 940, 672},
                      {150, 64, 940, 672}},
        PlacementCase{"first_start_on_a_netbook_shrinks_then_moves",
                      {kNetbook},
                      {150, 150, 940, 672},
                      {84, 32, 940, 568}},
        PlacementCase{"larger_than_the_screen_both_ways",
                      {kNetbook},
                      {-50, -50, 1400, 900},
                      {0, 32, 1024, 568}},
        PlacementCase{
            "above_and_left_of_the_screen", {kLaptop}, {-300, -20, 800, 600}, {0, 0, 800, 600}},
        PlacementCase{"on_a_screen_that_is_gone_comes_to_the_primary",
                      {kLaptop},
                      {2000, 300, 800, 600},
                      {566, 136, 800, 600}},
        PlacementCase{"on_the_second_screen_stays_there",
                      {kLaptop, kRight},
                      {2000, 300, 800, 600},
                      {2000, 300, 800, 600}},
        PlacementCase{"across_two_screens_goes_to_the_larger_part",
                      {kLaptop, kRight},
                      {1000, 100, 800, 600},
                      {1366, 100, 800, 600}},
        PlacementCase{"across_two_screens_goes_to_the_larger_part_left",
                      {kLaptop, kRight},
                      {900, 100, 800, 600},
                      {566, 100, 800, 600}},
        PlacementCase{"no_screens_leaves_it_alone", {}, {-5000, 0, 800, 600}, {-5000, 0, 800, 600}},
        PlacementCase{"empty_screens_are_ignored",
                      {{0, 0, 0, 0}, kNetbook},
                      {0, 0, 800, 500},
                      {0, 32, 800, 500}}),
    [](const testing::TestParamInfo<PlacementCase>& row) { return std::string(row.param.name); });

}  // namespace
