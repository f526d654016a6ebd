// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/Mgrs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/Translate.h"

namespace {

constexpr double kSquare = 100000.0;  // m, the lettered square
constexpr double kRowCycle = 2.0e6;   // m, the UTM row letters repeat
constexpr std::size_t kRowLetters = 20;
constexpr std::size_t kEvenZoneRowShift = 5;  // even zones start their rows at F
// UTM columns by zone modulo 3 (0, 1, 2), from easting 100 km.
constexpr std::string_view kUtmColumns[3] = {"STUVWXYZ", "ABCDEFGH", "JKLMNPQR"};
constexpr std::string_view kUtmRows = "ABCDEFGHJKLMNPQRSTUV";
constexpr std::string_view kUtmBands = "CDEFGHJKLMNPQRSTUVWX";

// The UPS caps' letters: each zone's columns and rows and the easting and
// northing where the first of them begins.
struct UpsLetters {
    std::string_view columns;
    double firstColumn;
    std::string_view rows;
    double firstRow;
};

UpsLetters UpsLettersOf(char zone) {
    constexpr std::string_view south = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    constexpr std::string_view north = "ABCDEFGHJKLMNP";
    switch (zone) {
        case 'A':
            return {"JKLPQRSTUXYZ", 800000.0, south, 800000.0};
        case 'B':
            return {"ABCFGHJKLPQR", 2000000.0, south, 800000.0};
        case 'Y':
            return {"RSTUXYZ", 1300000.0, north, 1300000.0};
        default:  // 'Z'
            return {"ABCFGHJ", 2000000.0, north, 1300000.0};
    }
}

// The digits of a distance within its square (0 <= within < 100 km),
// truncated exactly (the floor of the double's own value, not of a rounded
// product), zero-padded to digits places.
void AppendDigits(std::string& out, double within, int digits) {
    if (digits == 0)
        return;
    double value;
    if (digits <= kMgrsMetreDigits) {
        const double unit = std::pow(10.0, kMgrsMetreDigits - digits);  // 1 m .. 10 km, exact
        value = std::floor(within / unit);
        // The division rounds: the exact remainder puts the quotient right.
        const double rest = std::fma(-value, unit, within);
        if (rest < 0)
            value -= 1;
        else if (rest >= unit)
            value += 1;
    } else {
        const double scale = std::pow(10.0, digits - kMgrsMetreDigits);  // 10 .. 1e6, exact
        const double product = within * scale;
        value = std::floor(product);
        // A product rounded up onto a whole number was below it.
        if (value == product && std::fma(within, scale, -product) < 0)
            value -= 1;
    }
    const auto limit = static_cast<std::int64_t>(std::pow(10.0, digits)) - 1;
    const std::int64_t whole = std::clamp(static_cast<std::int64_t>(value), std::int64_t{0}, limit);
    std::string text = std::to_string(whole);
    out.append(static_cast<std::size_t>(digits) - text.size(), '0');
    out += text;
}

std::string Name(int ellipsoidIndex) {
    return std::string(EllipsoidAt(ellipsoidIndex).name);
}

std::string BandRange(double low, double high) {
    auto text = [](double lat) {
        const int whole = static_cast<int>(std::fabs(lat));
        return std::to_string(whole) + (lat < 0 ? " S" : lat > 0 ? " N" : "");
    };
    return Tr("%1 to %2", text(low), text(high));
}

MgrsSquare Refuse(std::string reason) {
    MgrsSquare square;
    square.error = std::move(reason);
    return square;
}

// The latitude of a square's centre must lie within its band or cap, give or
// take the half diagonal of the square (at most 0.64 degrees, for 100 km).
bool NearLatitudes(double latitude, double low, double high, double size) {
    const double slack = size * 0.7072 / 110000.0 + 1e-9;
    return latitude >= low - slack && latitude <= high + slack;
}

// The northing where each band's first parallel crosses the central
// meridian, worked out once per ellipsoid.
double BandStartNorthing(std::size_t band, int ellipsoidIndex) {
    using Bands = std::array<double, kUtmBands.size()>;
    static const std::array<Bands, kEllipsoids.size()> table = [] {
        std::array<Bands, kEllipsoids.size()> t{};
        for (std::size_t e = 0; e < t.size(); ++e) {
            for (std::size_t b = 0; b < kUtmBands.size(); ++b)
                t[e][b] =
                    UtmMeridianNorthing(-80.0 + 8.0 * static_cast<double>(b), static_cast<int>(e));
        }
        return t;
    }();
    const auto e = static_cast<std::size_t>(&EllipsoidAt(ellipsoidIndex) - kEllipsoids.data());
    return table[e][band];
}

// A reference's letters and digits, read off its compacted text.
struct MgrsParts {
    int zone = 0;  // 0 for a polar zone
    char band = 0;
    char columnLetter = 0;
    char rowLetter = 0;
    std::string_view digits;  // the easting's, then the northing's
};

// The reference without its blanks and in capitals into s; the reason when a
// character cannot be part of one, else empty.
std::string CompactMgrs(std::string_view text, std::string& s) {
    for (char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return Tr("an MGRS reference holds only letters, digits and blanks");
        s += c;
    }
    return {};
}

// The zone, band, square letters and digits of the compacted reference s;
// the reason when they do not make a reference, else empty.
std::string ReadMgrsParts(std::string_view s, MgrsParts& parts) {
    std::size_t i = 0;
    int zone = 0;
    while (i < s.size() && i < 3 && s[i] >= '0' && s[i] <= '9')
        zone = zone * 10 + (s[i++] - '0');
    if (i == 3)
        return Tr("a UTM zone has one or two digits");
    if (i > 0 && (zone < 1 || zone > 60))
        return Tr("there is no UTM zone %1 (1 to 60)", std::to_string(zone));
    if (i == s.size())
        return i > 0 ? Tr("the zone needs its latitude band letter") : Tr("the reference is empty");
    const char band = s[i++];
    if (zone > 0 && kUtmBands.find(band) == std::string_view::npos)
        return Tr("'%1' is not a latitude band (C to X, without I and O)", std::string(1, band));
    if (zone == 0 && std::string_view("ABYZ").find(band) == std::string_view::npos)
        return Tr("a reference starts with a UTM zone or a polar zone A, B, Y or Z, not '%1'",
                  std::string(1, band));
    // The Svalbard exception: 72..84 N lies in zones 31, 33, 35 and 37 only.
    if (band == 'X' && (zone == 32 || zone == 34 || zone == 36))
        return Tr("zone %1X is not used: Svalbard lies in 31X, 33X, 35X and 37X",
                  std::to_string(zone));
    if (s.size() - i < 2 || !(s[i] >= 'A' && s[i] <= 'Z') || !(s[i + 1] >= 'A' && s[i + 1] <= 'Z'))
        return Tr("the 100 km square needs two letters after the zone");
    parts.columnLetter = s[i];
    parts.rowLetter = s[i + 1];
    i += 2;
    const std::size_t count = s.size() - i;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (!(s[k] >= '0' && s[k] <= '9'))
            return Tr("only digits may follow the square's two letters");
    }
    if (count % 2 != 0)
        return Tr("the easting and the northing need as many digits each (%1 digits given)",
                  std::to_string(count));
    if (count > 2 * static_cast<std::size_t>(kMgrsMaxDigits))
        return Tr("at most 11 digits each (a micrometre)");
    parts.zone = zone;
    parts.band = band;
    parts.digits = s.substr(i);
    return {};
}

