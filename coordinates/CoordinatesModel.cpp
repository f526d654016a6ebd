// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/CoordinatesModel.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/Translate.h"
#include "coordinates/Mgrs.h"

namespace {

using namespace coords_id;

// Holds the model's update guard for a recomputation: writing a field from
// inside it raises that field's change notification, which must not
// recompute again. Only the outermost scope clears the guard.
class UpdateScope {
  public:
    explicit UpdateScope(bool& updating) : updating_(updating), owner_(!updating) {
        updating_ = true;
    }
    ~UpdateScope() {
        if (owner_)
            updating_ = false;
    }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;
    bool Owner() const { return owner_; }

  private:
    bool& updating_;
    bool owner_;
};

constexpr int kMetres = kMgrsMetreDigits;  // MGRS beside UTM: to the metre

int Index(CoordinateGroup g) {
    return static_cast<int>(g);
}

std::string Fixed3(double value) {
    return FormatDouble('f', 3, value);
}

// A field written only when its text changes, so the caret stays put.
void Put(CoordinateControls& c, int id, const std::string& text) {
    if (c.EditText(id) != text)
        c.SetEditText(id, text);
}

// "latitude: not an angle ...", but "latitude 91 is outside -90 to 90".
std::string Named(const char* field, const AngleRead& read) {
    return read.outOfRange ? read.error : Tr("%1: %2", field, read.error);
}

// The three D/M/S fields as one angle text for ReadAngle; empty parts are
// left out, so 40 and 26.767 with empty seconds read as 40 26.767'.
std::string DmsAngleText(const CoordinateControls& c, int degreesId) {
    std::string text;
    const char marks[] = {'d', '\'', '"'};
    for (int i = 0; i < 3; ++i) {
        const std::string part = c.EditText(degreesId + i);
        if (part.find_first_not_of(' ') != std::string::npos)
            text += part + marks[i] + ' ';
    }
    return text;
}

bool Usable(const LatLong& p) {
    return std::fabs(p.latitude) <= 90.0 && std::isfinite(p.longitude);
}

}  // namespace

CoordinateGroup GroupOf(int id) {
    if (id == kLatitude || id == kLongitude)
        return CoordinateGroup::Decimal;
    if (id >= kNorthing && id <= kZone)
        return CoordinateGroup::Grid;
    if (id == kMgrs)
        return CoordinateGroup::Mgrs;
    if (id == kPosition)
        return CoordinateGroup::Position;
    return CoordinateGroup::Dms;
}

void CoordinatesModel::Open(CoordinateControls& controls) {
    UpdateScope scope(updating_);
    ellipsoid = 0;
    position = {33.732075, -84.90558};
    controls.SelectEllipsoid(0);
    Put(controls, kLatitude, "33.732075");
    Put(controls, kLongitude, "-84.90558");
    Write(CoordinateGroup::Decimal, controls);
}

bool CoordinatesModel::ChangeEllipsoid(int index, CoordinateControls& controls) {
    if (updating_)
        return false;
    UpdateScope scope(updating_);
    ellipsoid = index;
    // The angles are the position; only the grid and MGRS depend on the
    // ellipsoid. Writing from the decimal group leaves what is typed there.
    Write(CoordinateGroup::Decimal, controls);
    return true;
}

bool CoordinatesModel::Recompute(CoordinateGroup from, CoordinateControls& controls) {
    UpdateScope scope(updating_);
    if (!scope.Owner())
        return false;
    ellipsoid = controls.EllipsoidSelection();
    std::string error;
    if (Read(from, controls, error)) {
        Write(from, controls);
    } else {
        messages_[Index(from)] = error;
        controls.ShowGroupMessage(from, error);
    }
    return true;
}

