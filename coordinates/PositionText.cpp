// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/PositionText.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/NumberText.h"
#include "base/Translate.h"
#include "coordinates/Mgrs.h"

namespace {

// Turns typed text into angles, positions, grid numbers and zones, and formats angles as text. For
// angles and positions the typographic signs are first mapped to a small ASCII set, so the parsers
// behind them meet plain blanks, d, ' and ". ReadPosition then tries the forms in a fixed order:
// MGRS by its shape, a UTM or UPS grid position, and last a pair of angles, split where both
// halves read. An empty optional hands the text on to the next form, while a result with its error
// set ends the search with that reason.
constexpr const char* kNotAnAngle =
    TrNoop("not an angle (for example 40.446, 40.446 N or 40°26′46″N)");
// The last resort of ReadPosition: used when the text is too long, holds an unknown sign, or fits
// none of the forms.
constexpr const char* kNotAPosition = TrNoop(
    "not a position (for example 40.446 -79.982, 40°26′46″N 79°58′56″W, "
    "17T 589138 4477813 or 17TNE8913877813)");

// The typographic signs replaced by one ASCII character each: the degree
// sign and the masculine ordinal often typed for it by 'd', primes and
// single quotes by ', double primes and double quotes by ", the minus sign
// by -. Any other non-ASCII text is not part of a position.
std::optional<std::string> Normalize(std::string_view text) {
    // One UTF-8 sequence and the single character that stands for it in the parsers.
    struct Sign {
        std::string_view utf8;
        char ascii;
    };
    // The no-break space becomes a plain blank here, as a tab does below, so the later steps need
    // to look for ' ' alone.
    constexpr Sign kSigns[] = {{"\xc2\xb0", 'd'},      {"\xc2\xba", 'd'},
                               {"\xe2\x80\xb2", '\''}, {"\xe2\x80\x99", '\''},
                               {"\xe2\x80\xb3", '"'},  {"\xe2\x80\x9d", '"'},
                               {"\xe2\x88\x92", '-'},  {"\xc2\xa0", ' '}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += byte == '\t' ? ' ' : text[i];
            ++i;
            continue;
        }
        bool known = false;
        for (const Sign& s : kSigns) {
            // Near the end of the text substr returns fewer bytes, so a sequence cut short
            // compares unequal instead of reading past the end.
            if (text.substr(i, s.utf8.size()) == s.utf8) {
                out += s.ascii;
                i += s.utf8.size();
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    // Two single primes are a double one.
    std::string joined;
    // A second pass, so that two typographic primes join as well: both have become ' by now. 46′′
    // turns into 46'' and then 46".
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\'' && i + 1 < out.size() && out[i + 1] == '\'') {
            joined += '"';
            ++i;
        } else {
            joined += out[i];
        }
    }
    return joined;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHemisphere(char c) {
    const char u = Upper(c);
    return u == 'N' || u == 'S' || u == 'E' || u == 'W';
}

// Strips blanks only, not tabs; the result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// An unsigned decimal at s[pos]: digits with at most one point, at least one
// digit. Advances pos past it.
std::optional<double> Number(std::string_view s, std::size_t& pos, bool& fraction) {
    const std::size_t start = pos;
    bool digit = false, point = false;
    // A second point ends the number rather than failing it: 1.2.3 stops after 1.2, and the caller
    // meets the rest. Signs and exponents are not taken here.
    while (pos < s.size() && (IsDigit(s[pos]) || (s[pos] == '.' && !point))) {
        digit = digit || IsDigit(s[pos]);
        point = point || s[pos] == '.';
        ++pos;
    }
    // A lone point is no number. pos has moved and fraction is unset in that case, so callers must
    // give up on an empty result.
    if (!digit)
        return std::nullopt;
    // The point alone decides: "40." counts as having decimals, though no digit follows.
    fraction = point;
    return ParseDouble(s.substr(start, pos - start));
}

// Shows the value with the sign its hemisphere letter gave it, so 95 S is reported as -95.
std::string RangeError(Axis axis, double value) {
    std::string shown = FormatDouble('g', 10, value);
    return axis == Axis::Latitude ? Tr("latitude %1 is outside -90 to 90", shown)
                                  : Tr("longitude %1 is outside -180 to 180", shown);
}

AngleRead Refused(std::string error) {
    AngleRead read;
    read.error = std::move(error);
    return read;
}

// An angle's text as read so far: its hemisphere letter and sign, and the
// degrees, minutes and seconds given.
struct AngleParts {
    char hemisphere = 0;
    bool negative = false;
    double parts[3] = {0, 0, 0};
    // Also tells whether anything was read: 0 means no number yet, 3 that no further number fits.
    int next = 0;  // the first part not yet given
};

void SkipBlanks(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && s[pos] == ' ')
        ++pos;
}

// A leading hemisphere letter, then a sign. Returns where the parts begin.
std::size_t ReadAngleLead(std::string_view s, AngleParts& angle) {
    std::size_t pos = 0;
    // Reads s[0] unchecked, so s must not be empty; ReadNormalizedAngle sees to that.
    if (IsHemisphere(s[0])) {
        angle.hemisphere = Upper(s[0]);
        ++pos;
        SkipBlanks(s, pos);
    }
    // The one place where an angle's sign is read. A minus further on makes Number fail, which
    // keeps "40 -79" from being read as 40 degrees and some minutes.
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) {
        angle.negative = s[pos] == '-';
        ++pos;
        SkipBlanks(s, pos);
    }
    return pos;
}