// Puts the corner of a UTM square, whose size is set, given its distances
// east and north within it; the reason when the square does not meet its
// band, else empty.
std::string PlaceUtmSquare(const MgrsParts& parts, double east, double northIn, int ellipsoidIndex,
                           MgrsSquare& square) {
    const int zone = parts.zone;
    const char band = parts.band;
    const char columnLetter = parts.columnLetter;
    const char rowLetter = parts.rowLetter;
    GridPosition& p = square.corner;
    const std::string_view columns = kUtmColumns[zone % 3];
    const std::size_t column = columns.find(columnLetter);
    if (column == std::string_view::npos)
        return Tr("column letter %1 is not used in zone %2 (only %3)", std::string(1, columnLetter),
                  std::to_string(zone), columns);
    const std::size_t row = kUtmRows.find(rowLetter);
    if (row == std::string_view::npos)
        return Tr("'%1' is not a row letter (A to V, without I and O)", std::string(1, rowLetter));
    p.easting = static_cast<double>(column + 1) * kSquare + east;
    // The row letter gives the northing modulo 2000 km; the band picks
    // the one cycle where the square can meet it: from 125 km below the
    // band's first parallel on the central meridian (a square's side, and
    // how far a parallel bends below that at a zone's edge).
    const double shift = zone % 2 == 0 ? static_cast<double>(kEvenZoneRowShift) : 0.0;
    const double rowNorthing =
        std::fmod(static_cast<double>(row) - shift + static_cast<double>(kRowLetters),
                  static_cast<double>(kRowLetters)) *
        kSquare;
    const std::size_t bandIndex = kUtmBands.find(band);
    const double low = -80.0 + 8.0 * static_cast<double>(bandIndex);
    const double high = band == 'X' ? 84.0 : low + 8.0;
    const double from = BandStartNorthing(bandIndex, ellipsoidIndex) - 125000.0;
    const double squareNorthing =
        rowNorthing + kRowCycle * std::ceil((from - rowNorthing) / kRowCycle);
    p.north = band >= 'N';
    p.northing = squareNorthing + northIn;
    const LatLong centre = GridToLatLong(square.Centre(), ellipsoidIndex);
    if ((p.north && squareNorthing < 0) || (!p.north && squareNorthing >= 1.0e7) ||
        !NearLatitudes(centre.latitude, low, high, square.size))
        return Tr("square %1 does not meet band %2 (%3)", std::string{columnLetter, rowLetter},
                  std::string(1, band), BandRange(low, high));
    return {};
}

