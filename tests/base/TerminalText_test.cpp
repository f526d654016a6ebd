// SPDX-License-Identifier: GPL-3.0-or-later

// What reaches a terminal of a text from the user, a file or the store.
#include "base/TerminalText.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Checks that control characters and malformed UTF-8 come out as \x and two lower-case hex digits
// a byte, while other text passes unchanged. Each row runs through both functions: VisibleText
// returns the shown form, AppendVisibleText adds the same form to a string that already holds
// something.
struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

std::ostream& operator<<(std::ostream& os, const VisibleCase& c) {
    return os << c.name;
}

class Visible : public testing::TestWithParam<VisibleCase> {};

TEST_P(Visible, ControlsAreShownAndNotObeyed) {
    const VisibleCase& c = GetParam();
    EXPECT_EQ(VisibleText(c.text), c.shown);
    // Text already in the string must stay as it is, so an append that clears it first fails here.
    std::string appended = "> ";
    AppendVisibleText(appended, c.text);
    EXPECT_EQ(appended, "> " + c.shown);
}

using namespace std::string_literals;

// NulAndDelete needs the s suffix: a plain literal would end at the NUL. The split literals keep a
// hex escape from swallowing the digits after it, as \x9b would with 2J.
INSTANTIATE_TEST_SUITE_P(
    Table, Visible,
    testing::Values(
        VisibleCase{"PlainTextIsKept", "5 ft 11 in to cm", "5 ft 11 in to cm"},
        VisibleCase{"UnicodeNamesAreKept", "°C µm ℃ Ω 𝔪", "°C µm ℃ Ω 𝔪"},
        VisibleCase{"BackslashIsKept", "a\\b", "a\\b"}, VisibleCase{"EmptyStaysEmpty", "", ""},
        VisibleCase{"EscapeOfATitleSequence", "5 \x1b]0;X\a to m", "5 \\x1b]0;X\\x07 to m"},
        VisibleCase{"NewlineTabAndCarriageReturn", "a\nb\tc\rd", "a\\x0ab\\x09c\\x0dd"},
        VisibleCase{"NulAndDelete", "a\0b\x7f"s, "a\\x00b\\x7f"},
        VisibleCase{"C1ControlsEncodedInUtf8",
                    "x\xc2\x9b"
                    "31my\xc2\x85",
                    "x\\xc2\\x9b31my\\xc2\\x85"},
        VisibleCase{"NoBreakSpaceIsNoControl", "1\xc2\xa0m", "1\xc2\xa0m"},
        VisibleCase{"LoneC1ByteOfAnEightBitTerminal",
                    "x\x9b"
                    "2J",
                    "x\\x9b2J"},
        VisibleCase{"StrayContinuationByte", "a\x80z", "a\\x80z"},
        VisibleCase{"SequenceCutShortAtTheEnd", "m\xe2\x84", "m\\xe2\\x84"},
        VisibleCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
        VisibleCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        VisibleCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}),
    [](const testing::TestParamInfo<VisibleCase>& row) { return std::string(row.param.name); });

}  // namespace
