// SPDX-License-Identifier: GPL-3.0-or-later

// UTM and UPS against an independent implementation of the same projections,
// GeographicLib's TransverseMercator and PolarStereographic, built on each
// ellipsoid from a and b exactly as the table stores them. Both sides are good
// to a few nanometres, so a micrometre of disagreement is a fault. MGRS
// against GeographicLib's MGRS, which knows WGS84 only.
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/PolarStereographic.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "coordinates/Mgrs.h"
#include "coordinates/Utm.h"

namespace {

constexpr double kMicrometre = 1e-6;
constexpr int kRandomPoints = 100000;

// Metres on the ground between two nearby positions, through the radii of
// curvature of the sphere of the same size (good to a part in a hundred, which
// is all a tolerance needs).
double GroundDistance(double lat1, double lon1, double lat2, double lon2) {
    const double metresPerDegree = 6378137.0 * std::numbers::pi / 180.0;
    const double dlon = std::remainder(lon1 - lon2, 360.0);
    return metresPerDegree *
           std::hypot(lat1 - lat2, dlon * std::cos(lat1 * std::numbers::pi / 180.0));
}

struct Worst {
    double forward = 0;      // m, grid position
    double inverse = 0;      // m, on the ground
    double convergence = 0;  // degrees
    double scale = 0;
    int points = 0;
};

class Reference {
  public:
    explicit Reference(int index)
        : index_(index),
          el_(kEllipsoids[static_cast<std::size_t>(index)]),
          tm_(el_.a, 1.0 - el_.b / el_.a, kUtmScale),
          ps_(el_.a, 1.0 - el_.b / el_.a, kUpsScale) {}

    // Both directions of UTM at one point, in the zone ours chooses.
    void CheckUtm(double lat, double lon, Worst& worst) const {
        GridScale ours;
        const UtmPosition utm = LatLongToUtm(lat, lon, index_, &ours);
        double x, y, gamma, k;
        tm_.Forward(utm.zone * 6.0 - 183.0, lat, lon, x, y, gamma, k);
        const double easting = x + kUtmFalseEasting;
        const double northing = lat < 0 ? y + kUtmFalseNorthingSouth : y;
        worst.forward =
            std::max(worst.forward, std::hypot(utm.easting - easting, utm.northing - northing));
        worst.convergence = std::max(worst.convergence, std::fabs(ours.convergence - gamma));
        worst.scale = std::max(worst.scale, std::fabs(ours.scale - k));

        GridScale back;
        const LatLong ll = UtmToLatLong(northing, easting, utm.zone, utm.southern, index_, &back);
        worst.inverse =
            std::max(worst.inverse, GroundDistance(ll.latitude, ll.longitude, lat, lon));
        worst.convergence = std::max(worst.convergence, std::fabs(back.convergence - gamma));
        worst.scale = std::max(worst.scale, std::fabs(back.scale - k));
        ++worst.points;
    }

    void CheckUps(double lat, double lon, Worst& worst) const {
        GridScale ours;
        const UpsPosition ups = LatLongToUps(lat, lon, index_, &ours);
        const bool north = lat >= 0;
        double x, y, gamma, k;
        ps_.Forward(north, lat, lon, x, y, gamma, k);
        const double easting = x + kUpsFalseOrigin;
        const double northing = y + kUpsFalseOrigin;
        EXPECT_EQ(ups.north, north);
        worst.forward =
            std::max(worst.forward, std::hypot(ups.easting - easting, ups.northing - northing));
        worst.convergence =
            std::max(worst.convergence, std::fabs(std::remainder(ours.convergence - gamma, 360.0)));
        worst.scale = std::max(worst.scale, std::fabs(ours.scale - k));

        GridScale back;
        const LatLong ll = UpsToLatLong(northing, easting, north, index_, &back);
        worst.inverse =
            std::max(worst.inverse, GroundDistance(ll.latitude, ll.longitude, lat, lon));
        worst.scale = std::max(worst.scale, std::fabs(back.scale - k));
        ++worst.points;
    }

