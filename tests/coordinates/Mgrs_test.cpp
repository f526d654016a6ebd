// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/Mgrs.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/NumberText.h"

namespace {

// Pins the MGRS formatter and parser to literal texts and messages. Known positions go from
// latitude and longitude to a grid position, then to text and back, and one fixed grid position is
// written and read at every precision. The remaining tests cover lenient spellings, the ellipsoids
// MGRS is defined on, grid positions that have no reference, and malformed texts. Formatting
// reports failure by an empty string, parsing by a non-empty error, so the tests look at the error
// before they trust a corner. This constant is the index of WGS84 in the ellipsoid table.
constexpr int kWgs84 = 0;

// Fixing three decimals turns a distance into text, so an equality check ignores differences well
// below a millimetre and a failure prints readable metres.
std::string Mm(double metres) {
    return FormatDouble('f', 3, metres);
}

struct Reference {
    const char* what;
    double latitude, longitude;
    const char* square;  // digits 0
    const char* metre;   // digits 5
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the struct; without it a failure would show the raw bytes of the parameter.
void PrintTo(const Reference& r, std::ostream* os) {
    *os << r.what;
}

class KnownReferences : public testing::TestWithParam<Reference> {};

// A reference names the south-west corner of its square, so digits are cut off, not rounded.
// Sydney's 56HLH3436850948 must read back as easting 334368.000, the floor of the computed one,
// with L standing for 300 km in zone 56.
TEST_P(KnownReferences, FormatAtTheSquareAndTheMetreAndReadBack) {
    const Reference& r = GetParam();
    const GridPosition grid = LatLongToGrid(r.latitude, r.longitude, kWgs84);
    EXPECT_EQ(FormatMgrs(grid, 0), r.square);
    EXPECT_EQ(FormatMgrs(grid, 5), r.metre);
    const MgrsSquare read = ParseMgrs(r.metre, kWgs84);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.corner.zone, grid.zone);
    EXPECT_EQ(read.corner.band, grid.band);
    EXPECT_EQ(read.corner.north, grid.north);
    EXPECT_EQ(Mm(read.corner.easting), Mm(std::floor(grid.easting)));
    EXPECT_EQ(Mm(read.corner.northing), Mm(std::floor(grid.northing)));
}

// The rows sit where zone or hemisphere rules change. By six-degree steps alone 60 N 5 E would
// fall in zone 31 and 72 N 8.9 E in zone 32, yet they belong to 32V and 31X. At 0.5 S the northing
// counts up to 10,000 km at the equator: 9,944,734 m ends in 44734. Row names become test names,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Positions, KnownReferences,
    testing::Values(Reference{"pittsburgh", 40.446111, -79.982222, "17TNE", "17TNE8630977770"},
                    Reference{"sydney_south_and_even_zone", -33.8688, 151.2093, "56HLH",
                              "56HLH3436850948"},
                    Reference{"norway_wide_zone_32V", 60, 5, "32VKM", "32VKM7697958157"},
                    Reference{"svalbard_zone_33X", 78, 15, "33XWG", "33XWG0000058369"},
                    Reference{"svalbard_zone_31X_far_edge", 72, 8.9, "31XGV", "31XGV0320298893"},
                    Reference{"equator_and_greenwich", 0, 0, "31NAA", "31NAA6602100000"},
                    Reference{"just_south_of_the_equator", -0.5, 3, "31MEV", "31MEV0000044734"},
                    Reference{"north_pole", 90, 0, "ZAH", "ZAH0000000000"},
                    Reference{"south_pole", -90, 0, "BAN", "BAN0000000000"},
                    Reference{"north_cap_west", 86, -45, "YUD", "YUD8585485854"},
                    Reference{"south_cap_east", -85, 100, "BHM", "BHM4701803545"}),
    [](const testing::TestParamInfo<Reference>& row) { return std::string(row.param.what); });

