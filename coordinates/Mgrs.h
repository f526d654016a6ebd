// SPDX-License-Identifier: GPL-3.0-or-later

// The Military Grid Reference System over UTM (80 S to 84 N) and UPS (the
// polar caps): zone and band, the letters of the 100 km square, and as many
// digits of easting and northing within it as the precision asks, truncated
// (a reference names the square that holds the point, never the nearest).
//
// Lettering: the current scheme of DMA Technical Manual 8358.1, "Datums,
// Ellipsoids, Grids, and Grid Reference Systems" (1990), its part on the
// Military Grid Reference System: UTM columns A-H,
// J-R, S-Z by zone modulo 3 from easting 100 km; rows A-V without I and O,
// repeating every 2000 km, starting at F in even zones; the UPS caps with
// their own columns and rows. That lettering belongs to WGS84 and the
// ellipsoids that share its square layout (GRS 80, WGS72); the older
// ellipsoids used another row lettering, not given here.
#pragma once

#include <string>
#include <string_view>

#include "coordinates/Utm.h"

// A position on the UTM or UPS grid.
struct GridPosition {
    int zone = 0;         // 1..60 on UTM, 0 on UPS
    char band = 'N';      // UTM latitude band C..X, or the UPS letter A, B, Y or Z
    bool north = true;    // the hemisphere (on UTM: band N and above)
    double easting = 0;   // m, with the false easting
    double northing = 0;  // m, with the false northing
};

// UTM where it reaches (80 S to 84 N, both included), UPS beyond.
GridPosition LatLongToGrid(double latitude, double longitude, int ellipsoidIndex);
LatLong GridToLatLong(const GridPosition& position, int ellipsoidIndex);

GridPosition GridOfUtm(const UtmPosition& utm);
GridPosition GridOfUps(const UpsPosition& ups);

// Digits of easting and northing each: 0 names the 100 km square, 5 the
// metre, 11 the micrometre.
inline constexpr int kMgrsMetreDigits = 5;
inline constexpr int kMgrsMaxDigits = 11;

// Whether the lettering above is defined on an ellipsoid of the table.
bool MgrsDefinedOn(int ellipsoidIndex);

// The reference of a grid position ("17TNE8913877813"), or an empty text
// when the position lies outside the squares the lettering covers (a UTM
// easting beyond 100..900 km, or a UPS position far outside its cap).
// digits is clamped to 0..11.
std::string FormatMgrs(const GridPosition& position, int digits);

struct MgrsSquare {
    GridPosition corner;  // the square's south-west corner
    int digits = 0;       // of easting and northing each
    double size = 0;      // m, the square's side
    std::string error;    // empty when the reference was read

    // The square's centre, the best single position for it.
    GridPosition Centre() const;
};

// Reads a reference: blanks anywhere, either case. On an ellipsoid where the
// lettering is not defined, or for a malformed reference, error says why.
MgrsSquare ParseMgrs(std::string_view text, int ellipsoidIndex);
