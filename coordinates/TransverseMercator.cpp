// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/TransverseMercator.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// alpha_j and beta_j as polynomials in n, the n^6 coefficient first and the
// n^1 coefficient last, for Horner's rule (Karney 2011, eqs. (35), (36)).
// clang-format off
constexpr double kAlpha[6][6] = {
    {7891.0 / 37800, -127.0 / 288, 41.0 / 180, 5.0 / 16, -2.0 / 3, 1.0 / 2},
    {-1983433.0 / 1935360, 281.0 / 630, 557.0 / 1440, -3.0 / 5, 13.0 / 48, 0},
    {167603.0 / 181440, 15061.0 / 26880, -103.0 / 140, 61.0 / 240, 0, 0},
    {6601661.0 / 7257600, -179.0 / 168, 49561.0 / 161280, 0, 0, 0},
    {-3418889.0 / 1995840, 34729.0 / 80640, 0, 0, 0, 0},
    {212378941.0 / 319334400, 0, 0, 0, 0, 0},
};
constexpr double kBeta[6][6] = {
    {96199.0 / 604800, -81.0 / 512, -1.0 / 360, 37.0 / 96, -2.0 / 3, 1.0 / 2},
    {-1118711.0 / 3870720, 46.0 / 105, -437.0 / 1440, 1.0 / 15, 1.0 / 48, 0},
    {5569.0 / 90720, -209.0 / 4480, -37.0 / 840, 17.0 / 480, 0, 0},
    {-830251.0 / 7257600, -11.0 / 504, 4397.0 / 161280, 0, 0, 0},
    {-108847.0 / 3991680, 4583.0 / 161280, 0, 0, 0, 0},
    {20648693.0 / 638668800, 0, 0, 0, 0, 0},
};
// The geodetic latitude from the conformal one, phi = chi + sum kappa_j
// sin(2 j chi), kappa_j as above (Karney 2011, appendix): truncated at n^6 it
// is off by about n^7, 4e-20 rad, and agrees with Newton's method on the
// closed form to 2.2e-16 rad over the whole quadrant.
constexpr double kKappa[6][6] = {
    {-2854.0 / 675, 26.0 / 45, 116.0 / 45, -2.0, -2.0 / 3, 2.0},
    {2323.0 / 945, 2704.0 / 315, -227.0 / 45, -8.0 / 5, 7.0 / 3, 0},
    {73814.0 / 2835, -1262.0 / 105, -136.0 / 35, 56.0 / 15, 0, 0},
    {-399572.0 / 14175, -332.0 / 35, 4279.0 / 630, 0, 0, 0},
    {-144838.0 / 6237, 4174.0 / 315, 0, 0, 0, 0},
    {601676.0 / 22275, 0, 0, 0, 0, 0},
};
// clang-format on

// c[0] n^6 + c[1] n^5 + ... + c[5] n.
double SeriesInN(const double (&c)[6], double n) {
    double sum = 0;
    for (double coefficient : c)
        sum = (sum + coefficient) * n;
    return sum;
}

// sigma of the conformal latitude, sinh(e atanh(e sin phi)).
double Sigma(double sinPhi, double e) {
    return std::sinh(e * std::atanh(e * sinPhi));
}

double ConformalTanOf(double tau, double tau1, double sinPhi, double e) {
    const double sigma = Sigma(sinPhi, e);
    return tau * std::sqrt(1.0 + sigma * sigma) - sigma * tau1;
}

// Sum over j of c[j] sin(2 j zeta) and 1 + sign * sum of 2 j c[j] cos(2 j zeta),
// zeta = xi + i eta, by Clenshaw's recurrence in complex arithmetic, given
// sin, cos of 2 xi and sinh, cosh of 2 eta.
struct ClenshawSums {
    double sumR, sumI;      // the sine series
    double derivR, derivI;  // 1 + sign * its derivative
};

