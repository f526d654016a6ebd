// SPDX-License-Identifier: GPL-3.0-or-later

// The Coordinate Conversion dialog without its widgets: the texts behind the
// fields, and the recomputation that keeps a position in step across its
// notations (a pasted position, decimal degrees, degrees/minutes/seconds,
// UTM or UPS, MGRS) as the user edits any one of them. A group whose fields
// do not read keeps its text and says why beside it; the other groups keep
// the last position that did read. The dialog (and the command line)
// implement CoordinateControls over their own fields.
#pragma once

#include <string>
#include <string_view>

#include "coordinates/PositionText.h"
#include "coordinates/Utm.h"

// Resource and control ids of the dialog.
namespace coords_id {
inline constexpr int kDialog = 319;
inline constexpr int kEllipsoid = 1031;  // drop-down list, table order
inline constexpr int kLatitude = 1032;
inline constexpr int kLatitudeDegrees = 1033;
inline constexpr int kLatitudeMinutes = 1034;
inline constexpr int kLatitudeSeconds = 1035;
inline constexpr int kLongitude = 1036;
inline constexpr int kLongitudeDegrees = 1037;
inline constexpr int kLongitudeMinutes = 1038;
inline constexpr int kLongitudeSeconds = 1039;
inline constexpr int kNorthing = 1040;
inline constexpr int kEasting = 1041;
inline constexpr int kZone = 1042;      // "16 S" on UTM, the polar zone letter on UPS
inline constexpr int kNorthern = 1043;  // radio, hemisphere 0
inline constexpr int kSouthern = 1044;  // radio, hemisphere 1
inline constexpr int kMgrs = 1045;
inline constexpr int kPosition = 1046;  // any form, typed or pasted
// The edits are the contiguous ids 1032..1042 and 1045..1046.
inline constexpr int kFirstEdit = kLatitude;
inline constexpr int kLastEdit = kPosition;
inline constexpr bool IsEdit(int id) {
    return (id >= kLatitude && id <= kZone) || id == kMgrs || id == kPosition;
}
}  // namespace coords_id

// The fields that are read together, and beside which a reason is shown.
enum class CoordinateGroup { Position, Decimal, Dms, Grid, Mgrs };
inline constexpr int kCoordinateGroups = 5;

// The group an edit belongs to.
CoordinateGroup GroupOf(int id);

// The dialog's fields as a recomputation sees them.
class CoordinateControls {
  public:
    virtual ~CoordinateControls() = default;
    virtual int EllipsoidSelection() const = 0;  // -1 when nothing is selected
    virtual std::string EditText(int id) const = 0;
    virtual int CheckedHemisphere() const = 0;  // 0 Northern, 1 Southern, -1 neither
    virtual void SelectEllipsoid(int index) = 0;
    virtual void SetEditText(int id, const std::string& text) = 0;
    virtual void CheckHemisphere(int hemisphere) = 0;
    // Beside a group: why its fields did not read, or a note ("" clears it).
    virtual void ShowGroupMessage(CoordinateGroup group, const std::string& message) = 0;
    // The grid group's title: "UTM", or "UPS" on the polar caps.
    virtual void ShowGridName(const std::string& name) = 0;
};

// Fields held in memory: the command line's "dialog", and the tests'.
class MemoryCoordinateControls : public CoordinateControls {
  public:
    int selection = -1;
    std::string texts[coords_id::kLastEdit - coords_id::kFirstEdit + 1];
    int hemisphere = 0;
    std::string messages[kCoordinateGroups];
    std::string gridName;

    std::string& Text(int id) { return texts[id - coords_id::kFirstEdit]; }
    const std::string& Message(CoordinateGroup g) const { return messages[static_cast<int>(g)]; }

    int EllipsoidSelection() const override { return selection; }
    std::string EditText(int id) const override { return texts[id - coords_id::kFirstEdit]; }
    int CheckedHemisphere() const override { return hemisphere; }
    void SelectEllipsoid(int index) override { selection = index; }
    void SetEditText(int id, const std::string& text) override { Text(id) = text; }
    void CheckHemisphere(int h) override { hemisphere = h; }
    void ShowGroupMessage(CoordinateGroup g, const std::string& message) override {
        messages[static_cast<int>(g)] = message;
    }
    void ShowGridName(const std::string& name) override { gridName = name; }
};

class CoordinatesModel {
  public:
    // The position when the dialog opens, and the ellipsoid.
    int ellipsoid = 0;
    LatLong position{33.732075, -84.90558};

    // The dialog's opening: item 0 of the (already filled) ellipsoid list is
    // selected, the decimal fields show the opening position as typed
    // ("33.732075", "-84.90558") and every other notation follows.
    void Open(CoordinateControls& controls);

    // One recomputation from the group the user edited: read its fields; if
    // they read, move the position there and write every other group; if not,
    // show why beside the group and leave every field as it is. Returns false,
    // doing nothing, while another recomputation runs (its own writes into
    // the fields come back here as change notifications).
    bool Recompute(CoordinateGroup from, CoordinateControls& controls);

    // The ellipsoid list's selection handler: the angles stay, the grid and
    // MGRS fields follow.
    bool ChangeEllipsoid(int index, CoordinateControls& controls);

    // The message beside a group after the last recomputation ("" for none).
    const std::string& GroupMessage(CoordinateGroup g) const {
        return messages_[static_cast<int>(g)];
    }

    // Set while this model's recomputation runs, its writes into the fields
    // included.
    bool Updating() const { return updating_; }

  private:
    bool Read(CoordinateGroup from, const CoordinateControls& controls, std::string& error);
    void Write(CoordinateGroup from, CoordinateControls& controls);

    bool updating_ = false;
    std::string messages_[kCoordinateGroups];
};

// The keyboard filter: the degrees, minutes and seconds fields and the
// northing and easting take only "-0123456789." and backspace; the other
// fields take any printable text (hemisphere letters, degree signs, a zone's
// band, an MGRS reference, a pasted position).
bool CoordinateKeyAllowed(int id, char32_t character);

// "Northern" / "Southern", the captions of the two hemisphere buttons.
std::string_view HemisphereName(int hemisphere);