bool CoordinatesModel::Read(CoordinateGroup from, const CoordinateControls& c, std::string& error) {
    LatLong read;
    switch (from) {
        case CoordinateGroup::Position: {
            const std::string text = c.EditText(kPosition);
            if (text.find_first_not_of(" \t") == std::string::npos)
                return false;  // a cleared field says nothing
            const PositionRead p = ReadPosition(text, ellipsoid);
            error = p.error;
            read = p.position;
            break;
        }
        case CoordinateGroup::Decimal:
        case CoordinateGroup::Dms: {
            const bool decimal = from == CoordinateGroup::Decimal;
            const AngleRead lat =
                ReadAngle(decimal ? c.EditText(kLatitude) : DmsAngleText(c, kLatitudeDegrees),
                          Axis::Latitude);
            const AngleRead lon =
                ReadAngle(decimal ? c.EditText(kLongitude) : DmsAngleText(c, kLongitudeDegrees),
                          Axis::Longitude);
            error = !lat.error.empty()   ? Named(Tr("latitude"), lat)
                    : !lon.error.empty() ? Named(Tr("longitude"), lon)
                                         : "";
            read = {lat.degrees, lon.degrees};
            break;
        }
        case CoordinateGroup::Grid: {
            double northing = 0, easting = 0;
            const ZoneRead zone = ReadZone(c.EditText(kZone));
            if (!ReadGridNumber(c.EditText(kNorthing), northing))
                error = Tr("northing: not a number of metres");
            else if (!ReadGridNumber(c.EditText(kEasting), easting))
                error = Tr("easting: not a number of metres");
            else if (!zone.error.empty())
                error = zone.error;
            else if (zone.zone == 0)
                read =
                    UpsToLatLong(northing, easting, zone.ups == 'Y' || zone.ups == 'Z', ellipsoid);
            else
                read = UtmToLatLong(northing, easting, zone.zone,
                                    c.CheckedHemisphere() == 1 ? 1 : 0, ellipsoid);
            if (error.empty() && !Usable(read))
                error = Tr("not a position on the grid");
            break;
        }
        case CoordinateGroup::Mgrs: {
            const MgrsSquare square = ParseMgrs(c.EditText(kMgrs), ellipsoid);
            error = square.error;
            if (error.empty())
                read = GridToLatLong(square.corner, ellipsoid);
            break;
        }
    }
    if (!error.empty())
        return false;
    position = {read.latitude, NormalizeLongitude(read.longitude)};
    if (position.longitude == -180.0 && read.longitude > 0)
        position.longitude = 180.0;  // keep a typed 180 E as it was
    return true;
}

void CoordinatesModel::Write(CoordinateGroup from, CoordinateControls& c) {
    for (std::string& m : messages_)
        m.clear();
    const double lat = position.latitude, lon = position.longitude;
    if (from != CoordinateGroup::Position)
        Put(c, kPosition, "");
    if (from != CoordinateGroup::Decimal) {
        Put(c, kLatitude, FormatDegrees(lat));
        Put(c, kLongitude, FormatDegrees(lon));
    }
    if (from != CoordinateGroup::Dms) {
        for (const auto& [id, value] :
             {std::pair{kLatitudeDegrees, lat}, {kLongitudeDegrees, lon}}) {
            const DmsTexts dms = FormatDms(value);
            Put(c, id, dms.degrees);
            Put(c, id + 1, dms.minutes);
            Put(c, id + 2, dms.seconds);
        }
    }
    const GridPosition grid = LatLongToGrid(lat, lon, ellipsoid);
    const bool ups = grid.zone == 0;
    if (from != CoordinateGroup::Grid) {
        Put(c, kNorthing, Fixed3(grid.northing));
        Put(c, kEasting, Fixed3(grid.easting));
        Put(c, kZone,
            ups ? std::string(1, grid.band) : std::to_string(grid.zone) + ' ' + grid.band);
    }
    // The buttons follow the grid, unless the user is choosing them for UTM.
    if ((from != CoordinateGroup::Grid || ups) && c.CheckedHemisphere() != (grid.north ? 0 : 1))
        c.CheckHemisphere(grid.north ? 0 : 1);
    c.ShowGridName(ups ? "UPS" : "UTM");
    std::string& mgrsNote = messages_[Index(CoordinateGroup::Mgrs)];
    if (from != CoordinateGroup::Mgrs) {
        const std::string reference =
            MgrsDefinedOn(ellipsoid) ? FormatMgrs(grid, kMetres) : std::string();
        Put(c, kMgrs, reference);
        if (!MgrsDefinedOn(ellipsoid))
            mgrsNote = Tr("MGRS is not defined on %1", EllipsoidAt(ellipsoid).name);
        else if (reference.empty())
            mgrsNote = Tr("outside the lettered squares of MGRS");
    }
    for (int g = 0; g < kCoordinateGroups; ++g)
        c.ShowGroupMessage(static_cast<CoordinateGroup>(g), messages_[g]);
}

bool CoordinateKeyAllowed(int id, char32_t character) {
    const bool numeric = (id >= kLatitudeDegrees && id <= kLatitudeSeconds) ||
                         (id >= kLongitudeDegrees && id <= kLongitudeSeconds) || id == kNorthing ||
                         id == kEasting;
    if (numeric) {
        constexpr std::u32string_view allowed = U"-0123456789.\b";
        return allowed.find(character) != std::u32string_view::npos;
    }
    return character == U'\b' || (character >= 0x20 && character != 0x7f);
}

std::string_view HemisphereName(int hemisphere) {
    return hemisphere == 1 ? "Southern" : "Northern";
}
