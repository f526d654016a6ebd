// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "models/AboutText.h"
#include "models/HelpText.h"
#include "models/RibbonLayout.h"

namespace {

TEST(HelpText, HeadingsFirstOccurBeforeTheirSectionsAndTheFolderOnce) {
    const std::string folder = "/home/someone/.config/Vardimo/";
    const std::string text = help::Text(folder);
    std::size_t previous = 0;
    for (std::string_view heading : help::kHeadings) {
        std::size_t at = text.find(std::string(heading) + "\r\n\r\n");
        ASSERT_NE(at, std::string::npos) << heading;
        // The heading line is where the search for its first occurrence lands.
        EXPECT_EQ(text.find(heading), at) << heading;
        EXPECT_GE(at, previous);
        previous = at;
    }
    EXPECT_EQ(text.find(folder), text.rfind(folder));
    EXPECT_NE(text.find("written to the " + folder + " folder."), std::string::npos);
    EXPECT_EQ(text.find("%APPDATA%"), std::string::npos);
    EXPECT_NE(text.find("customizations.\r\n\r\nKeyboard\r\n"), std::string::npos);
}

// Texts of other programs' menus and habits, out of place in this one.
TEST(HelpText, NamesOnlyWhatThisProgramHas) {
    const std::string text = help::Text("/f/");
    for (const char* foreign : {"menu Options", "Edit menu", "menu View", "windows calculator",
                                "Online Manual", "(pdf)", "bottom right"})
        EXPECT_EQ(text.find(foreign), std::string::npos) << foreign;
    EXPECT_NE(text.find("Under Edit > Preferences (Ctrl+P)"), std::string::npos);
}

// The keys a user can learn only from Help: each tab's tips and the
// shortcuts, as the ribbon and the window take them.
TEST(HelpText, ListsTheKeyTipsAndTheShortcuts) {
    const std::string text = help::Text("/f/");
    for (const char* line :
         {"F File: L Launch Calculator, C Convert Coordinates, X Exit, E Export Custom "
          "Conversions, I Import Custom Conversions\r\n",
          "V View: S Status Bar, H History, E Search Units, A All Units, F Favourites, W "
          "Worksheet, L Look\r\n",
          "Ctrl+G\tConvert coordinates\r\n", "F6\tFocus the next pane\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    for (const Accelerator& accelerator : AcceleratorTable()) {
        EXPECT_NE(text.find(std::string(accelerator.key) + "\t"), std::string::npos)
            << accelerator.key;
    }
}

TEST(AboutLayout, PictureAreaIsTwentyPixelsBelowTheNoticeLine) {
    constexpr about::Rect area = about::PictureArea({87, 63, 215, 76});
    static_assert(area == about::Rect{87, 96, 337, 153});
    about::Rect other = about::PictureArea({10, 0, 20, 13});
    EXPECT_EQ(other.top, 33);
    EXPECT_EQ(other.right - other.left, 250);
    EXPECT_EQ(other.bottom - other.top, 57);
}

}  // namespace
