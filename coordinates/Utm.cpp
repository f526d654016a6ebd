#include "coordinates/Utm.h"

#include <cmath>
#include <limits>

namespace {

// trunc() into an int without the undefined behaviour of an out-of-range cast:
// a field can hold four hundred nines, which read as infinity.
int TruncToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// What both series need of an ellipsoid; powers by plain multiplication.
struct Shape {
    double a;   // equatorial radius, m
    double e2;  // first eccentricity squared
    double e4;
    double e6;
    double ep2;  // second eccentricity squared, (e a / b)^2
};

Shape ShapeOf(int ellipsoidIndex) {
    const Ellipsoid& el = EllipsoidAt(ellipsoidIndex);
    const double e = std::sqrt(1.0 - (el.b * el.b) / (el.a * el.a));
    const double eab = e * el.a / el.b;
    const double e2 = e * e;
    return {el.a, e2, e2 * e2, e2 * e2 * e2, eab * eab};
}

// [-180, 180) by whole turns. The plain floor formula loses the fraction for
// magnitudes near 1e16 and beyond; those fall back to fmod so the zone
// arithmetic below never sees a longitude outside one turn.
double NormalizeLongitude(double longitude) {
    double l = (longitude + 180.0) - std::floor((longitude + 180.0) / 360.0) * 360.0 - 180.0;
    if (!(l >= -180.0 && l < 180.0) && std::isfinite(longitude)) {
        l = std::fmod(longitude + 180.0, 360.0);
        if (l < 0)
            l += 360.0;
        l -= 180.0;
        if (!(l < 180.0))
            l = -180.0;
    }
    return l;
}

int ZoneOf(double latitude, double l) {
    int zone = 1 + TruncToInt((l + 180.0) / 6.0);
    // The Norway exception: southwest Norway is widened into zone 32.
    if (latitude >= 56.0 && latitude < 64.0 && l >= 3.0 && l < 12.0)
        zone = 32;
    // The Svalbard exception: only the odd zones 31..37 are used.
    if (latitude >= 72.0 && latitude < 84.0) {
        if (l >= 0.0 && l < 9.0)
            zone = 31;
        else if (l >= 9.0 && l < 21.0)
            zone = 33;
        else if (l >= 21.0 && l < 33.0)
            zone = 35;
        else if (l >= 33.0 && l < 42.0)
            zone = 37;
    }
    return zone;
}

char BandOf(double latitude) {
    if (latitude >= -80.0 && latitude <= 84.0)
        return kBandLetters[static_cast<std::size_t>(TruncToInt((latitude + 80.0) / 8.0))];
    return kNoBandLetter;
}

}  // namespace

const Ellipsoid& EllipsoidAt(int index) {
    if (index < 0 || index >= static_cast<int>(kEllipsoids.size()))
        index = 0;
    return kEllipsoids[static_cast<std::size_t>(index)];
}

DmsAngle DecimalToDms(double degrees) {
    DmsAngle angle;
    angle.degrees = TruncToInt(degrees);
    // The fraction is taken from the double, not the saturated int, so a huge
    // value has no minutes rather than billions of them.
    const double m = std::fabs(degrees - std::trunc(degrees)) * 60.0;
    angle.minutes = TruncToInt(m);
    angle.seconds = TruncToInt(std::fabs(m - std::trunc(m)) * 60.0);
    return angle;
}

double DmsToDecimal(const DmsAngle& angle) {
    const double value = std::fabs(static_cast<double>(angle.degrees)) + angle.minutes / 60.0 +
                         angle.seconds / 3600.0;
    return angle.degrees < 0 ? -value : value;
}

