// SPDX-License-Identifier: GPL-3.0-or-later

// Reference ellipsoids and the grids behind the Coordinate Conversion dialog:
// latitude/longitude <-> UTM by the exact transverse Mercator of
// TransverseMercator.h (Krueger's series to sixth order in n: a few
// nanometres within 3900 km of the central meridian, so well below a
// micrometre in every zone, the wide Norway and Svalbard zones included), and
// latitude/longitude <-> UPS by the polar stereographic projection of
// PolarStereographic.h for the polar caps. Angles in degrees, lengths in
// metres, all arithmetic in double.
#pragma once

#include <array>
#include <string_view>

#include "coordinates/PolarStereographic.h"
#include "coordinates/TransverseMercator.h"

struct Ellipsoid {
    std::string_view name;
    double a;  // equatorial radius, m
    double b;  // polar radius, m
};

// The dialog's list, in its order; index 0 is the default. The table keeps the
// polar radius as published with the list, not a flattening, so GRS 80 and
// NAD83/WGS84 differ only in the last digit of b. "Clake 1880" is the name
// users have always seen in the list and is kept as it stands.
// clang-format off
inline constexpr std::array<Ellipsoid, 11> kEllipsoids = {{
    {"NAD83/WGS84",                           6378137.0, 6356752.3142},
    {"GRS 80",                                6378137.0, 6356752.3141},
    {"WGS72",                                 6378135.0, 6356750.5},
    {"Australian 1965",                       6378160.0, 6356774.7},
    {"Krasovsky 1940",                        6378245.0, 6356863.0},
    {"International (1924) - Hayford (1909)", 6378388.0, 6356911.9},
    {"Clake 1880",                            6378249.1, 6356514.9},
    {"Clarke 1866 (NAD27)",                   6378206.4, 6356583.8},
    {"Airy 1830",                             6377563.4, 6356256.9},
    {"Bessel 1841",                           6377397.2, 6356079.0},
    {"Everest 1830",                          6377276.3, 6356075.4},
}};
// clang-format on

// The table entry at index; an index outside the table (a combo box with no
// selection reads as -1) falls back to entry 0 rather than reading past it.
const Ellipsoid& EllipsoidAt(int index);

// One letter per 8-degree band from -80 degrees upward, without I and O; the
// last letter repeats X so that 72..84 degrees is X throughout.
inline constexpr std::string_view kBandLetters = "CDEFGHJKLMNPQRSTUVWXX";
inline constexpr char kNoBandLetter = 'Z';  // south of -80 or north of 84 degrees

inline constexpr double kUtmScale = 0.9996;              // k0 on the central meridian
inline constexpr double kUtmFalseEasting = 500000.0;     // m
inline constexpr double kUtmFalseNorthingSouth = 1.0e7;  // m, southern hemisphere only
inline constexpr double kUpsScale = 0.994;               // k0 at the pole
inline constexpr double kUpsFalseOrigin = 2.0e6;         // m, false easting and northing

struct UtmPosition {
    double northing = 0;  // m, with the false northing added in the south
    double easting = 0;   // m, with the false easting
    int zone = 0;         // 1..60
    char band = kNoBandLetter;
    int southern = 0;  // 1 southern hemisphere, 0 northern
};

struct LatLong {
    double latitude = 0;   // degrees
    double longitude = 0;  // degrees
};

// Into [-180, 180) by whole turns (NaN and infinities give NaN).
double NormalizeLongitude(double longitude);

// Longitude is first brought into [-180, 180). The zone follows the
// longitude, with the Norway (56..64 N, 3..12 E: zone 32) and Svalbard
// (72..84 N: zones 31, 33, 35, 37) exceptions. Outside -80..84 degrees the
// band is 'Z' and the projection is applied all the same (exact up to the
// poles). A latitude of exactly 0 is northern. NaN gives NaN; zone and band
// stay in range even then. scale, when given, receives the meridian
// convergence and point scale.
UtmPosition LatLongToUtm(double latitude, double longitude, int ellipsoidIndex,
                         GridScale* scale = nullptr);

// southern selects the hemisphere (the band letter is not an input). zone is
// taken as given, meaningful or not; the longitude is that zone's central
// meridian plus the distance from it, not brought into [-180, 180).
LatLong UtmToLatLong(double northing, double easting, double zone, int southern, int ellipsoidIndex,
                     GridScale* scale = nullptr);

// The UTM northing of a latitude on any central meridian, with the false
// northing of its hemisphere: where a band begins on the grid.
double UtmMeridianNorthing(double latitude, int ellipsoidIndex);

// Whether UTM covers a latitude (its bands run from 80 S to 84 N, both
// included); beyond, the position is given in UPS.
inline bool UtmCovers(double latitude) {
    return latitude >= -80.0 && latitude <= 84.0;
}

struct UpsPosition {
    double northing = 0;  // m, with the false northing
    double easting = 0;   // m, with the false easting
    bool north = true;
    // A and Y (south and north) hold the western longitudes, 180 W up to 0;
    // B and Z the eastern ones, 0 up to 180 E.
    char letter = 'Z';
};

// The hemisphere is the latitude's (0 counts as north, though UPS is meant
// for the caps beyond 84 N and 80 S).
UpsPosition LatLongToUps(double latitude, double longitude, int ellipsoidIndex,
                         GridScale* scale = nullptr);
LatLong UpsToLatLong(double northing, double easting, bool north, int ellipsoidIndex,
                     GridScale* scale = nullptr);