ClenshawSums Clenshaw(const double* c, int order, double s2, double c2, double sh2, double ch2,
                      double sign, bool derivative) {
    // A = 2 cos(2 zeta); the recurrence is b_k = c_k + A b_(k+1) - b_(k+2).
    const double ar = 2.0 * c2 * ch2;
    const double ai = -2.0 * s2 * sh2;
    double yr0 = 0, yi0 = 0, yr1 = 0, yi1 = 0;
    double zr0 = 0, zi0 = 0, zr1 = 0, zi1 = 0;
    for (int k = order; k >= 1; --k) {
        const double tr = c[k] + ar * yr0 - ai * yi0 - yr1;
        const double ti = ar * yi0 + ai * yr0 - yi1;
        yr1 = yr0;
        yi1 = yi0;
        yr0 = tr;
        yi0 = ti;
        if (derivative) {
            const double ur = 2.0 * k * c[k] + ar * zr0 - ai * zi0 - zr1;
            const double ui = ar * zi0 + ai * zr0 - zi1;
            zr1 = zr0;
            zi1 = zi0;
            zr0 = ur;
            zi0 = ui;
        }
    }
    ClenshawSums out{};
    // sum = b_1 sin(2 zeta), sin(2 zeta) = (s2 ch2, c2 sh2).
    const double sr = s2 * ch2;
    const double si = c2 * sh2;
    out.sumR = yr0 * sr - yi0 * si;
    out.sumI = yr0 * si + yi0 * sr;
    if (derivative) {
        // derivative = z_1 cos(2 zeta) - z_2, cos(2 zeta) = A / 2.
        const double dr = 0.5 * (zr0 * ar - zi0 * ai) - zr1;
        const double di = 0.5 * (zr0 * ai + zi0 * ar) - zi1;
        out.derivR = 1.0 + sign * dr;
        out.derivI = sign * di;
    }
    return out;
}

// sinh and cosh from one expm1, accurate for small arguments too.
void SinhCosh(double x, double& sh, double& ch) {
    const double u = std::expm1(x);
    const double inverse = 1.0 / (1.0 + u);  // e^-x
    sh = 0.5 * (u + u * inverse);
    ch = sh + inverse;
}

}  // namespace

double ConformalTan(double tau, double e) {
    const double tau1 = std::sqrt(1.0 + tau * tau);
    return ConformalTanOf(tau, tau1, tau / tau1, e);
}

double GeodeticTan(double taup, double e, double e2m, double tauFar) {
    // Beyond 1/sqrt(epsilon) tau is tau' * exp(e atanh e) to within the
    // rounding of a double (the error falls as 1/tau^2), infinity included.
    constexpr double kFar = 6.7e7;
    if (!(std::fabs(taup) <= kFar))
        return taup * tauFar;
    constexpr double kTolerance = 1.5e-9;  // sqrt(epsilon) / 10: one more step is exact
    double tau = std::fabs(taup) > 70.0 ? taup * tauFar : taup / e2m;
    for (int i = 0; i < 5; ++i) {
        const double tau1 = std::sqrt(1.0 + tau * tau);
        const double taupa = ConformalTanOf(tau, tau1, tau / tau1, e);
        const double dtau = (taup - taupa) * (1.0 + e2m * tau * tau) /
                            (e2m * tau1 * std::sqrt(1.0 + taupa * taupa));
        tau += dtau;
        if (!(std::fabs(dtau) >= kTolerance * std::fmax(1.0, std::fabs(tau))))
            break;
    }
    return tau;
}

TransverseMercator::TransverseMercator(double a, double b, double k0) : a_(a), k0_(k0) {
    const double n = (a - b) / (a + b);
    e2_ = 4.0 * n / ((1.0 + n) * (1.0 + n));
    e_ = std::sqrt(e2_);
    e2m_ = 1.0 - e2_;
    const double n2 = n * n;
    // Rectifying radius A = a / (1 + n) (1 + n^2/4 + n^4/64 + n^6/256).
    const double rectifying = a / (1.0 + n) * (1.0 + n2 * (1.0 / 4 + n2 * (1.0 / 64 + n2 / 256)));
    k0A_ = k0 * rectifying;
    aOverA_ = rectifying / a;
    tauFar_ = std::exp(e_ * std::atanh(e_));
    alpha_[0] = beta_[0] = kappa_[0] = 0;
    for (int j = 1; j <= kOrder; ++j) {
        alpha_[j] = SeriesInN(kAlpha[j - 1], n);
        beta_[j] = SeriesInN(kBeta[j - 1], n);
        kappa_[j] = SeriesInN(kKappa[j - 1], n);
    }
}

