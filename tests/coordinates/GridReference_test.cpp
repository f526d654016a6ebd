// UTM and UPS against an independent implementation of the same projections,
// GeographicLib's TransverseMercator and PolarStereographic, built on each
// ellipsoid from a and b exactly as the table stores them. Both sides are good
// to a few nanometres, so a micrometre of disagreement is a fault.
#include <GeographicLib/PolarStereographic.hpp>
#include <GeographicLib/TransverseMercator.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>

#include <gtest/gtest.h>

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
    double forward = 0;  // m, grid position
    double inverse = 0;  // m, on the ground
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
        worst.inverse = std::max(worst.inverse, GroundDistance(ll.latitude, ll.longitude, lat, lon));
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
        worst.convergence = std::max(
            worst.convergence, std::fabs(std::remainder(ours.convergence - gamma, 360.0)));
        worst.scale = std::max(worst.scale, std::fabs(ours.scale - k));

        GridScale back;
        const LatLong ll = UpsToLatLong(northing, easting, north, index_, &back);
        worst.inverse = std::max(worst.inverse, GroundDistance(ll.latitude, ll.longitude, lat, lon));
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

INSTANTIATE_TEST_SUITE_P(Table, EveryEllipsoid, testing::Range(0, static_cast<int>(kEllipsoids.size())),
                         [](const testing::TestParamInfo<int>& row) {
                             std::string name;
                             for (char c : kEllipsoids[static_cast<std::size_t>(row.param)].name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
