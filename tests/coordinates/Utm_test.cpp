// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/Utm.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/NumberText.h"

namespace {

// The dialog shows three decimals; "to the millimetre" means equal texts.
std::string Mm(double metres) {
    return FormatDouble('f', 3, metres);
}

struct ForwardCase {
    const char* what;
    double latitude, longitude;
    const char* northing;
    const char* easting;
    int zone;
    char band;
    int southern;
};

void PrintTo(const ForwardCase& c, std::ostream* os) {
    *os << c.what;
}

class Forward : public testing::TestWithParam<ForwardCase> {};

TEST_P(Forward, MatchesTheReferencePositionToTheMillimetre) {
    const ForwardCase& c = GetParam();
    const UtmPosition utm = LatLongToUtm(c.latitude, c.longitude, 0);
    EXPECT_EQ(Mm(utm.northing), c.northing);
    EXPECT_EQ(Mm(utm.easting), c.easting);
    EXPECT_EQ(utm.zone, c.zone);
    EXPECT_EQ(utm.band, c.band);
    EXPECT_EQ(utm.southern, c.southern);
}

INSTANTIATE_TEST_SUITE_P(
    ReferencePositions, Forward,
    testing::Values(
        ForwardCase{"north_west", 33.732075, -84.90558, "3734419.547", "694036.964", 16, 'S', 0},
        ForwardCase{"south_east", -33.8688, 151.2093, "6250948.345", "334368.634", 56, 'H', 1},
        ForwardCase{"equator_and_greenwich", 0, 0, "0.000", "166021.443", 31, 'N', 0},
        // On the central meridian of the Svalbard zone 33 the easting is exact.
        ForwardCase{"svalbard_central_meridian", 78, 15, "8658369.586", "500000.000", 33, 'X', 0},
        // The Norway exception puts 5 E six degrees west of zone 32's meridian.
        ForwardCase{"norway_wide_zone", 60, 5, "6658157.202", "276979.926", 32, 'V', 0}),
    [](const testing::TestParamInfo<ForwardCase>& row) { return std::string(row.param.what); });

TEST(Inverse, ReturnsTheReferencePositions) {
    // The grid figures are rounded to the millimetre: 1e-8 degrees is 1.1 mm.
    const LatLong north = UtmToLatLong(3734419.547, 694036.964, 16, 0, 0);
    EXPECT_NEAR(north.latitude, 33.732075, 1e-8);
    EXPECT_NEAR(north.longitude, -84.90558, 1e-8);
    const LatLong south = UtmToLatLong(6250948.345, 334368.634, 56, 1, 0);
    EXPECT_NEAR(south.latitude, -33.8688, 1e-8);
    EXPECT_NEAR(south.longitude, 151.2093, 1e-8);
    // The southern flag, not the band, picks the hemisphere: the same figures
    // read as southern land far south of the equator.
    const LatLong flipped = UtmToLatLong(3734419.547, 694036.964, 16, 1, 0);
    EXPECT_NEAR(flipped.latitude, -56.4946, 1e-4);
    EXPECT_NEAR(flipped.longitude, -83.8478, 1e-4);
}

TEST(Inverse, TheZoneMayBeAnyNumber) {
    // On the central meridian the longitude is the zone's own: (zone-1)*6-177.
    EXPECT_NEAR(UtmToLatLong(0, 500000, 1, 0, 0).longitude, -177.0, 1e-12);
    EXPECT_NEAR(UtmToLatLong(0, 500000, 60, 0, 0).longitude, 177.0, 1e-12);
    EXPECT_NEAR(UtmToLatLong(0, 500000, 0, 0, 0).longitude, -183.0, 1e-12);
    EXPECT_NEAR(UtmToLatLong(0, 500000, 2.5, 0, 0).longitude, -168.0, 1e-12);
}

TEST(RoundTrip, ForwardThenInverseAcrossZone15) {
    // Exact across the zone (central meridian -93): 1e-11 degrees is 1.1 um.
    for (double latitude = -80; latitude <= 84; latitude += 0.5) {
        for (double offset = -2.9; offset <= 2.9; offset += 0.1) {
            const double longitude = -93 + offset;
            const UtmPosition utm = LatLongToUtm(latitude, longitude, 0);
            ASSERT_EQ(utm.zone, 15);
            const LatLong back = UtmToLatLong(utm.northing, utm.easting, utm.zone, utm.southern, 0);
            const double tolerance = 1e-11;
            EXPECT_NEAR(back.latitude, latitude, tolerance) << latitude << ", " << longitude;
            EXPECT_NEAR(back.longitude, longitude, tolerance) << latitude << ", " << longitude;
        }
    }
}

TEST(RoundTrip, EveryEllipsoidRoundTrips) {
    for (int e = 0; e < static_cast<int>(kEllipsoids.size()); ++e) {
        const UtmPosition utm = LatLongToUtm(-33.8688, 151.2093, e);
        const LatLong back = UtmToLatLong(utm.northing, utm.easting, utm.zone, utm.southern, e);
        EXPECT_NEAR(back.latitude, -33.8688, 1e-11)
            << kEllipsoids[static_cast<std::size_t>(e)].name;
        EXPECT_NEAR(back.longitude, 151.2093, 1e-11)
            << kEllipsoids[static_cast<std::size_t>(e)].name;
    }
}

TEST(Ellipsoids, TheChoiceMovesTheGridPosition) {
    const UtmPosition wgs84 = LatLongToUtm(33.732075, -84.90558, 0);
    // GRS 80 differs from WGS84 only in the tenth of a millimetre of b.
    const UtmPosition grs80 = LatLongToUtm(33.732075, -84.90558, 1);
    EXPECT_NEAR(grs80.northing, wgs84.northing, 1e-3);
    EXPECT_NE(grs80.northing, wgs84.northing);
    // Clarke 1866 is smaller and flatter: the same angles lie well over a
    // hundred metres further south on it.
    const UtmPosition clarke = LatLongToUtm(33.732075, -84.90558, 7);
    EXPECT_LT(clarke.northing - wgs84.northing, -100.0);
    EXPECT_EQ(clarke.zone, 16);
    EXPECT_EQ(clarke.band, 'S');
}

TEST(Ellipsoids, AnIndexOutsideTheTableFallsBackToTheFirst) {
    EXPECT_EQ(&EllipsoidAt(-1), &kEllipsoids[0]);
    EXPECT_EQ(&EllipsoidAt(11), &kEllipsoids[0]);
    EXPECT_EQ(&EllipsoidAt(6), &kEllipsoids[6]);
    EXPECT_EQ(EllipsoidAt(6).name, "Clake 1880");
    EXPECT_EQ(Mm(LatLongToUtm(10, 10, -1).northing), Mm(LatLongToUtm(10, 10, 0).northing));
}

struct ZoneCase {
    double latitude, longitude;
    int zone;
    char band;
};

class Zones : public testing::TestWithParam<ZoneCase> {};

TEST_P(Zones, ZoneAndBandAtTheBoundaries) {
    const ZoneCase& c = GetParam();
    const UtmPosition utm = LatLongToUtm(c.latitude, c.longitude, 0);
    EXPECT_EQ(utm.zone, c.zone) << c.latitude << ", " << c.longitude;
    EXPECT_EQ(utm.band, c.band) << c.latitude << ", " << c.longitude;
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Zones,
    testing::Values(
        // Longitude wraps by whole turns into [-180, 180).
        ZoneCase{0, -180, 1, 'N'}, ZoneCase{0, 180, 1, 'N'}, ZoneCase{0, 179.999, 60, 'N'},
        ZoneCase{0, 190, 2, 'N'}, ZoneCase{0, -190, 59, 'N'}, ZoneCase{0, 720 + 3, 31, 'N'},
        ZoneCase{0, -6, 30, 'N'}, ZoneCase{0, -6.001, 29, 'N'}, ZoneCase{0, 0, 31, 'N'},
        // The Norway exception: 56 <= lat < 64 and 3 <= lon < 12.
        ZoneCase{60, 5, 32, 'V'}, ZoneCase{56, 3, 32, 'V'}, ZoneCase{55.99, 3, 31, 'U'},
        ZoneCase{63.99, 11.99, 32, 'V'}, ZoneCase{64, 3, 31, 'W'}, ZoneCase{60, 12, 33, 'V'},
        ZoneCase{60, 2.99, 31, 'V'},
        // The Svalbard exception: 72 <= lat < 84, zones 31, 33, 35, 37.
        ZoneCase{72, 8.99, 31, 'X'}, ZoneCase{72, 9, 33, 'X'}, ZoneCase{78, 15, 33, 'X'},
        ZoneCase{83.99, 20.99, 33, 'X'}, ZoneCase{72, 21, 35, 'X'}, ZoneCase{72, 33, 37, 'X'},
        ZoneCase{72, 41.99, 37, 'X'}, ZoneCase{72, 42, 38, 'X'}, ZoneCase{71.99, 9, 32, 'W'},
        ZoneCase{84, 9, 32, 'X'},
        // Bands: 8 degrees from -80, X stretched to 84, Z outside.
        ZoneCase{-80, 0, 31, 'C'}, ZoneCase{-80.01, 0, 31, 'Z'}, ZoneCase{-72.01, 0, 31, 'C'},
        ZoneCase{-72, 0, 31, 'D'}, ZoneCase{-0.01, 0, 31, 'M'}, ZoneCase{72, 0, 31, 'X'},
        ZoneCase{71.99, 0, 31, 'W'}, ZoneCase{84, 0, 31, 'X'}, ZoneCase{85, 0, 31, 'Z'},
        ZoneCase{-90, 0, 31, 'Z'}));

TEST(Hemisphere, ExactlyZeroIsNorthernAndAnyNegativeLatitudeSouthern) {
    const UtmPosition equator = LatLongToUtm(0, -93, 0);
    EXPECT_EQ(equator.southern, 0);
    EXPECT_EQ(Mm(equator.northing), "0.000");
    const UtmPosition minusZero = LatLongToUtm(-0.0, -93, 0);
    EXPECT_EQ(minusZero.southern, 0);
    const UtmPosition justSouth = LatLongToUtm(-1e-9, -93, 0);
    EXPECT_EQ(justSouth.southern, 1);
    EXPECT_EQ(Mm(justSouth.northing), "10000000.000");
}

TEST(Longitude, WholeTurnsGiveTheSamePosition) {
    const UtmPosition a = LatLongToUtm(45, 190, 0);
    const UtmPosition b = LatLongToUtm(45, -170, 0);
    EXPECT_EQ(Mm(a.northing), Mm(b.northing));
    EXPECT_EQ(Mm(a.easting), Mm(b.easting));
    const UtmPosition c = LatLongToUtm(-45, -190, 0);
    const UtmPosition d = LatLongToUtm(-45, 170, 0);
    EXPECT_EQ(Mm(c.northing), Mm(d.northing));
    EXPECT_EQ(Mm(c.easting), Mm(d.easting));
    EXPECT_EQ(c.zone, 59);
}

TEST(OutOfDomain, WildInputStillGivesAZoneInRange) {
    // A field full of nines reads as infinity; the zone arithmetic must not
    // turn that into an out-of-range conversion.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double longitude : {inf, -inf, nan, 1e300, -1e300, 1e17, 4.5e15}) {
        const UtmPosition utm = LatLongToUtm(10, longitude, 0);
        EXPECT_GE(utm.zone, 1) << longitude;
        EXPECT_LE(utm.zone, 60) << longitude;
    }
    for (double latitude : {inf, -inf, nan, 1e300}) {
        const UtmPosition utm = LatLongToUtm(latitude, 10, 0);
        EXPECT_EQ(utm.band, 'Z') << latitude;
        EXPECT_EQ(utm.zone, 32) << latitude;
    }
    // Beyond the band table the series runs on regardless.
    const UtmPosition farNorth = LatLongToUtm(86, 10, 0);
    EXPECT_EQ(farNorth.band, 'Z');
    EXPECT_TRUE(std::isfinite(farNorth.northing));
    EXPECT_GT(farNorth.northing, 9.5e6);
}

}  // namespace