void TransverseMercator::Forward(double latitude, double dlon, double& x, double& y,
                                 GridScale* scale) const {
    const double phi = latitude * kDegree;
    const double lam = dlon * kDegree;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double sinLam = std::sin(lam);
    const double cosLam = std::cos(lam);
    const double tau1 = 1.0 / cosPhi;  // sqrt(1 + tau^2) for |latitude| <= 90
    const double tau = sinPhi * tau1;
    const double taup = ConformalTanOf(tau, std::fabs(tau1), sinPhi, e_);

    // Gauss-Schreiber: xi' = atan2(tau', cos lam), eta' = asinh(sin lam / r),
    // and the sines and cosines of 2 xi', 2 eta' without further calls.
    const double taup1 = std::sqrt(1.0 + taup * taup);
    const double r = std::sqrt(taup * taup + cosLam * cosLam);
    const double xip = std::atan2(taup, cosLam);
    const double etap = std::asinh(sinLam / r);
    const double sx = taup / r, cx = cosLam / r;
    const double she = sinLam / r, che = taup1 / r;
    const double s2 = 2.0 * sx * cx, c2 = (cx - sx) * (cx + sx);
    const double sh2 = 2.0 * she * che, ch2 = che * che + she * she;

    const ClenshawSums sums = Clenshaw(alpha_, kOrder, s2, c2, sh2, ch2, 1.0, scale != nullptr);
    y = k0A_ * (xip + sums.sumR);
    x = k0A_ * (etap + sums.sumI);
    if (!scale)
        return;
    // dzeta/dzeta' = p' - i q'; gamma = gamma' + atan(q'/p'), k = k0 k' k''.
    const double gammap = std::atan2(taup * sinLam, taup1 * cosLam);
    const double gammapp = std::atan2(-sums.derivI, sums.derivR);
    const double kp = std::sqrt(e2m_ + e2_ * cosPhi * cosPhi) * std::fabs(tau1) / r;
    const double kpp = aOverA_ * std::hypot(sums.derivR, sums.derivI);
    scale->convergence = (gammap + gammapp) / kDegree;
    scale->scale = k0_ * kp * kpp;
}

void TransverseMercator::Reverse(double x, double y, double& latitude, double& dlon,
                                 GridScale* scale) const {
    const double xi = y / k0A_;
    const double eta = x / k0A_;
    const double s2 = std::sin(2.0 * xi);
    const double c2 = std::cos(2.0 * xi);
    double sh2, ch2;
    SinhCosh(2.0 * eta, sh2, ch2);
    const ClenshawSums sums = Clenshaw(beta_, kOrder, s2, c2, sh2, ch2, -1.0, scale != nullptr);
    const double xip = xi - sums.sumR;
    const double etap = eta - sums.sumI;

    const double sxp = std::sin(xip);
    const double cxp = std::cos(xip);
    double shp, chp;
    SinhCosh(etap, shp, chp);
    // Gauss-Schreiber back: tan chi = sin xi' / r, and 2 chi's sine and
    // cosine from the same three numbers (r^2 + sin^2 xi' = cosh^2 eta').
    const double r = std::sqrt(shp * shp + cxp * cxp);
    const double chi = std::atan2(sxp, r);
    const double cosh2 = chp * chp;
    const double s2chi = 2.0 * sxp * r / cosh2;
    const double c2chi = (r - sxp) * (r + sxp) / cosh2;
    // Clenshaw for the real sine series in 2 chi.
    double b0 = 0, b1 = 0;
    for (int k = kOrder; k >= 1; --k) {
        const double b = kappa_[k] + 2.0 * c2chi * b0 - b1;
        b1 = b0;
        b0 = b;
    }
    const double phi = chi + b0 * s2chi;
    latitude = phi / kDegree;
    dlon = std::atan2(shp, cxp) / kDegree;
    if (!scale)
        return;
    // dzeta'/dzeta = p + i q; gamma = gamma' + atan(q/p), k = k0 k' / |p + i q| A/a.
    const double gammap = std::atan2(sxp * shp, cxp * chp);
    const double gammapp = std::atan2(sums.derivI, sums.derivR);
    const double tau = std::tan(phi);
    const double kp = std::sqrt(e2_ + e2m_ * (1.0 + tau * tau)) * r;
    const double kpp = aOverA_ / std::hypot(sums.derivR, sums.derivI);
    scale->convergence = (gammap + gammapp) / kDegree;
    scale->scale = k0_ * kp * kpp;
}
