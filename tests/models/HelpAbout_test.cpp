#include <gtest/gtest.h>

#include "models/AboutText.h"
#include "models/HelpText.h"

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
    EXPECT_EQ(text.rfind("customizations."), text.size() - 15);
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