TEST(Mgrs, EveryPrecisionFromTheSquareToTheMicrometre) {
    GridPosition p;
    p.zone = 4;
    p.band = 'Q';
    // A fifth of a micrometre above the last digit, clear of the rounding of
    // decimal fractions in binary.
    p.easting = 612345.6789012;
    p.northing = 2367890.1234562;
    // Indexed by digits per coordinate, so there must be an entry for every count from 0 to
    // kMgrsMaxDigits; raising that limit without adding a text would read past the end. The cut
    // shows at one digit: 67890 m gives 6, not 7.
    const char* const expected[] = {"04QFJ",
                                    "04QFJ16",
                                    "04QFJ1267",
                                    "04QFJ123678",
                                    "04QFJ12346789",
                                    "04QFJ1234567890",
                                    "04QFJ123456678901",
                                    "04QFJ12345676789012",
                                    "04QFJ1234567867890123",
                                    "04QFJ123456789678901234",
                                    "04QFJ12345678906789012345",
                                    "04QFJ1234567890167890123456"};
    for (int digits = 0; digits <= kMgrsMaxDigits; ++digits) {
        EXPECT_EQ(FormatMgrs(p, digits), expected[digits]) << digits;
        const MgrsSquare read = ParseMgrs(expected[digits], kWgs84);
        ASSERT_EQ(read.error, "") << expected[digits];
        EXPECT_EQ(read.digits, digits);
        // The side shrinks tenfold per digit: 100 km at 0, 1 m at 5, a micrometre at 11.
        EXPECT_DOUBLE_EQ(read.size, std::pow(10.0, 5 - digits));
        EXPECT_LE(read.corner.easting, p.easting + 1e-9);
        EXPECT_GT(read.corner.easting + read.size, p.easting);
        // The centre is formatted because the corner lies on a digit boundary, where binary
        // rounding could drop it into the neighbouring square.
        EXPECT_EQ(FormatMgrs(read.Centre(), digits), expected[digits]);
    }
    // Digits beyond the micrometre are clamped to it.
    EXPECT_EQ(FormatMgrs(p, 20), expected[kMgrsMaxDigits]);
    // A negative count is clamped to 0 and gives the bare square.
    EXPECT_EQ(FormatMgrs(p, -1), expected[0]);
}

// Row letters repeat every 2,000 km, so the band has to settle the northing: row E in zone 17
// could mean 2,477,813 m or 6,477,813 m as well, but band T picks 4,477,813 m.
TEST(Mgrs, ReadsBlanksLowerCaseAndOneDigitZones) {
    for (const char* text :
         {"17TNE8913877813", "17T NE 89138 77813", "17tne8913877813", " 17T\tNE8913877813 "}) {
        const MgrsSquare read = ParseMgrs(text, kWgs84);
        ASSERT_EQ(read.error, "") << text;
        EXPECT_EQ(read.corner.zone, 17) << text;
        EXPECT_EQ(Mm(read.corner.easting), "589138.000") << text;
        EXPECT_EQ(Mm(read.corner.northing), "4477813.000") << text;
    }
    // The zone may be read without the leading zero that the formatter writes for the same square,
    // 04QFJ.
    const MgrsSquare hawaii = ParseMgrs("4QFJ1234567890", kWgs84);
    ASSERT_EQ(hawaii.error, "");
    EXPECT_EQ(hawaii.corner.zone, 4);
    EXPECT_EQ(Mm(hawaii.corner.northing), "2367890.000");
}

TEST(Mgrs, DefinedOnlyOnTheEllipsoidsOfItsLettering) {
    for (int e = 0; e < static_cast<int>(kEllipsoids.size()); ++e) {
        // Relies on these three being the first rows of the table; inserting a row before them
        // breaks the test. The text itself is valid, so a refusal can come only from the
        // ellipsoid.
        const bool defined = e <= 2;  // WGS84, GRS 80, WGS72
        EXPECT_EQ(MgrsDefinedOn(e), defined) << e;
        const MgrsSquare read = ParseMgrs("17TNE8913877813", e);
        EXPECT_EQ(read.error.empty(), defined) << e;
        if (!defined) {
            EXPECT_EQ(read.error, "MGRS is not defined on " +
                                      std::string(kEllipsoids[static_cast<std::size_t>(e)].name) +
                                      ": its letters belong to WGS84, GRS 80 and WGS72");
        }
    }
}