// The part a number at s[pos] fills: the one its mark names, else the next
// one. Advances pos past a mark or a colon.
int MarkedSlot(std::string_view s, std::size_t& pos, int next, bool& letterMarks) {
    int slot = next;
    if (pos < s.size()) {
        const char mark = s[pos];
        // Noted before the tests below, and kept by the caller across numbers, so that the s in
        // 40d 26m 46s is known for a mark two steps later.
        if (mark == 'm' || mark == 'M')
            letterMarks = true;
        if (mark == 'd' || mark == 'D')
            slot = 0;
        else if (mark == '\'' || mark == 'm' || mark == 'M')
            slot = 1;
        else if (mark == '"' || ((mark == 's' || mark == 'S') && letterMarks && next == 2))
            slot = 2;  // an s after 26m is the seconds' mark, not south
        else
            slot = -1;
        // A colon is stepped over but names no part, so 40:26:46 fills the slots in order. Any
        // other character stays in place for the caller: a digit, or a hemisphere letter.
        if (slot >= 0 || mark == ':')
            ++pos;
        if (slot < 0)
            slot = next;
    }
    return slot;
}

// The degrees, minutes and seconds from s[pos] on, and a trailing hemisphere
// letter; the reason when they do not make an angle, else empty.
std::string ReadAngleParts(std::string_view s, std::size_t pos, AngleParts& angle) {
    bool lastFraction = false;
    bool letterMarks = false;  // minutes marked m, as in 40d 26m 46s
    // Each round reads one number with its mark, or the closing hemisphere letter. A round either
    // moves pos forward or returns, so the loop ends.
    while (pos < s.size()) {
        SkipBlanks(s, pos);
        if (pos == s.size())
            break;
        // A letter counts as trailing once a number has been read; before that it falls through to
        // Number, which refuses it.
        if (angle.next > 0 && IsHemisphere(s[pos])) {
            // A trailing hemisphere letter, and nothing after it.
            if (angle.hemisphere)
                return Tr("two hemisphere letters");
            angle.hemisphere = Upper(s[pos++]);
            SkipBlanks(s, pos);
            if (pos != s.size())
                return Tr(kNotAnAngle);
            break;
        }
        bool fraction = false;
        const std::optional<double> value = Number(s, pos, fraction);
        if (!value)
            return Tr(kNotAnAngle);
        SkipBlanks(s, pos);
        const int slot = MarkedSlot(s, pos, angle.next, letterMarks);
        // Parts must come in falling order, each at most once: 26' 40d is refused because slot 0
        // lies before next 2, and a fourth plain number because it gets slot 3. Skipping is
        // allowed: 40d 30" leaves the minutes at 0.
        if (slot < angle.next || slot > 2)
            return Tr(kNotAnAngle);
        // Tested when a further number turns up, so 40 26.5 passes and 40.5 26 does not. It also
        // keeps "40.446 79.982" from reading as one angle.
        if (lastFraction)
            return Tr("only the last part of an angle may have decimals");
        angle.parts[slot] = *value;
        angle.next = slot + 1;
        lastFraction = fraction;
    }
    return {};
}

