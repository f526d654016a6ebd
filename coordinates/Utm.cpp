// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/Utm.h"

#include <cmath>
#include <limits>
#include <vector>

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

// Both projections of every ellipsoid, their coefficients worked out once,
// on first use, from a and b as the table stores them.
struct Projections {
    TransverseMercator utm;
    PolarStereographic ups;
};

const Projections& ProjectionsOf(int ellipsoidIndex) {
    static const std::vector<Projections> all = [] {
        std::vector<Projections> list;
        list.reserve(kEllipsoids.size());
        for (const Ellipsoid& e : kEllipsoids)
            list.push_back(
                {TransverseMercator(e.a, e.b, kUtmScale), PolarStereographic(e.a, e.b, kUpsScale)});
        return list;
    }();
    return all[static_cast<std::size_t>(&EllipsoidAt(ellipsoidIndex) - kEllipsoids.data())];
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

UtmPosition LatLongToUtm(double latitude, double longitude, int ellipsoidIndex, GridScale* scale) {
    const double l = NormalizeLongitude(longitude);
    UtmPosition utm;
    utm.zone = ZoneOf(latitude, l);
    utm.band = BandOf(latitude);
    ProjectionsOf(ellipsoidIndex)
        .utm.Forward(latitude, l - (utm.zone * 6.0 - 183.0), utm.easting, utm.northing, scale);
    utm.easting += kUtmFalseEasting;
    if (latitude < 0.0) {  // exactly 0 is northern
        utm.northing += kUtmFalseNorthingSouth;
        utm.southern = 1;
    }
    return utm;
}

LatLong UtmToLatLong(double northing, double easting, double zone, int southern, int ellipsoidIndex,
                     GridScale* scale) {
    LatLong ll;
    double dlon;
    ProjectionsOf(ellipsoidIndex)
        .utm.Reverse(easting - kUtmFalseEasting,
                     southern ? northing - kUtmFalseNorthingSouth : northing, ll.latitude, dlon,
                     scale);
    ll.longitude = zone * 6.0 - 183.0 + dlon;
    return ll;
}

double UtmMeridianNorthing(double latitude, int ellipsoidIndex) {
    double x, y;
    ProjectionsOf(ellipsoidIndex).utm.Forward(latitude, 0.0, x, y);
    return latitude < 0.0 ? y + kUtmFalseNorthingSouth : y;
}

UpsPosition LatLongToUps(double latitude, double longitude, int ellipsoidIndex, GridScale* scale) {
    UpsPosition ups;
    ups.north = !(latitude < 0.0);
    double x, y;
    ProjectionsOf(ellipsoidIndex)
        .ups.Forward(ups.north, latitude, NormalizeLongitude(longitude), x, y, scale);
    ups.easting = kUpsFalseOrigin + x;
    ups.northing = kUpsFalseOrigin + y;
    const bool east = ups.easting >= kUpsFalseOrigin;
    ups.letter = ups.north ? (east ? 'Z' : 'Y') : (east ? 'B' : 'A');
    return ups;
}

LatLong UpsToLatLong(double northing, double easting, bool north, int ellipsoidIndex,
                     GridScale* scale) {
    LatLong ll;
    ProjectionsOf(ellipsoidIndex)
        .ups.Reverse(north, easting - kUpsFalseOrigin, northing - kUpsFalseOrigin, ll.latitude,
                     ll.longitude, scale);
    return ll;
}
