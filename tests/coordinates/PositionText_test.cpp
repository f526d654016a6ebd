// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/PositionText.h"

#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Checks how typed text becomes angles, grid numbers and whole positions, and how degrees become
// text again. Tables of cases drive the parameterised suites: an accepted text must give an empty
// error and the right degrees, a refused one the exact message. The degrees, minutes and seconds
// suite feeds formatted text back into ReadAngle, so the formatter and the reader are held to the
// same notation. Plain tests at the end cover decimal degrees, grid numbers and positions. The
// cases share no state, so their order does not matter.
struct AngleCase {
    const char* text;
    Axis axis;
    double degrees;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of AngleCase. Without it a failed row would print as raw bytes.
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Angles : public testing::TestWithParam<AngleCase> {};

TEST_P(Angles, ReadAsPeopleWriteThem) {
    const AngleRead read = ReadAngle(GetParam().text, GetParam().axis);
    EXPECT_EQ(read.error, "");
    EXPECT_NEAR(read.degrees, GetParam().degrees, 1e-12);
}

constexpr Axis kLat = Axis::Latitude;
constexpr Axis kLon = Axis::Longitude;
// The 60.0 and 3600.0 force floating-point division; 26 / 60 in integers would be 0. The sum is
// about 40.446111, not the 40.446 of the decimal rows.
constexpr double kDms = 40 + 26 / 60.0 + 46 / 3600.0;

// A lower-case s right after the seconds is a unit, not a hemisphere: "40d 26m 46s" is north, and
// a further S makes it south. Two apostrophes count as a seconds mark.
INSTANTIATE_TEST_SUITE_P(
    Texts, Angles,
    testing::Values(AngleCase{"40.446", kLat, 40.446}, AngleCase{"-79.982", kLon, -79.982},
                    AngleCase{"+5", kLat, 5}, AngleCase{"29.", kLat, 29},
                    AngleCase{"−33.5", kLat, -33.5},  // the typographic minus
                    AngleCase{"40.446N", kLat, 40.446}, AngleCase{"40.446 s", kLat, -40.446},
                    AngleCase{"W 79.982", kLon, -79.982}, AngleCase{"e79.982", kLon, 79.982},
                    AngleCase{"40°26′46″N", kLat, kDms}, AngleCase{"40°26'46\"", kLat, kDms},
                    AngleCase{"40º 26’ 46”", kLat, kDms}, AngleCase{"40°26'46''", kLat, kDms},
                    AngleCase{"40d 26m 46s", kLat, kDms}, AngleCase{"40d26m46sN", kLat, kDms},
                    AngleCase{"40d 26m 46s S", kLat, -kDms}, AngleCase{"40 26 46", kLat, kDms},
                    AngleCase{"40:26:46", kLat, kDms}, AngleCase{"40 26 46 S", kLat, -kDms},
                    AngleCase{"N40°26.767′", kLat, 40 + 26.767 / 60},
                    AngleCase{"40 26.767", kLat, 40 + 26.767 / 60},
                    AngleCase{"26'", kLat, 26 / 60.0}, AngleCase{"90", kLat, 90},
                    AngleCase{"-180", kLon, -180}, AngleCase{"180 E", kLon, 180}));

struct Refusal {
    const char* text;
    Axis axis;
    const char* error;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << '"' << r.text << '"';
}

class AngleRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(AngleRefusals, SayWhy) {
    EXPECT_EQ(ReadAngle(GetParam().text, GetParam().axis).error, GetParam().error);
}

// Malformed texts share this message, which is compared in full, so a change of wording in
// ReadAngle has to be repeated here.
constexpr const char* kNot = "not an angle (for example 40.446, 40.446 N or 40°26′46″N)";

// The hemisphere's sign is applied before the range check, so "181 W" is reported as -181. Minutes
// and seconds have an exclusive limit: 60 itself is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, AngleRefusals,
    testing::Values(Refusal{"", kLat, "no latitude given"},
                    Refusal{" ", kLon, "no longitude given"}, Refusal{"-", kLat, kNot},
                    Refusal{"abc", kLat, kNot}, Refusal{"1e5", kLat, kNot},
                    Refusal{"4 5 6 7", kLat, kNot}, Refusal{"40''26'", kLat, kNot},
                    Refusal{"40 ☃", kLat, kNot},
                    Refusal{"40.5 30", kLat, "only the last part of an angle may have decimals"},
                    Refusal{"40 60", kLat, "minutes must be less than 60"},
                    Refusal{"40 20 60", kLat, "seconds must be less than 60"},
                    Refusal{"40 E", kLat, "a latitude takes N or S"},
                    Refusal{"40 N", kLon, "a longitude takes E or W"},
                    Refusal{"N40 S", kLat, "two hemisphere letters"},
                    Refusal{"-40 S", kLat, "a minus sign and a hemisphere letter together"},
                    Refusal{"90.000001", kLat, "latitude 90.000001 is outside -90 to 90"},
                    Refusal{"181 W", kLon, "longitude -181 is outside -180 to 180"}));