// The angle its parts give on axis, or the reason they give none.
AngleRead CombineAngle(const AngleParts& angle, Axis axis) {
    const double* parts = angle.parts;
    const char hemisphere = angle.hemisphere;
    bool negative = angle.negative;
    if (angle.next == 0)
        return Refused(Tr(kNotAnAngle));
    // The degrees have no such check here; the range test on the sum covers them.
    if (parts[1] >= 60)
        return Refused(Tr("minutes must be less than 60"));
    if (parts[2] >= 60)
        return Refused(Tr("seconds must be less than 60"));
    if (hemisphere) {
        const bool ours = axis == Axis::Latitude ? (hemisphere == 'N' || hemisphere == 'S')
                                                 : (hemisphere == 'E' || hemisphere == 'W');
        if (!ours)
            return Refused(axis == Axis::Latitude ? Tr("a latitude takes N or S")
                                                  : Tr("a longitude takes E or W"));
        // A plus sign leaves no trace in AngleParts, so +40 N passes where -40 N is refused.
        if (negative)
            return Refused(Tr("a minus sign and a hemisphere letter together"));
        negative = hemisphere == 'S' || hemisphere == 'W';
    }
    AngleRead read;
    // The sign is applied to the whole sum: -40 30 gives -40.5, and -0 30 gives -0.5, which a sign
    // kept on the degrees alone could lose.
    const double value = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    read.degrees = negative ? -value : value;
    if (std::fabs(read.degrees) > (axis == Axis::Latitude ? 90.0 : 180.0)) {
        read.error = RangeError(axis, read.degrees);
        // Sets this failure apart from malformed text: the angle did read, and ReadAnglePair
        // relies on that to report the range instead of a general refusal.
        read.outOfRange = true;
    }
    return read;
}

// Expects text that has been through Normalize. Lead, parts and sum run in that order, since each
// adds to the same AngleParts.
AngleRead ReadNormalizedAngle(std::string_view s, Axis axis) {
    s = Trim(s);
    if (s.empty())
        return Refused(axis == Axis::Latitude ? Tr("no latitude given") : Tr("no longitude given"));
    AngleParts angle;
    const std::size_t pos = ReadAngleLead(s, angle);
    if (std::string error = ReadAngleParts(s, pos, angle); !error.empty())
        return Refused(std::move(error));
    return CombineAngle(angle, axis);
}

PositionRead PositionRefused(std::string error) {
    PositionRead read;
    read.error = std::move(error);
    return read;
}

// Any run of blanks and commas is one separator, so no token is empty and callers may use front
// and back. The tokens are views into s.
std::vector<std::string_view> Tokens(std::string_view s) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < s.size()) {
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == ','))
            ++pos;
        const std::size_t start = pos;
        while (pos < s.size() && s[pos] != ' ' && s[pos] != ',')
            ++pos;
        if (pos > start)
            tokens.push_back(s.substr(start, pos - start));
    }
    return tokens;
}

