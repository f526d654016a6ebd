// The Coordinate Conversion dialog without its widgets: the members behind the
// fields, the three recomputations that keep decimal degrees, degrees/minutes/
// seconds and UTM in step, and the texts the fields show. The dialog (and the
// command line) implement CoordinateControls over their own fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
inline constexpr int kZone = 1042;
inline constexpr int kNorthern = 1043;  // radio, hemisphere 0
inline constexpr int kSouthern = 1044;  // radio, hemisphere 1
// The edits are the contiguous ids 1032..1042.
inline constexpr int kFirstEdit = kLatitude;
inline constexpr int kLastEdit = kZone;
}  // namespace coords_id

// Which notation the user edited; the other two are recomputed from it.
enum class CoordinateNotation { Decimal, Dms, Utm };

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
    // A degrees, minutes or seconds field did not hold a whole number; modal.
    virtual void TellNotWholeNumber(const std::string& message) = 0;
};

// Fields held in memory: the command line's "dialog", and the tests'.
class MemoryCoordinateControls : public CoordinateControls {
  public:
    int selection = -1;
    std::string texts[coords_id::kLastEdit - coords_id::kFirstEdit + 1];
    int hemisphere = 0;
    std::string lastMessage;
    int messages = 0;

    std::string& Text(int id) { return texts[id - coords_id::kFirstEdit]; }

    int EllipsoidSelection() const override { return selection; }
    std::string EditText(int id) const override { return texts[id - coords_id::kFirstEdit]; }
    int CheckedHemisphere() const override { return hemisphere; }
    void SelectEllipsoid(int index) override { selection = index; }
    void SetEditText(int id, const std::string& text) override { Text(id) = text; }
    void CheckHemisphere(int h) override { hemisphere = h; }
    void TellNotWholeNumber(const std::string& message) override {
        lastMessage = message;
        ++messages;
    }
};

class CoordinatesModel {
  public:
    // Members and their values when the dialog opens.
    int ellipsoid = 0;
    std::string latitude = "33.732075";
    std::string longitude = "-84.90558";
    DmsAngle latitudeDms;
    DmsAngle longitudeDms;
    int hemisphere = 0;
    std::string northing = "0";
    std::string easting = "0";
    std::string zone = "0";

    // The dialog's opening: the members go into the fields, item 0 of the
    // (already filled) ellipsoid list is selected and its selection handler
    // runs, which fills the D/M/S and UTM fields from the default position.
    void Open(CoordinateControls& controls);

    // One recomputation from the notation the user edited: read every field
    // into its member, recompute the other notations, write every member back.
    // Returns false, doing nothing, while another recomputation runs (its own
    // writes into the fields come back here as change notifications).
    bool Recompute(CoordinateNotation from, CoordinateControls& controls);

    // The ellipsoid list's selection handler.
    bool ChangeEllipsoid(int index, CoordinateControls& controls);

    // Reads the fields into the members in the dialog's reading order (list,
    // 1032, 1036, 1033..1035, 1037..1039, 1040..1042, hemisphere). Stops at a
    // degrees, minutes or seconds field that is not a whole number, leaving it
    // and every later member as they were, and returns that field's id.
    std::optional<int> ReadFrom(const CoordinateControls& controls);

    // Writes every member into its field; a field whose text would not change
    // is left untouched, so the caret stays where the user is typing.
    void WriteTo(CoordinateControls& controls) const;

    // The text the member behind an edit shows (ids 1032..1042).
    std::string EditTextOf(int id) const;

    // Set while this model's recomputation runs, its writes into the fields
    // included.
    bool Updating() const { return updating_; }

  private:
    bool updating_ = false;
};

// A whole number as a D/M/S field takes it: optional blanks, an optional sign,
// decimal digits, optional blanks, within the int range. "05" reads as 5;
// empty text, a lone "-" and "1.5" are not whole numbers.
std::optional<int> ParseWholeNumber(std::string_view text);

std::string NotWholeNumberMessage(int id);

// The keyboard filter: the only characters that may be typed into the
// dialog's controls are "-0123456789." and backspace.
bool CoordinateKeyAllowed(char32_t character);

// "Northern" / "Southern", the captions of the two hemisphere buttons.
std::string_view HemisphereName(int hemisphere);
