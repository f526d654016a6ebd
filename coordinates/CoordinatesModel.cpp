#include "coordinates/CoordinatesModel.h"

#include <limits>

#include "base/NumberText.h"

namespace {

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

// The D/M/S member behind an edit id, or nullptr for the text fields.
template <class Model>
auto DmsMember(Model& m, int id) -> decltype(&m.latitudeDms.degrees) {
    switch (id) {
        case coords_id::kLatitudeDegrees:
            return &m.latitudeDms.degrees;
        case coords_id::kLatitudeMinutes:
            return &m.latitudeDms.minutes;
        case coords_id::kLatitudeSeconds:
            return &m.latitudeDms.seconds;
        case coords_id::kLongitudeDegrees:
            return &m.longitudeDms.degrees;
        case coords_id::kLongitudeMinutes:
            return &m.longitudeDms.minutes;
        case coords_id::kLongitudeSeconds:
            return &m.longitudeDms.seconds;
        default:
            return nullptr;
    }
}

template <class Model>
auto TextMember(Model& m, int id) -> decltype(&m.latitude) {
    switch (id) {
        case coords_id::kLatitude:
            return &m.latitude;
        case coords_id::kLongitude:
            return &m.longitude;
        case coords_id::kNorthing:
            return &m.northing;
        case coords_id::kEasting:
            return &m.easting;
        case coords_id::kZone:
            return &m.zone;
        default:
            return nullptr;
    }
}

constexpr int kReadingOrder[] = {coords_id::kLatitude,
                                 coords_id::kLongitude,
                                 coords_id::kLatitudeDegrees,
                                 coords_id::kLatitudeMinutes,
                                 coords_id::kLatitudeSeconds,
                                 coords_id::kLongitudeDegrees,
                                 coords_id::kLongitudeMinutes,
                                 coords_id::kLongitudeSeconds,
                                 coords_id::kNorthing,
                                 coords_id::kEasting,
                                 coords_id::kZone};

std::string Fixed3(double value) {
    return FormatDouble('f', 3, value);
}

void SetUtm(CoordinatesModel& m, const UtmPosition& utm) {
    m.northing = Fixed3(utm.northing);
    m.easting = Fixed3(utm.easting);
    m.zone = std::to_string(utm.zone) + ' ' + utm.band;
    m.hemisphere = utm.southern;
}

void FromDecimal(CoordinatesModel& m) {
    const double lat = ParseDouble(m.latitude);
    const double lon = ParseDouble(m.longitude);
    m.latitudeDms = DecimalToDms(lat);
    m.longitudeDms = DecimalToDms(lon);
    SetUtm(m, LatLongToUtm(lat, lon, m.ellipsoid));
}

void FromDms(CoordinatesModel& m) {
    const double lat = DmsToDecimal(m.latitudeDms);
    const double lon = DmsToDecimal(m.longitudeDms);
    m.latitude = Fixed3(lat);
    m.longitude = Fixed3(lon);
    SetUtm(m, LatLongToUtm(lat, lon, m.ellipsoid));
}

void FromUtm(CoordinatesModel& m) {
    // The zone is the number at the start of the first two characters, so
    // "16 S" and "5 T" give 16 and 5 and the band letter is ignored.
    const std::string_view zoneHead = std::string_view(m.zone).substr(0, 2);
    const int zoneNumber = static_cast<int>(ParseInteger(zoneHead, 10).value_or(0));
    const LatLong ll = UtmToLatLong(ParseDouble(m.northing), ParseDouble(m.easting), zoneNumber,
                                    m.hemisphere, m.ellipsoid);
    m.longitudeDms = DecimalToDms(ll.longitude);
    m.latitudeDms = DecimalToDms(ll.latitude);
    m.latitude = Fixed3(ll.latitude);
    m.longitude = Fixed3(ll.longitude);
}

}  // namespace

void CoordinatesModel::Open(CoordinateControls& controls) {
    {
        UpdateScope scope(updating_);
        WriteTo(controls);
    }
    controls.SelectEllipsoid(0);
    ChangeEllipsoid(0, controls);
}

bool CoordinatesModel::ChangeEllipsoid(int index, CoordinateControls& controls) {
    if (updating_)
        return false;
    ellipsoid = index;
    return Recompute(CoordinateNotation::Decimal, controls);
}

bool CoordinatesModel::Recompute(CoordinateNotation from, CoordinateControls& controls) {
    UpdateScope scope(updating_);
    if (!scope.Owner())
        return false;
    if (std::optional<int> bad = ReadFrom(controls))
        controls.TellNotWholeNumber(NotWholeNumberMessage(*bad));
    switch (from) {
        case CoordinateNotation::Decimal:
            FromDecimal(*this);
            break;
        case CoordinateNotation::Dms:
            FromDms(*this);
            break;
        case CoordinateNotation::Utm:
            FromUtm(*this);
            break;
    }
    WriteTo(controls);
    return true;
}

std::optional<int> CoordinatesModel::ReadFrom(const CoordinateControls& controls) {
    ellipsoid = controls.EllipsoidSelection();
    for (int id : kReadingOrder) {
        const std::string text = controls.EditText(id);
        if (int* member = DmsMember(*this, id)) {
            const std::optional<int> value = ParseWholeNumber(text);
            if (!value)
                return id;
            *member = *value;
        } else {
            *TextMember(*this, id) = text;
        }
    }
    hemisphere = controls.CheckedHemisphere();
    return std::nullopt;
}

void CoordinatesModel::WriteTo(CoordinateControls& controls) const {
    if (controls.EllipsoidSelection() != ellipsoid)
        controls.SelectEllipsoid(ellipsoid);
    for (int id = coords_id::kFirstEdit; id <= coords_id::kLastEdit; ++id) {
        const std::string text = EditTextOf(id);
        if (controls.EditText(id) != text)
            controls.SetEditText(id, text);
    }
    if (controls.CheckedHemisphere() != hemisphere)
        controls.CheckHemisphere(hemisphere);
}

std::string CoordinatesModel::EditTextOf(int id) const {
    if (const int* member = DmsMember(*this, id))
        return std::to_string(*member);
    if (const std::string* text = TextMember(*this, id))
        return *text;
    return {};
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    text.remove_prefix(start);
    if (text.empty() || !(text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9')))
        return std::nullopt;
    std::size_t used = 0;
    const std::optional<std::int64_t> value = ParseInteger(text, 10, &used);
    if (used == 0 || !value)
        return std::nullopt;
    for (std::size_t i = used; i < text.size(); ++i) {
        if (!blank(text[i]))
            return std::nullopt;
    }
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::string NotWholeNumberMessage(int id) {
    std::string_view what;
    switch (id) {
        case coords_id::kLatitudeDegrees:
        case coords_id::kLongitudeDegrees:
            what = "degrees";
            break;
        case coords_id::kLatitudeMinutes:
        case coords_id::kLongitudeMinutes:
            what = "minutes";
            break;
        default:
            what = "seconds";
            break;
    }
    return "Please enter a whole number of " + std::string(what) + ".";
}

bool CoordinateKeyAllowed(char32_t character) {
    constexpr std::u32string_view allowed = U"-0123456789.\b";
    return allowed.find(character) != std::u32string_view::npos;
}

std::string_view HemisphereName(int hemisphere) {
    return hemisphere == 1 ? "Southern" : "Northern";
}