// "17T 589138 4477813", "17 T 589138 4477813" or "Z 2000000 2000000".
std::optional<PositionRead> ReadGridPosition(std::string_view s, int ellipsoidIndex) {
    std::vector<std::string_view> t = Tokens(s);
    // Declared outside the branch because t[0] may point into it until the function returns.
    std::string joined;
    if (t.size() == 4 && t[1].size() == 1 && !IsDigit(t[1][0]) && IsDigit(t[0].back())) {
        // The band letter written apart from the zone.
        joined = std::string(t[0]) + std::string(t[1]);
        t = {joined, t[2], t[3]};
    }
    double easting, northing;
    // Short-circuiting means both numbers are set whenever the code goes on. An empty result says
    // the text is not of this form, so the angle pair still gets its turn.
    if (t.size() != 3 || !ReadGridNumber(t[1], easting) || !ReadGridNumber(t[2], northing))
        return std::nullopt;
    const std::string_view zone = t[0];
    PositionRead read;
    if (zone.size() == 1 &&
        std::string_view("ABYZ").find(Upper(zone[0])) != std::string_view::npos) {
        const char letter = Upper(zone[0]);
        read.form = PositionForm::Ups;
        // The text gives the easting first, but the conversion takes the northing first.
        read.position =
            UpsToLatLong(northing, easting, letter == 'Y' || letter == 'Z', ellipsoidIndex);
        return read;
    }
    // The zone token is one or two digits and a letter. Text such as 10 20 30 leaves here, to be
    // read as angles.
    if (zone.size() < 2 || zone.size() > 3 || !IsDigit(zone[0]) || IsDigit(zone.back()))
        return std::nullopt;
    const int number = ParseIntOr(zone.substr(0, zone.size() - 1), 0);
    const char band = Upper(zone.back());
    // From here on the text has the shape of a UTM position, so a bad zone or band is reported
    // instead of letting another form try.
    if (number < 1 || number > 60)
        return PositionRefused(Tr("there is no UTM zone %1 (1 to 60)", std::to_string(number)));
    if (std::string_view("CDEFGHJKLMNPQRSTUVWX").find(band) == std::string_view::npos)
        return PositionRefused(
            Tr("'%1' is not a latitude band (C to X, without I and O)", std::string(1, band)));
    read.form = PositionForm::Utm;
    // The band serves only to pick the hemisphere, C to M south and N to X north; whether the
    // northing lies within that band is not checked.
    read.position = UtmToLatLong(northing, easting, number, band < 'N' ? 1 : 0, ellipsoidIndex);
    read.position.longitude = NormalizeLongitude(read.position.longitude);
    return read;
}

// Tests the shape alone: up to two digits, three letters, then nothing but digits. 99TNE passes,
// so that ParseMgrs can say what is wrong with it, while 17T 589138 4477813 fails at the 5 after
// the T.
bool LooksLikeMgrs(std::string_view s) {
    std::string packed;
    for (char c : s) {
        if (c != ' ')
            packed += Upper(c);
    }
    std::size_t i = 0;
    while (i < packed.size() && i < 2 && IsDigit(packed[i]))
        ++i;
    if (i == 0 &&
        (packed.empty() || std::string_view("ABYZ").find(packed[0]) == std::string_view::npos))
        return false;
    // The band (or polar zone) and the square's two letters.
    constexpr std::size_t kLetters = 3;
    for (std::size_t k = i; k < i + kLetters; ++k) {
        if (k >= packed.size() || !(packed[k] >= 'A' && packed[k] <= 'Z'))
            return false;
    }
    for (std::size_t k = i + kLetters; k < packed.size(); ++k) {
        if (!IsDigit(packed[k]))
            return false;
    }
    return true;
}