UtmPosition LatLongToUtm(double latitude, double longitude, int ellipsoidIndex) {
    const auto [a, e2, e4, e6, ep2] = ShapeOf(ellipsoidIndex);
    const double k0 = kUtmScale;

    const double l = NormalizeLongitude(longitude);
    UtmPosition utm;
    utm.zone = ZoneOf(latitude, l);
    utm.band = BandOf(latitude);

    const double phi = latitude * kUtmPi / 180.0;
    const double lambda = l * kUtmPi / 180.0;
    const double lambda0 = (utm.zone * 6.0 - 183.0) * kUtmPi / 180.0;
    const double p = lambda - lambda0;

    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double tanPhi = std::tan(phi);
    const double nu = a / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    const double t = tanPhi * tanPhi;
    const double c = cosPhi * cosPhi;
    const double cos3 = cosPhi * cosPhi * cosPhi;

    // Meridional arc, m.
    const double m =
        a * ((1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0) * phi -
             (3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0) * std::sin(2.0 * phi) +
             (15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0) * std::sin(4.0 * phi) -
             (35.0 * e6 / 3072.0) * std::sin(6.0 * phi));

    const double k1 = k0 * m;
    const double k2 = k0 * nu * std::sin(2.0 * phi) / 4.0;
    const double k3 =
        (k0 * nu * sinPhi * cos3 / 24.0) * (5.0 - t + 9.0 * ep2 * c + 4.0 * ep2 * ep2 * c * c);
    const double k4 = k0 * nu * cosPhi;
    const double k5 = (k0 * nu * cos3 / 6.0) * (1.0 - t + ep2 * c);

    const double p2 = p * p;
    utm.northing = k1 + k2 * p2 + k3 * p2 * p2;
    utm.easting = kUtmFalseEasting + k4 * p + k5 * p2 * p;
    if (phi < 0.0) {  // exactly 0 is northern
        utm.northing += kUtmFalseNorthingSouth;
        utm.southern = 1;
    }
    return utm;
}

LatLong UtmToLatLong(double northing, double easting, double zone, int southern,
                     int ellipsoidIndex) {
    const auto [a, e2, e4, e6, ep2] = ShapeOf(ellipsoidIndex);
    const double k0 = kUtmScale;

    const double y = southern ? kUtmFalseNorthingSouth - northing : northing;
    const double mu = (y / k0) / (a * (1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0));
    const double root = std::sqrt(1.0 - e2);
    const double e1 = (1.0 - root) / (1.0 + root);
    const double e1p2 = e1 * e1;
    const double e1p3 = e1p2 * e1;
    const double e1p4 = e1p3 * e1;

    // Footprint latitude, radians.
    const double phi1 = mu + (3.0 * e1 / 2.0 - 27.0 * e1p3 / 32.0) * std::sin(2.0 * mu) +
                        (21.0 * e1p2 / 16.0 - 55.0 * e1p4 / 32.0) * std::sin(4.0 * mu) +
                        (151.0 * e1p3 / 96.0) * std::sin(6.0 * mu) +
                        (1097.0 * e1p4 / 512.0) * std::sin(8.0 * mu);

    const double sin1 = std::sin(phi1);
    const double cos1 = std::cos(phi1);
    const double tan1 = std::tan(phi1);
    const double c1 = ep2 * cos1 * cos1;
    const double t1 = tan1 * tan1;
    const double w = 1.0 - e2 * sin1 * sin1;
    const double n1 = a / std::sqrt(w);
    const double r1 = a * (1.0 - e2) / (w * std::sqrt(w));
    const double d = (easting - kUtmFalseEasting) / (n1 * k0);
    const double d2 = d * d;
    const double d3 = d2 * d;
    const double d4 = d2 * d2;
    const double d5 = d4 * d;
    const double d6 = d4 * d2;

    double latitude =
        (phi1 -
         (n1 * tan1 / r1) *
             (d2 / 2.0 - (5.0 + 3.0 * t1 + 10.0 * c1 - 4.0 * c1 * c1 - 9.0 * ep2) * d4 / 24.0 +
              (61.0 + 90.0 * t1 + 298.0 * c1 + 45.0 * t1 * t1 - 252.0 * ep2 - 3.0 * c1 * c1) * d6 /
                  720.0)) *
        180.0 / kUtmPi;
    if (southern)
        latitude = -latitude;
    const double longitude =
        (d - (1.0 + 2.0 * t1 + c1) * d3 / 6.0 +
         (5.0 - 2.0 * c1 + 28.0 * t1 - 3.0 * c1 * c1 + 8.0 * ep2 + 24.0 * t1 * t1) * d5 / 120.0) /
            cos1 * 180.0 / kUtmPi +
        (zone - 1.0) * 6.0 - 180.0 + 3.0;
    return {latitude, longitude};
}
