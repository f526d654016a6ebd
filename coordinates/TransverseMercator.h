// SPDX-License-Identifier: GPL-3.0-or-later

// The transverse Mercator projection by Krueger's series to sixth order in the
// third flattening n, summed by Clenshaw's method, forward and inverse, with
// the meridian convergence and the point scale.
//
// Source: C. F. F. Karney, "Transverse Mercator with an accuracy of a few
// nanometers", J. Geodesy 85(8), 475-485 (2011), eqs. (7)-(21) and the
// coefficients of eqs. (35) and (36). The paper states an error below 5 nm
// within 3900 km of the central meridian for the Earth's ellipsoids. The
// forward conformal latitude is computed in closed form; the inverse takes
// the geodetic latitude from the conformal one by the paper's series in n to
// n^6, whose truncation (about 4e-20 rad) lies far below rounding.
//
// Angles in degrees, lengths in metres. x is the distance east of the central
// meridian, y north of the equator, both already multiplied by the scale on
// the central meridian; neither false easting nor false northing is added.
#pragma once

// Point scale and meridian convergence of a projection at one point.
struct GridScale {
    double convergence = 0;  // degrees, clockwise from true north to grid north
    double scale = 0;        // grid distance over ellipsoid distance
};

class TransverseMercator {
  public:
    // a: equatorial radius, b: polar radius (m), k0: scale on the central
    // meridian. The series' coefficients are computed here, once.
    TransverseMercator(double a, double b, double k0);

    // latitude in [-90, 90]; dlon = longitude minus the central meridian, in
    // (-90, 90). scale may be null when the convergence and scale are not
    // wanted (they cost about a third more).
    void Forward(double latitude, double dlon, double& x, double& y,
                 GridScale* scale = nullptr) const;

    // The inverse of Forward: latitude and dlon in degrees.
    void Reverse(double x, double y, double& latitude, double& dlon,
                 GridScale* scale = nullptr) const;

    double EquatorialRadius() const { return a_; }
    double Eccentricity() const { return e_; }

  private:
    static constexpr int kOrder = 6;
    double a_;
    double k0_;
    double e2_;                 // first eccentricity squared
    double e_;                  // first eccentricity
    double e2m_;                // 1 - e^2
    double k0A_;                // k0 times the rectifying radius
    double aOverA_;             // A / a, for the point scale
    double tauFar_;             // tau / tau' near the poles: exp(e atanh e)
    double alpha_[kOrder + 1];  // forward, alpha_[1..6]
    double beta_[kOrder + 1];   // inverse, beta_[1..6]
    double kappa_[kOrder + 1];  // conformal to geodetic latitude, kappa_[1..6]
};

// tau' = tan of the conformal latitude from tau = tan of the geodetic one.
double ConformalTan(double tau, double e);
// The inverse of ConformalTan, by Newton's method (two or three steps).
double GeodeticTan(double taup, double e, double e2m, double tauFar);