  private:
    int index_;
    const Ellipsoid& el_;
    GeographicLib::TransverseMercator tm_;
    GeographicLib::PolarStereographic ps_;
};

void ExpectWithinAMicrometre(const Worst& worst, const std::string& what) {
    EXPECT_LT(worst.forward, kMicrometre) << what;
    EXPECT_LT(worst.inverse, kMicrometre) << what;
    // Both are exact; these bounds are rounding.
    EXPECT_LT(worst.convergence, 1e-11) << what;
    EXPECT_LT(worst.scale, 1e-13) << what;
    std::printf("%-40s %7d points: forward %.2g m, inverse %.2g m\n", what.c_str(), worst.points,
                worst.forward, worst.inverse);
}

class EveryEllipsoid : public testing::TestWithParam<int> {
  protected:
    std::string Name() const {
        return std::string(kEllipsoids[static_cast<std::size_t>(GetParam())].name);
    }
};

TEST_P(EveryEllipsoid, UtmAtRandomPointsWithinAMicrometre) {
    const Reference ref(GetParam());
    std::mt19937_64 random(20110801u + static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<double> latitude(-80.0, 84.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    Worst worst;
    for (int i = 0; i < kRandomPoints; ++i)
        ref.CheckUtm(latitude(random), longitude(random), worst);
    ExpectWithinAMicrometre(worst, Name() + " UTM");
}

TEST_P(EveryEllipsoid, UtmAtTheZoneEdgesAndInTheWideZones) {
    const Reference ref(GetParam());
    Worst worst;
    // Every zone's western edge and the last hair before its eastern one, the
    // farthest a standard zone lets a point lie from its central meridian.
    for (int zone = 1; zone <= 60; ++zone) {
        const double west = zone * 6.0 - 186.0;
        for (double lat = -80.0; lat <= 84.0; lat += 0.5) {
            ref.CheckUtm(lat, west, worst);
            ref.CheckUtm(lat, std::nextafter(west + 6.0, west), worst);
        }
    }
    // 32V reaches 3 E from its meridian at 9 E; 31X, 33X, 35X and 37X reach
    // up to 9 degrees wide.
    for (double lat = 56.0; lat < 64.0; lat += 0.125) {
        for (double lon = 3.0; lon < 12.0; lon += 0.25)
            ref.CheckUtm(lat, lon, worst);
    }
    for (double lat = 72.0; lat <= 84.0; lat += 0.125) {
        for (double lon = 0.0; lon < 42.0; lon += 0.25)
            ref.CheckUtm(lat, lon, worst);
        for (double edge : {9.0, 21.0, 33.0, 42.0})
            ref.CheckUtm(lat, std::nextafter(edge, 0.0), worst);
    }
    ExpectWithinAMicrometre(worst, Name() + " UTM edges and wide zones");
}

TEST_P(EveryEllipsoid, UpsAtRandomPointsWithinAMicrometre) {
    const Reference ref(GetParam());
    std::mt19937_64 random(19870101u + static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<double> north(84.0, 90.0);
    std::uniform_real_distribution<double> south(-90.0, -80.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    Worst worst;
    for (int i = 0; i < kRandomPoints / 2; ++i) {
        ref.CheckUps(north(random), longitude(random), worst);
        ref.CheckUps(south(random), longitude(random), worst);
    }
    // The poles themselves and the caps' edges.
    for (double lon = -180.0; lon < 180.0; lon += 15.0) {
        for (double lat : {90.0, 84.0, -80.0, -90.0})
            ref.CheckUps(lat, lon, worst);
    }
    ExpectWithinAMicrometre(worst, Name() + " UPS");
}

INSTANTIATE_TEST_SUITE_P(Table, EveryEllipsoid,
                         testing::Range(0, static_cast<int>(kEllipsoids.size())),
                         [](const testing::TestParamInfo<int>& row) {
                             std::string name;
                             for (char c : kEllipsoids[static_cast<std::size_t>(row.param)].name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Points over the whole globe, the caps included, the same on every run.
class GlobePoints {
  public:
    explicit GlobePoints(unsigned seed) : random_(seed) {}
    void Next(double& lat, double& lon) {
        // One point in five on a cap, where UPS takes over.
        lat = pick_(random_) < 0.2 ? (pick_(random_) < 0.5 ? north_(random_) : south_(random_))
                                   : utm_(random_);
        lon = longitude_(random_);
    }

  private:
    std::mt19937_64 random_;
    std::uniform_real_distribution<double> pick_{0.0, 1.0};
    std::uniform_real_distribution<double> utm_{-80.0, 84.0};
    std::uniform_real_distribution<double> north_{84.0, 90.0};
    std::uniform_real_distribution<double> south_{-90.0, -80.0};
    std::uniform_real_distribution<double> longitude_{-180.0, 180.0};
};

class MgrsEllipsoids : public testing::TestWithParam<int> {};

TEST_P(MgrsEllipsoids, RoundTripsAtEveryPrecision) {
    const int e = GetParam();
    GlobePoints points(5150u + static_cast<unsigned>(e));
    int failures = 0;
    for (int i = 0; i < kRandomPoints && failures < 10; ++i) {
        double lat, lon;
        points.Next(lat, lon);
        const GridPosition grid = LatLongToGrid(lat, lon, e);
        for (int digits = 0; digits <= kMgrsMaxDigits; ++digits) {
            const std::string text = FormatMgrs(grid, digits);
            const MgrsSquare square = ParseMgrs(text, e);
            // The square holds the point (its corner is read back from
            // decimal digits: a few nanometres of rounding below the micrometre),
            // and its centre has the same reference.
            const double slack = 1e-8;
            const bool holds = square.error.empty() && square.corner.zone == grid.zone &&
                               square.corner.band == grid.band &&
                               square.corner.north == grid.north &&
                               square.corner.easting <= grid.easting + slack &&
                               grid.easting < square.corner.easting + square.size + slack &&
                               square.corner.northing <= grid.northing + slack &&
                               grid.northing < square.corner.northing + square.size + slack &&
                               FormatMgrs(square.Centre(), digits) == text;
            if (!holds) {
                ++failures;
                ADD_FAILURE() << lat << ", " << lon << " at " << digits << " digits: '" << text
                              << "' " << square.error;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lettered, MgrsEllipsoids, testing::Values(0, 1, 2));

__extension__ typedef __int128 Int128;  // GCC's, for exact products of doubles

// The digits of a grid distance as an exact truncation of the double's own
// value, in integers: metres * 10^(digits - 5), floor, modulo 10^digits.
std::string ExactDigits(double metres, int digits) {
    int exponent;
    const double mantissa = std::frexp(metres, &exponent);  // metres = m 2^exponent
    const auto m = static_cast<Int128>(std::ldexp(mantissa, 53));
    const int shift = 53 - exponent;  // metres = m / 2^shift, shift > 0 below 2^53 m
    Int128 scaled = m;
    for (int k = kMgrsMetreDigits; k < digits; ++k)
        scaled *= 10;
    scaled >>= shift;
    for (int k = digits; k < kMgrsMetreDigits; ++k)
        scaled /= 10;
    Int128 modulus = 1;
    for (int k = 0; k < digits; ++k)
        modulus *= 10;
    std::string text(static_cast<std::size_t>(digits), '0');
    Int128 rest = scaled % modulus;
    for (int k = digits - 1; k >= 0; --k, rest /= 10)
        text[static_cast<std::size_t>(k)] = static_cast<char>('0' + static_cast<int>(rest % 10));
    return text;
}

// Whether two runs of easting and northing digits differ by at most one in
// the last place of each.
bool LastPlaceApart(const std::string& a, const std::string& b) {
    const std::size_t half = a.size() / 2;
    auto number = [](const std::string& text) {
        long long value = 0;
        for (char c : text)
            value = value * 10 + (c - '0');
        return value;
    };
    return std::llabs(number(a.substr(0, half)) - number(b.substr(0, half))) <= 1 &&
           std::llabs(number(a.substr(half)) - number(b.substr(half))) <= 1;
}

TEST(MgrsAgainstGeographicLib, TheSameReferencesAndSquaresOnWgs84) {
    // The grid position is GeographicLib's own (its WGS84 has b 0.05 mm off
    // the table's), so only the lettering and the digits are compared.
    GlobePoints points(84u);
    // A few units in the last place of a northing near 10,000 km (1.9 nm).
    constexpr double kUlps = 1e-8;
    int failures = 0;
    for (int i = 0; i < kRandomPoints && failures < 10; ++i) {
        double lat, lon;
        points.Next(lat, lon);
        int zone;
        bool northp;
        double x, y;
        GeographicLib::UTMUPS::Forward(lat, lon, zone, northp, x, y);
        GridPosition grid = LatLongToGrid(lat, lon, 0);
        ASSERT_EQ(grid.zone, zone) << lat << ", " << lon;
        ASSERT_EQ(grid.north, northp) << lat << ", " << lon;
        grid.easting = x;
        grid.northing = y;
        for (int digits = 0; digits <= kMgrsMaxDigits; ++digits) {
            std::string theirs;
            GeographicLib::MGRS::Forward(zone, northp, x, y, lat, digits, theirs);
            const std::string ours = FormatMgrs(grid, digits);
            const std::size_t letters = ours.size() - 2 * static_cast<std::size_t>(digits);
            // Ours truncates the double exactly. GeographicLib rounds x 10^6
            // to a double first, which now and then carries a last digit up
            // (one point in some tens of thousands at 8 digits and more):
            // the letters must match, and its digits be ours or one more.
            const bool exact =
                ours.substr(letters) == ExactDigits(x, digits) + ExactDigits(y, digits);
            const bool textMatch = ours.substr(0, letters) == theirs.substr(0, letters) &&
                                   theirs.size() == ours.size() &&
                                   LastPlaceApart(ours.substr(letters), theirs.substr(letters));
            int readZone, readDigits;
            bool readNorth;
            double readX, readY;
            GeographicLib::MGRS::Reverse(theirs, readZone, readNorth, readX, readY, readDigits,
                                         false);
            const MgrsSquare square = ParseMgrs(theirs, 0);
            const bool sameSquare = square.error.empty() && square.corner.zone == readZone &&
                                    square.corner.north == readNorth &&
                                    square.digits == readDigits &&
                                    std::fabs(square.corner.easting - readX) < kUlps &&
                                    std::fabs(square.corner.northing - readY) < kUlps;
            if (!(exact && textMatch && sameSquare)) {
                ++failures;
                ADD_FAILURE() << lat << ", " << lon << " at " << digits << " digits: ours '" << ours
                              << "', theirs '" << theirs << "', exact " << ExactDigits(x, digits)
                              << ' ' << ExactDigits(y, digits) << ' ' << square.error;
            }
        }
    }
}

}  // namespace
