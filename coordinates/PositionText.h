// SPDX-License-Identifier: GPL-3.0-or-later

// Positions as people type and paste them: one angle ("40.446", "-79.982",
// "40.446 N", "40°26′46″N", "40 26 46.5", "40d 26m 46s", "N40°26.767′"), a
// pair of them, a UTM or UPS position ("17T 589138 4477813", easting first),
// or an MGRS reference ("17TNE8913877813"). And the texts the dialog shows.
// Text is UTF-8; the degree, prime and double prime signs may be the
// typographic ones or the ASCII stand-ins ' and ".
#pragma once

#include <string>
#include <string_view>

#include "coordinates/Utm.h"

enum class Axis { Latitude, Longitude };

struct AngleRead {
    double degrees = 0;
    std::string error;  // empty when read
    // The text is a well-formed angle and only its value is out of range
    // (latitude beyond 90, longitude beyond 180).
    bool outOfRange = false;
};

// One angle, in decimal degrees or degrees, minutes and seconds; only the
// last part may have decimals, minutes and seconds are below 60. A latitude
// takes N or S (before or after it), a longitude E or W; S and W, like a
// minus, make it negative. A latitude beyond -90..90 or a longitude beyond
// -180..180 is refused.
AngleRead ReadAngle(std::string_view text, Axis axis);

enum class PositionForm { Degrees, Utm, Ups, Mgrs };

struct PositionRead {
    LatLong position;
    PositionForm form = PositionForm::Degrees;
    std::string error;  // empty when read
};

// A whole position in any of the forms above. A pair of angles is split
// where both halves read (the latitude first), at a comma if there is one;
// an MGRS reference stands for its square's south-west corner.
PositionRead ReadPosition(std::string_view text, int ellipsoidIndex);

// A number as a grid field holds it: optional blanks and sign, digits with
// an optional decimal point, nothing else.
bool ReadGridNumber(std::string_view text, double& value);

// The UTM zone field: "16 S", "16S" or "16" (the band letter is not read:
// the hemisphere buttons decide), or a UPS zone letter A, B, Y or Z.
struct ZoneRead {
    int zone = 0;  // 1..60, or 0 for UPS
    char ups = 0;  // the UPS letter when zone is 0
    std::string error;
};
ZoneRead ReadZone(std::string_view text);

struct DmsTexts {
    std::string degrees;  // with the sign of the whole angle ("-0" between -1 and 0)
    std::string minutes;
    std::string seconds;  // to 0.0001 seconds of arc
};

// Rounded to 0.0001 seconds of arc, carried into minutes and degrees.
DmsTexts FormatDms(double degrees);

// Decimal degrees to 8 places (about a millimetre); -0 shows as 0.
std::string FormatDegrees(double degrees);
