// SPDX-License-Identifier: GPL-3.0-or-later

// The polar stereographic projection on the ellipsoid, the projection of the
// Universal Polar Stereographic grid, forward and inverse with the meridian
// convergence and the point scale. It is conformal and exact: the conformal
// latitude is computed in closed form and inverted by Newton's method (as in
// TransverseMercator.h), with no series to truncate.
//
// Source: J. P. Snyder, "Map Projections: A Working Manual", USGS Professional
// Paper 1395 (1987), chapter 21, the polar aspect of the ellipsoidal
// stereographic projection, written with the tangent of the conformal
// latitude as in C. F. F. Karney, J. Geodesy 85(8), 475-485 (2011), eq. (7).
//
// Angles in degrees, lengths in metres. x points along the meridian 90 E, y
// along 180 from the north pole and along 0 from the south pole, both without
// a false origin.
#pragma once

#include "coordinates/TransverseMercator.h"

class PolarStereographic {
  public:
    // a: equatorial radius, b: polar radius (m), k0: scale at the pole.
    PolarStereographic(double a, double b, double k0);

    // north: the projection centred on the north pole, else the south pole.
    // Meant for the latitudes of its own hemisphere; the other one projects
    // ever further out.
    void Forward(bool north, double latitude, double longitude, double& x, double& y,
                 GridScale* scale = nullptr) const;
    void Reverse(bool north, double x, double y, double& latitude, double& longitude,
                 GridScale* scale = nullptr) const;

  private:
    double a_;
    double k0_;
    double e_;
    double e2m_;
    double tauFar_;
    double rhoScale_;  // 2 k0 a / (sqrt(1 - e^2) exp(e atanh e))
};
