// SPDX-License-Identifier: GPL-3.0-or-later

// The position reader and the MGRS reader on arbitrary text. Besides
// crashes, leaks and undefined behaviour: a position that reads lies on the
// Earth (latitude within 90, longitude within 180) and one that does not says
// why; an MGRS reference that reads names a square whose centre formats back
// to a reference of the same square.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coordinates/Mgrs.h"
#include "coordinates/PositionText.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

constexpr int kWgs84 = 0;
constexpr int kBessel = 9;  // no MGRS there

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int ellipsoid : {kWgs84, kBessel}) {
        const PositionRead read = ReadPosition(text, ellipsoid);
        if (read.error.empty())
            Check(std::fabs(read.position.latitude) <= 90.0 &&
                  std::fabs(read.position.longitude) <= 180.0);
    }
    for (Axis axis : {Axis::Latitude, Axis::Longitude}) {
        const AngleRead angle = ReadAngle(text, axis);
        const double limit = axis == Axis::Latitude ? 90.0 : 180.0;
        Check(angle.error.empty() ? std::fabs(angle.degrees) <= limit
                                  : !angle.outOfRange || std::fabs(angle.degrees) > limit);
    }
    const MgrsSquare square = ParseMgrs(text, kWgs84);
    if (square.error.empty()) {
        const std::string again = FormatMgrs(square.Centre(), square.digits);
        const MgrsSquare back = ParseMgrs(again, kWgs84);
        Check(back.error.empty() && back.corner.zone == square.corner.zone &&
              std::fabs(back.corner.easting - square.corner.easting) <= 1e-8 &&
              std::fabs(back.corner.northing - square.corner.northing) <= 1e-8);
    }
    Check(!ParseMgrs(text, kBessel).error.empty());
    const ZoneRead zone = ReadZone(text);
    Check(!zone.error.empty() || (zone.zone >= 1 && zone.zone <= 60) || zone.ups != 0);
    return 0;
}