// "91" is well formed but beyond 90 and sets the flag; "9x" fails as text and leaves it clear, as
// does the valid "45".
TEST(Angles, OutOfRangeIsTellingApartFromMalformed) {
    EXPECT_TRUE(ReadAngle("91", kLat).outOfRange);
    EXPECT_FALSE(ReadAngle("9x", kLat).outOfRange);
    EXPECT_FALSE(ReadAngle("45", kLat).outOfRange);
}

struct DmsCase {
    double degrees;
    const char* d;
    const char* m;
    const char* s;
};

void PrintTo(const DmsCase& c, std::ostream* os) {
    *os << c.degrees;
}

class Dms : public testing::TestWithParam<DmsCase> {};

// The three parts are compared as texts, so the sign, the four decimals and the missing zero
// padding of the minutes are fixed too.
TEST_P(Dms, RoundsToATenThousandthOfASecondAndCarries) {
    const DmsTexts texts = FormatDms(GetParam().degrees);
    EXPECT_EQ(texts.degrees, GetParam().d);
    EXPECT_EQ(texts.minutes, GetParam().m);
    EXPECT_EQ(texts.seconds, GetParam().s);
    // What is shown reads back to within the rounding (3 mm on the ground).
    const AngleRead back = ReadAngle(
        std::string(texts.degrees) + "d" + texts.minutes + "'" + texts.seconds + "\"", kLon);
    // Half of 0.0001 second is 0.5e-4 / 3600, about 1.4e-8 degrees; 1e-15 allows for
    // floating-point error. Reading as a longitude admits the 180 degree rows, and "-0" must keep
    // its minus for -0.5 to come back.
    EXPECT_NEAR(back.degrees, GetParam().degrees, 0.5e-4 / 3600 + 1e-15);
}

// 10.99999999 lacks 1e-8 degrees, or 0.000036 seconds, less than half the last decimal. It
// therefore rounds to 60.0000 seconds, which carries through the minutes into 11 degrees.
INSTANTIATE_TEST_SUITE_P(
    Angles, Dms,
    testing::Values(DmsCase{33.732075, "33", "43", "55.4700"},
                    DmsCase{-84.90558, "-84", "54", "20.0880"},
                    // Between -1 and 0 the degrees still carry the sign.
                    DmsCase{-0.5, "-0", "30", "0.0000"}, DmsCase{0.0, "0", "0", "0.0000"},
                    DmsCase{-0.0, "0", "0", "0.0000"}, DmsCase{59.99999, "59", "59", "59.9640"},
                    // Rounding reaches the next minute and degree, never 60.
                    DmsCase{10.99999999, "11", "0", "0.0000"}, DmsCase{-1e-9, "0", "0", "0.0000"},
                    DmsCase{180.0, "180", "0", "0.0000"}, DmsCase{-180.0, "-180", "0", "0.0000"}));

// The sign is judged after rounding: -1e-12 has no digit left at eight decimals and must not print
// as "-0.00000000".
TEST(Degrees, EightDecimalsAndNoNegativeZero) {
    EXPECT_EQ(FormatDegrees(33.732075), "33.73207500");
    EXPECT_EQ(FormatDegrees(-0.0), "0.00000000");
    EXPECT_EQ(FormatDegrees(-1e-12), "0.00000000");
    EXPECT_EQ(FormatDegrees(-84.90558), "-84.90558000");
}

TEST(GridNumbers, OnlyAPlainDecimal) {
    double v = 0;
    EXPECT_TRUE(ReadGridNumber(" 589138.5 ", v));
    EXPECT_EQ(v, 589138.5);
    EXPECT_TRUE(ReadGridNumber("-12", v));
    EXPECT_EQ(v, -12);
    for (const char* bad : {"", "-", ".", "1e5", "12x", "1 2", "0x10"})
        EXPECT_FALSE(ReadGridNumber(bad, v)) << bad;
}

TEST(Positions, AGridPositionWithAnImpossibleEastingIsRefused) {
    // This line asks for some error, whatever its wording; the following ones fix the text.
    // 900000000 reads as a number, so there the grid check has to refuse it.
    EXPECT_EQ(ReadPosition("17T 1e9 4477813", 0).error.empty(), false);
    EXPECT_EQ(ReadPosition("17T 900000000 4477813", 0).error, "not a position on the grid");
    EXPECT_EQ(ReadPosition("61T 589138 4477813", 0).error, "there is no UTM zone 61 (1 to 60)");
    EXPECT_EQ(ReadPosition("17I 589138 4477813", 0).error,
              "'I' is not a latitude band (C to X, without I and O)");
}

// Four numbers without hemisphere letters are cut in the middle: 10 20 gives 10.3333 degrees of
// latitude and 30 40 gives 30.6667 of longitude.
TEST(Positions, TheSplitSharesThePartsEvenly) {
    const PositionRead read = ReadPosition("10 20 30 40", 0);
    ASSERT_EQ(read.error, "");
    EXPECT_NEAR(read.position.latitude, 10 + 20 / 60.0, 1e-12);
    EXPECT_NEAR(read.position.longitude, 30 + 40 / 60.0, 1e-12);
}

}  // namespace