TEST(Mgrs, PositionsOutsideTheLetteredSquaresHaveNoReference) {
    GridPosition p{17, 'T', true, 950000, 4477813};  // beyond column 8
    EXPECT_EQ(FormatMgrs(p, 5), "");
    // Below 100 km the column number would be 0, while columns run from 1 to 8.
    p.easting = 50000;
    EXPECT_EQ(FormatMgrs(p, 5), "");
    GridPosition far{0, 'Z', true, 3500000, 2000000};  // far outside the cap's columns
    EXPECT_EQ(FormatMgrs(far, 5), "");
    // Easting and northing are those of a valid square in band T, which leaves the band letter as
    // the sole reason for the empty result.
    GridPosition bandless{17, 'Z', true, 589138, 4477813};
    EXPECT_EQ(FormatMgrs(bandless, 5), "");
}

struct Malformed {
    const char* what;
    const char* text;
    const char* reason;
};

void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.what;
}

class MalformedReferences : public testing::TestWithParam<Malformed> {};

// The whole message is compared, so rewording an error in the parser means changing the row here
// too.
TEST_P(MalformedReferences, AreRefusedWithTheReason) {
    const MgrsSquare read = ParseMgrs(GetParam().text, kWgs84);
    EXPECT_EQ(read.error, GetParam().reason);
}

// Where a text could fail in several ways, its row also fixes which complaint comes first. In
// 31NAV, row V lies at 1,900 km, about 17 N, or 100 km south of the equator, so it misses band N
// either way. The two escaped bytes are one UTF-8 letter; a hex escape swallows any hex digits
// after it, and the N that follows ends it.
INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedReferences,
    testing::Values(
        Malformed{"empty", "", "the MGRS reference is empty"},
        Malformed{"blank", "  ", "the MGRS reference is empty"},
        Malformed{"punctuation", "17T-NE",
                  "an MGRS reference holds only letters, digits and blanks"},
        Malformed{"non_ascii", "17T\xc3\xa9NE",
                  "an MGRS reference holds only letters, digits and blanks"},
        Malformed{"three_digit_zone", "117TNE", "a UTM zone has one or two digits"},
        Malformed{"zone_0", "0TNE", "there is no UTM zone 0 (1 to 60)"},
        Malformed{"zone_61", "61TNE", "there is no UTM zone 61 (1 to 60)"},
        Malformed{"zone_alone", "17", "the zone needs its latitude band letter"},
        Malformed{"band_I", "17INE", "'I' is not a latitude band (C to X, without I and O)"},
        Malformed{"band_Y_after_zone", "17YNE",
                  "'Y' is not a latitude band (C to X, without I and O)"},
        Malformed{"not_a_polar_zone", "CNE",
                  "a reference starts with a UTM zone or a polar zone A, B, Y or Z, not 'C'"},
        Malformed{"svalbard_32X", "32XNE12",
                  "zone 32X is not used: Svalbard lies in 31X, 33X, 35X and 37X"},
        Malformed{"one_square_letter", "17TN",
                  "the 100 km square needs two letters after the zone"},
        Malformed{"digit_for_a_letter", "17TN1",
                  "the 100 km square needs two letters after the zone"},
        Malformed{"odd_digits", "17TNE123",
                  "the easting and the northing need as many digits each (3 digits given)"},
        Malformed{"letter_among_digits", "17TNE12A4",
                  "only digits may follow the square's two letters"},
        Malformed{"beyond_the_micrometre", "17TNE123456789012123456789012",
                  "at most 11 digits each (a micrometre)"},
        Malformed{"column_of_another_zone", "17TAE",
                  "column letter A is not used in zone 17 (only JKLMNPQR)"},
        Malformed{"row_W", "17TNW", "'W' is not a row letter (A to V, without I and O)"},
        // Row A of zone 17 lies at 4000 km (36 N, band S) or 6000 km (54 N).
        Malformed{"square_outside_its_band", "17TNA",
                  "square NA does not meet band T (40 N to 48 N)"},
        Malformed{"northern_band_below_the_equator", "31NAV",
                  "square AV does not meet band N (0 to 8 N)"},
        Malformed{"polar_column", "ZXH",
                  "column letter X is not used in polar zone Z (only ABCFGHJ)"},
        Malformed{"polar_row", "YRZ",
                  "row letter Z is not used in polar zone Y (only ABCDEFGHJKLMNP)"},
        Malformed{"outside_the_south_cap", "AJA12",
                  "square JA lies outside the polar cap (south of 80 S)"}),
    [](const testing::TestParamInfo<Malformed>& row) { return std::string(row.param.what); });

}  // namespace