// Where a pair of angles splits: every place between two characters that is
// not inside a number, the latitude on the left. Of the splits where both
// halves read, the one with the parts most evenly shared wins ("10 20 30 40"
// is 10°20′ and 30°40′).
std::optional<PositionRead> ReadAnglePair(std::string_view s) {
    const std::size_t comma = s.find_first_of(",;");
    // A comma or semicolon settles the split, so errors on either side are final, the latitude's
    // first. A second one lands in the longitude and is refused there.
    if (comma != std::string_view::npos) {
        const AngleRead lat = ReadNormalizedAngle(s.substr(0, comma), Axis::Latitude);
        const AngleRead lon = ReadNormalizedAngle(s.substr(comma + 1), Axis::Longitude);
        if (!lat.error.empty() || !lon.error.empty())
            return PositionRefused(!lat.error.empty() ? lat.error : lon.error);
        return PositionRead{{lat.degrees, lon.degrees}, PositionForm::Degrees, {}};
    }
    auto numberChar = [](char c) { return IsDigit(c) || c == '.'; };
    // Counts the numbers in a half by the places where a run of digits and points starts.
    auto parts = [&](std::string_view half) {
        int count = 0;
        for (std::size_t i = 0; i < half.size(); ++i) {
            if (numberChar(half[i]) && (i == 0 || !numberChar(half[i - 1])))
                ++count;
        }
        return count;
    };
    std::optional<PositionRead> best;
    int bestImbalance = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        // Keeps a number whole: 40.446 cannot become 40 and .446.
        if (numberChar(s[i - 1]) && numberChar(s[i]))
            continue;
        const std::string_view left = s.substr(0, i), right = s.substr(i);
        if (Trim(left).empty() || Trim(right).empty())
            continue;
        const AngleRead lat = ReadNormalizedAngle(left, Axis::Latitude);
        const AngleRead lon = ReadNormalizedAngle(right, Axis::Longitude);
        // A half that reads but is out of range still counts, so 95 10 ends with the latitude's
        // range error and not with a general refusal.
        if ((!lat.error.empty() && !lat.outOfRange) || (!lon.error.empty() && !lon.outOfRange))
            continue;
        const int imbalance = std::abs(parts(left) - parts(right));
        // On a tie the leftmost split stays: 10 20 30 can divide 1 to 2 or 2 to 1, and becomes 10°
        // and 20°30′.
        if (best && imbalance >= bestImbalance)
            continue;
        bestImbalance = imbalance;
        best = !lat.error.empty() ? PositionRefused(lat.error)
               : !lon.error.empty()
                   ? PositionRefused(lon.error)
                   : PositionRead{{lat.degrees, lon.degrees}, PositionForm::Degrees, {}};
    }
    return best;
}

}  // namespace

AngleRead ReadAngle(std::string_view text, Axis axis) {
    const std::optional<std::string> s = Normalize(text);
    if (!s)
        return Refused(Tr(kNotAnAngle));
    return ReadNormalizedAngle(*s, axis);
}

PositionRead ReadPosition(std::string_view text, int ellipsoidIndex) {
    // Longer than any position is written; the pair's split tries every place.
    constexpr std::size_t kLongest = 200;
    // Counted in bytes and before Normalize, so a degree sign uses two and a prime three.
    if (text.size() > kLongest)
        return PositionRefused(Tr(kNotAPosition));
    const std::optional<std::string> normalized = Normalize(text);
    if (!normalized)
        return PositionRefused(Tr(kNotAPosition));
    // A view into normalized, which has to stay alive for the rest of the function.
    const std::string_view s = Trim(*normalized);
    if (s.empty())
        return PositionRefused(Tr("no position given"));
    // Comes first and is final: text with the shape of a reference is not tried in another form
    // when ParseMgrs refuses it.
    if (LooksLikeMgrs(s)) {
        const MgrsSquare square = ParseMgrs(s, ellipsoidIndex);
        if (!square.error.empty())
            return PositionRefused(square.error);
        PositionRead read;
        read.form = PositionForm::Mgrs;
        // Takes the south-west corner of the square, not its centre, so a coarse reference gives
        // the position its digits name.
        read.position = GridToLatLong(square.corner, ellipsoidIndex);
        // A square far out in its zone may lie beyond the 180th meridian.
        read.position.longitude = NormalizeLongitude(read.position.longitude);
        return read;
    }
    if (std::optional<PositionRead> grid = ReadGridPosition(s, ellipsoidIndex)) {
        const LatLong& p = grid->position;
        // Written as a negated test so that a NaN latitude, for which each comparison is false, is
        // refused too. A result that has its own error is passed on unchanged below.
        if (grid->error.empty() && !(std::fabs(p.latitude) <= 90 && std::isfinite(p.longitude)))
            return PositionRefused(Tr("not a position on the grid"));
        return *grid;
    }
    if (std::optional<PositionRead> pair = ReadAnglePair(s))
        return *pair;
    return PositionRefused(Tr(kNotAPosition));
}