// Puts the corner of a polar square, whose size is set, given its distances
// east and north within it; the reason when the square lies outside its cap,
// else empty.
std::string PlaceUpsSquare(const MgrsParts& parts, double east, double northIn, int ellipsoidIndex,
                           MgrsSquare& square) {
    GridPosition& p = square.corner;
    const UpsLetters letters = UpsLettersOf(parts.band);
    const std::size_t column = letters.columns.find(parts.columnLetter);
    if (column == std::string_view::npos)
        return Tr("column letter %1 is not used in polar zone %2 (only %3)",
                  std::string(1, parts.columnLetter), std::string(1, parts.band), letters.columns);
    const std::size_t row = letters.rows.find(parts.rowLetter);
    if (row == std::string_view::npos)
        return Tr("row letter %1 is not used in polar zone %2 (only %3)",
                  std::string(1, parts.rowLetter), std::string(1, parts.band), letters.rows);
    p.north = parts.band == 'Y' || parts.band == 'Z';
    p.easting = letters.firstColumn + static_cast<double>(column) * kSquare + east;
    p.northing = letters.firstRow + static_cast<double>(row) * kSquare + northIn;
    const LatLong centre = GridToLatLong(square.Centre(), ellipsoidIndex);
    const bool inCap = p.north ? NearLatitudes(centre.latitude, 84.0, 90.0, square.size)
                               : NearLatitudes(centre.latitude, -90.0, -80.0, square.size);
    if (!inCap)
        return p.north ? Tr("square %1 lies outside the polar cap (north of 84 N)",
                            std::string{parts.columnLetter, parts.rowLetter})
                       : Tr("square %1 lies outside the polar cap (south of 80 S)",
                            std::string{parts.columnLetter, parts.rowLetter});
    return {};
}

}  // namespace

GridPosition GridOfUtm(const UtmPosition& utm) {
    return {utm.zone, utm.band, utm.southern == 0, utm.easting, utm.northing};
}

GridPosition GridOfUps(const UpsPosition& ups) {
    return {0, ups.letter, ups.north, ups.easting, ups.northing};
}

GridPosition LatLongToGrid(double latitude, double longitude, int ellipsoidIndex) {
    if (UtmCovers(latitude))
        return GridOfUtm(LatLongToUtm(latitude, longitude, ellipsoidIndex));
    return GridOfUps(LatLongToUps(latitude, longitude, ellipsoidIndex));
}

