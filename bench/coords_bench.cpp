// SPDX-License-Identifier: GPL-3.0-or-later

// UTM against GeographicLib on one grid of points: throughput of the forward
// and inverse conversions against UTMUPS (and its TransverseMercator alone),
// MGRS formatting from UTM and reading back to UTM (against GeographicLib's
// MGRS), and, with --accuracy, a markdown table of how far our projection
// lies from the exact transverse Mercator of elliptic functions
// (TransverseMercatorExact) across a zone, for bench/README.md.
#include <benchmark/benchmark.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <GeographicLib/TransverseMercatorExact.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "coordinates/Mgrs.h"
#include "coordinates/Utm.h"

namespace {

using GeographicLib::UTMUPS;

struct Point {
    double lat, lon;
    int zone;
    bool northp;
    double easting, northing;  // UTM with false easting and northing
};

// Every 2 degrees of latitude from -79 to 83 and every 3 degrees of
// longitude: 82 x 120 = 9840 points, all inside the UTM latitude range, with
// GeographicLib's UTM position of each for the inverse runs.
const std::vector<Point>& Grid() {
    static const std::vector<Point> grid = [] {
        std::vector<Point> points;
        for (double lat = -79.0; lat <= 83.0; lat += 2.0) {
            for (double lon = -178.5; lon < 180.0; lon += 3.0) {
                Point p{lat, lon, 0, true, 0, 0};
                UTMUPS::Forward(lat, lon, p.zone, p.northp, p.easting, p.northing);
                points.push_back(p);
            }
        }
        return points;
    }();
    return grid;
}

void BM_Forward_Ours(benchmark::State& state) {
    for (auto _ : state) {
        for (const Point& p : Grid()) {
            const UtmPosition utm = LatLongToUtm(p.lat, p.lon, 0);
            benchmark::DoNotOptimize(utm);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Grid().size()));
}
BENCHMARK(BM_Forward_Ours);

void BM_Forward_GeographicLib_UTMUPS(benchmark::State& state) {
    for (auto _ : state) {
        for (const Point& p : Grid()) {
            int zone;
            bool northp;
            double x, y;
            UTMUPS::Forward(p.lat, p.lon, zone, northp, x, y);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Grid().size()));
}
BENCHMARK(BM_Forward_GeographicLib_UTMUPS);

// The projection alone, without UTMUPS's zone choice and range checks.
void BM_Forward_GeographicLib_TransverseMercator(benchmark::State& state) {
    const GeographicLib::TransverseMercator& tm = GeographicLib::TransverseMercator::UTM();
    for (auto _ : state) {
        for (const Point& p : Grid()) {
            double x, y;
            tm.Forward(p.zone * 6.0 - 183.0, p.lat, p.lon, x, y);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Grid().size()));
}
BENCHMARK(BM_Forward_GeographicLib_TransverseMercator);

void BM_Inverse_Ours(benchmark::State& state) {
    for (auto _ : state) {
        for (const Point& p : Grid()) {
            const LatLong ll = UtmToLatLong(p.northing, p.easting, p.zone, p.northp ? 0 : 1, 0);
            benchmark::DoNotOptimize(ll);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Grid().size()));
}
BENCHMARK(BM_Inverse_Ours);

void BM_Inverse_GeographicLib_UTMUPS(benchmark::State& state) {
    for (auto _ : state) {
        for (const Point& p : Grid()) {
            double lat, lon;
            UTMUPS::Reverse(p.zone, p.northp, p.easting, p.northing, lat, lon);
            benchmark::DoNotOptimize(lat);
            benchmark::DoNotOptimize(lon);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Grid().size()));
}
BENCHMARK(BM_Inverse_GeographicLib_UTMUPS);

void BM_Inverse_GeographicLib_TransverseMercator(benchmark::State& state) {
    const GeographicLib::TransverseMercator& tm = GeographicLib::TransverseMercator::UTM();
    for (auto _ : state) {
        for (const Point& p : Grid()) {
            double lat, lon;
            tm.Reverse(p.zone * 6.0 - 183.0, p.easting - 500000.0,
                       p.northp ? p.northing : p.northing - 1e7, lat, lon);
            benchmark::DoNotOptimize(lat);
            benchmark::DoNotOptimize(lon);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Grid().size()));
}
BENCHMARK(BM_Inverse_GeographicLib_TransverseMercator);

// ---- MGRS ----------------------------------------------------------------

// The grid's points as UTM positions (ours) and their metre references.
struct MgrsPoint {
    UtmPosition utm;
    std::string text;
};

const std::vector<MgrsPoint>& MgrsPoints() {
    static const std::vector<MgrsPoint> points = [] {
        std::vector<MgrsPoint> list;
        for (const Point& p : Grid()) {
            const UtmPosition utm = LatLongToUtm(p.lat, p.lon, 0);
            list.push_back({utm, FormatMgrs(GridOfUtm(utm), kMgrsMetreDigits)});
        }
        return list;
    }();
    return points;
}

void BM_MgrsFormat_Ours(benchmark::State& state) {
    for (auto _ : state) {
        for (const MgrsPoint& p : MgrsPoints()) {
            std::string text = FormatMgrs(GridOfUtm(p.utm), kMgrsMetreDigits);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(MgrsPoints().size()));
}
BENCHMARK(BM_MgrsFormat_Ours);

void BM_MgrsFormat_GeographicLib(benchmark::State& state) {
    for (auto _ : state) {
        for (const Point& p : Grid()) {
            std::string text;
            GeographicLib::MGRS::Forward(p.zone, p.northp, p.easting, p.northing, p.lat,
                                         kMgrsMetreDigits, text);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Grid().size()));
}
BENCHMARK(BM_MgrsFormat_GeographicLib);

void BM_MgrsParse_Ours(benchmark::State& state) {
    for (auto _ : state) {
        for (const MgrsPoint& p : MgrsPoints()) {
            const MgrsSquare square = ParseMgrs(p.text, 0);
            benchmark::DoNotOptimize(square.corner);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(MgrsPoints().size()));
}
BENCHMARK(BM_MgrsParse_Ours);

void BM_MgrsParse_GeographicLib(benchmark::State& state) {
    for (auto _ : state) {
        for (const MgrsPoint& p : MgrsPoints()) {
            int zone, digits;
            bool northp;
            double x, y;
            GeographicLib::MGRS::Reverse(p.text, zone, northp, x, y, digits, false);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(MgrsPoints().size()));
}
BENCHMARK(BM_MgrsParse_GeographicLib);

// ---- Accuracy ----------------------------------------------------------

// The exact projection on the very ellipsoid of the table's entry 0.
struct Reference {
    const Ellipsoid& el = kEllipsoids[0];
    const double f = 1.0 - el.b / el.a;
    GeographicLib::TransverseMercatorExact exact{el.a, f, kUtmScale};
    GeographicLib::Geodesic geodesic{el.a, f};

    // Exact UTM of (lat, lon) in the given zone: easting, northing.
    void Utm(double lat, double lon, int zone, double& easting, double& northing) const {
        double x, y;
        exact.Forward(zone * 6.0 - 183.0, lat, lon, x, y);
        easting = x + kUtmFalseEasting;
        northing = lat < 0 ? y + kUtmFalseNorthingSouth : y;
    }
};

struct Errors {
    double forwardNm = 0;  // our grid position against the exact one
    double inverseNm = 0;  // our position from the exact grid position
};

// Both errors at one point, in the zone UTM picks for it.
Errors ErrorsAt(const Reference& ref, double lat, double lon) {
    const UtmPosition ours = LatLongToUtm(lat, lon, 0);
    double easting, northing;
    ref.Utm(lat, lon, ours.zone, easting, northing);
    Errors e;
    e.forwardNm = std::hypot(ours.easting - easting, ours.northing - northing) * 1e9;
    const LatLong back = UtmToLatLong(northing, easting, ours.zone, lat < 0 ? 1 : 0, 0);
    double s12;
    ref.geodesic.Inverse(lat, lon, back.latitude, back.longitude, s12);
    e.inverseNm = s12 * 1e9;
    return e;
}

// Largest errors at a distance (degrees of longitude) west of a central
// meridian, over a latitude range, keeping to points UTM puts in that zone.
Errors LargestAt(const Reference& ref, double offset, double lat0, double lat1, int zone) {
    Errors worst;
    const double lon = zone * 6.0 - 183.0 - offset;
    for (double lat = lat0; lat <= lat1 + 1e-9; lat += 0.25) {
        if (LatLongToUtm(lat, lon, 0).zone != zone)
            continue;
        const Errors e = ErrorsAt(ref, lat, lon);
        worst.forwardNm = std::max(worst.forwardNm, e.forwardNm);
        worst.inverseNm = std::max(worst.inverseNm, e.inverseNm);
    }
    return worst;
}

void PrintAccuracy() {
    const Reference ref;
    std::printf(
        "Largest error against the exact transverse Mercator, NAD83/WGS84, by distance\n"
        "west of the central meridian; latitudes -80..84 every 0.25 degrees.\n\n");
    std::printf("| From the central meridian | Forward (grid position) | Inverse (position) |\n");
    std::printf("|---|---|---|\n");
    for (double d : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0}) {
        // Zone 31 (central meridian 3 E) covers 0..6 E at every latitude
        // outside the Norway and Svalbard widenings.
        Errors worst;
        for (auto [lat0, lat1] : {std::pair{-80.0, 55.75}, std::pair{64.0, 71.75}}) {
            const Errors e = LargestAt(ref, d, lat0, lat1, 31);
            worst.forwardNm = std::max(worst.forwardNm, e.forwardNm);
            worst.inverseNm = std::max(worst.inverseNm, e.inverseNm);
        }
        const double km = d * 111.32 * std::cos(0.0);
        std::printf("| %.1f deg (%.0f km at the equator) | %.2f nm | %.2f nm |\n", d, km,
                    worst.forwardNm, worst.inverseNm);
    }
    // Only the widened zones reach further from their central meridian.
    for (double d : {4.0, 5.0, 6.0}) {
        const Errors norway = LargestAt(ref, d, 56.0, 63.75, 32);     // 3..12 E
        const Errors svalbard = LargestAt(ref, -d, 72.0, 83.75, 31);  // 0..9 E
        const Errors worst{std::max(norway.forwardNm, svalbard.forwardNm),
                           std::max(norway.inverseNm, svalbard.inverseNm)};
        std::printf("| %.1f deg (Norway 56..64 N, Svalbard 72..84 N only) | %.2f nm | %.2f nm |\n",
                    d, worst.forwardNm, worst.inverseNm);
    }

    std::printf("\nThe reference positions (ours against exact):\n\n");
    std::printf("| Latitude, longitude | Zone | From the central meridian | Forward | Inverse |\n");
    std::printf("|---|---|---|---|---|\n");
    const double examples[][2] = {
        {33.732075, -84.90558}, {-33.8688, 151.2093}, {60, 5}, {78, 15}, {0, 0}};
    for (const auto& x : examples) {
        const UtmPosition utm = LatLongToUtm(x[0], x[1], 0);
        const Errors e = ErrorsAt(ref, x[0], x[1]);
        std::printf("| %g, %g | %d%c | %.2f deg | %.2f nm | %.2f nm |\n", x[0], x[1], utm.zone,
                    utm.band, std::fabs(x[1] - (utm.zone * 6.0 - 183.0)), e.forwardNm, e.inverseNm);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--accuracy") == 0) {
            PrintAccuracy();
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