// Leaves value untouched on failure. It strips tabs itself, since its text need not have been
// through Normalize.
bool ReadGridNumber(std::string_view text, double& value) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::size_t pos = 0;
    bool fraction = false;
    const std::optional<double> number = Number(s, pos, fraction);
    // The whole text must be used up: 1e5 stops at the e and 5 km at the blank, and both are
    // refused. So is a blank between sign and digits.
    if (!number || pos != s.size())
        return false;
    value = negative ? -*number : *number;
    return true;
}

// Takes 16, 16S and 16 S alike. The band is only checked to be a single letter and is not
// returned.
ZoneRead ReadZone(std::string_view text) {
    const std::string_view s = Trim(text);
    ZoneRead read;
    if (s.size() == 1 && std::string_view("ABYZ").find(Upper(s[0])) != std::string_view::npos) {
        read.ups = Upper(s[0]);
        return read;
    }
    std::size_t digits = 0;
    while (digits < s.size() && IsDigit(s[digits]))
        ++digits;
    std::string_view rest = Trim(s.substr(digits));
    const bool band = rest.size() == 1 && Upper(rest[0]) >= 'A' && Upper(rest[0]) <= 'Z';
    // The limit of two digits also keeps the number small before it is converted.
    if (digits == 0 || digits > 2 || !(rest.empty() || band)) {
        read.error =
            Tr("a zone is a number 1 to 60 with its band letter (16 S), or a polar zone A, "
               "B, Y or Z");
        return read;
    }
    read.zone = ParseIntOr(s.substr(0, digits), 0);
    if (read.zone < 1 || read.zone > 60)
        read.error = Tr("there is no UTM zone %1 (1 to 60)", std::to_string(read.zone));
    return read;
}

DmsTexts FormatDms(double degrees) {
    constexpr double kUnitsPerDegree = 3600.0 * 10000.0;  // 0.0001 seconds
    // Rounds once, in the smallest unit shown, before splitting. 10.9999999999 becomes 396000000
    // units and so 11 0 0.0000; rounding the seconds last could show 60.0000.
    const double units = std::round(std::fabs(degrees) * kUnitsPerDegree);
    DmsTexts texts;
    // Infinity, NaN and huge values must not reach the integer cast, which is undefined for what
    // does not fit. They get a degrees text alone.
    if (!std::isfinite(units) || units > 1e15) {
        texts.degrees = FormatDouble('g', 10, degrees);
        return texts;
    }
    const auto total = static_cast<std::int64_t>(units);
    // 36000000 units make a degree and 600000 a minute. 40.5125 is 1458450000 units: 40 whole
    // degrees, 2430 minutes of which 30 remain after % 60, and 450000 units left, or 45.0000
    // seconds.
    const std::int64_t whole = total / 36000000;
    const std::int64_t minutes = total / 600000 % 60;
    const std::int64_t tenThousandths = total % 600000;
    // The sign put in front of the digits, not a literal added to them:
    // that makes GCC 12 report a false -Wrestrict (GCC bug 105329).
    texts.degrees = std::to_string(whole);
    // The sign comes from the input, since whole is 0 for -0.5, which must read -0 30. Testing
    // total drops it when the value rounded to zero.
    if (degrees < 0 && total > 0)
        texts.degrees.insert(texts.degrees.begin(), '-');
    texts.minutes = std::to_string(minutes);
    texts.seconds = FormatDouble('f', 4, static_cast<double>(tenThousandths) / 10000.0);
    return texts;
}

std::string FormatDegrees(double degrees) {
    std::string text = FormatDouble('f', 8, degrees);
    // A small negative value rounds to zero but keeps its minus in the text; the sign is cut off
    // so that zero has one form.
    if (text == "-0.00000000")
        text.erase(0, 1);
    return text;
}