LatLong GridToLatLong(const GridPosition& p, int ellipsoidIndex) {
    if (p.zone > 0)
        return UtmToLatLong(p.northing, p.easting, p.zone, p.north ? 0 : 1, ellipsoidIndex);
    return UpsToLatLong(p.northing, p.easting, p.north, ellipsoidIndex);
}

bool MgrsDefinedOn(int ellipsoidIndex) {
    const std::string_view name = EllipsoidAt(ellipsoidIndex).name;
    return name == "NAD83/WGS84" || name == "GRS 80" || name == "WGS72";
}

std::string FormatMgrs(const GridPosition& p, int digits) {
    digits = std::clamp(digits, 0, kMgrsMaxDigits);
    const double column = std::floor(p.easting / kSquare);
    const double row = std::floor(p.northing / kSquare);
    std::string out;
    if (p.zone >= 1 && p.zone <= 60) {
        // Columns 1..8 of the zone: easting 100 to 900 km.
        if (!(column >= 1 && column <= 8 && p.northing >= 0 && p.northing < 1.0e7))
            return {};
        if (kUtmBands.find(p.band) == std::string_view::npos)
            return {};
        const std::size_t shift = p.zone % 2 == 0 ? kEvenZoneRowShift : 0;
        out = std::to_string(p.zone);
        if (p.zone < 10)
            out.insert(0, 1, '0');
        out += p.band;
        out += kUtmColumns[p.zone % 3][static_cast<std::size_t>(column) - 1];
        out += kUtmRows[(static_cast<std::size_t>(row) + shift) % kRowLetters];
    } else if (p.zone == 0) {
        const UpsLetters letters = UpsLettersOf(p.band);
        const double c = column - letters.firstColumn / kSquare;
        const double r = row - letters.firstRow / kSquare;
        if (!(c >= 0 && c < static_cast<double>(letters.columns.size()) && r >= 0 &&
              r < static_cast<double>(letters.rows.size())))
            return {};
        out = p.band;
        out += letters.columns[static_cast<std::size_t>(c)];
        out += letters.rows[static_cast<std::size_t>(r)];
    } else {
        return {};
    }
    AppendDigits(out, p.easting - column * kSquare, digits);
    AppendDigits(out, p.northing - row * kSquare, digits);
    return out;
}

GridPosition MgrsSquare::Centre() const {
    GridPosition centre = corner;
    centre.easting += size / 2;
    centre.northing += size / 2;
    return centre;
}

MgrsSquare ParseMgrs(std::string_view text, int ellipsoidIndex) {
    if (!MgrsDefinedOn(ellipsoidIndex))
        return Refuse(Tr("MGRS is not defined on %1: its letters belong to WGS84, GRS 80 and WGS72",
                         Name(ellipsoidIndex)));
    std::string s;
    if (std::string error = CompactMgrs(text, s); !error.empty())
        return Refuse(std::move(error));
    if (s.empty())
        return Refuse(Tr("the MGRS reference is empty"));
    MgrsParts parts;
    if (std::string error = ReadMgrsParts(s, parts); !error.empty())
        return Refuse(std::move(error));

    const int digits = static_cast<int>(parts.digits.size() / 2);
    double eastDigits = 0, northDigits = 0;
    for (int k = 0; k < digits; ++k) {
        eastDigits = eastDigits * 10 + (parts.digits[static_cast<std::size_t>(k)] - '0');
        northDigits = northDigits * 10 + (parts.digits[static_cast<std::size_t>(digits + k)] - '0');
    }
    // Whole metres and more are exact; below the metre, one division each.
    const double scale = std::pow(10.0, std::abs(digits - kMgrsMetreDigits));
    const bool fine = digits > kMgrsMetreDigits;
    const double east = fine ? eastDigits / scale : eastDigits * scale;
    const double northIn = fine ? northDigits / scale : northDigits * scale;

    MgrsSquare square;
    square.digits = digits;
    square.size = fine ? 1.0 / scale : scale;
    square.corner.zone = parts.zone;
    square.corner.band = parts.band;
    std::string error = parts.zone > 0
                            ? PlaceUtmSquare(parts, east, northIn, ellipsoidIndex, square)
                            : PlaceUpsSquare(parts, east, northIn, ellipsoidIndex, square);
    if (!error.empty())
        return Refuse(std::move(error));
    return square;
}
