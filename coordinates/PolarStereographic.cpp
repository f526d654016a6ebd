// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/PolarStereographic.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

PolarStereographic::PolarStereographic(double a, double b, double k0) : a_(a), k0_(k0) {
    const double n = (a - b) / (a + b);
    const double e2 = 4.0 * n / ((1.0 + n) * (1.0 + n));
    e_ = std::sqrt(e2);
    e2m_ = 1.0 - e2;
    tauFar_ = std::exp(e_ * std::atanh(e_));
    rhoScale_ = 2.0 * k0 * a / (std::sqrt(e2m_) * tauFar_);
}

void PolarStereographic::Forward(bool north, double latitude, double longitude, double& x,
                                 double& y, GridScale* scale) const {
    // From the colatitude, exact near the pole where it matters: 90 - latitude
    // loses nothing there, and the pole itself has rho 0.
    const double colatitude = (90.0 - (north ? latitude : -latitude)) * kDegree;
    const double sinPhi = std::cos(colatitude);
    const double cosPhi = std::sin(colatitude);
    const double lam = longitude * kDegree;
    const double tau = sinPhi / cosPhi;
    double rho = 0;
    if (cosPhi != 0) {
        const double taup = ConformalTan(tau, e_);
        const double taup1 = std::sqrt(1.0 + taup * taup);
        // t = tan(pi/4 - chi/2) = sqrt(1 + tau'^2) - tau', without cancellation.
        const double t = taup >= 0 ? 1.0 / (taup1 + taup) : taup1 - taup;
        rho = rhoScale_ * t;
    }
    x = rho * std::sin(lam);
    y = (north ? -rho : rho) * std::cos(lam);
    if (!scale)
        return;
    // k = rho / (nu cos phi) = rho / a sqrt(1 + (1 - e^2) tau^2).
    scale->scale = cosPhi == 0 ? k0_ : rho / a_ * std::sqrt(1.0 + e2m_ * tau * tau);
    scale->convergence = north ? longitude : -longitude;
}

void PolarStereographic::Reverse(bool north, double x, double y, double& latitude,
                                 double& longitude, GridScale* scale) const {
    const double rho = std::hypot(x, y);
    const double t = rho / rhoScale_;
    // tau' = (1/t - t) / 2; infinite at the pole itself.
    const double taup = (1.0 / t - t) / 2.0;
    const double tau = GeodeticTan(taup, e_, e2m_, tauFar_);
    const double phi = std::atan(tau) / kDegree;
    latitude = north ? phi : -phi;
    longitude = std::atan2(x, north ? -y : y) / kDegree;
    if (!scale)
        return;
    const double at = std::fabs(tau);
    // sqrt(1 + (1 - e^2) tau^2) without overflow for the huge tau of a point
    // a hair from the pole; the pole itself has the scale k0.
    const double root = at > 1e8 ? std::sqrt(e2m_) * at : std::sqrt(1.0 + e2m_ * tau * tau);
    scale->scale = rho == 0 ? k0_ : rho / a_ * root;
    scale->convergence = north ? longitude : -longitude;
}
