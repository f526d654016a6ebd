// SPDX-License-Identifier: GPL-3.0-or-later

// coords: the Coordinate Conversion dialog from the command line. The
// position is typed into the dialog's fields as a user would, and the fields
// are printed after the dialog's own recomputation, so the texts are exactly
// those the dialog shows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "base/Translate.h"
#include "coordinates/CoordinatesModel.h"
#include "tools/cli/Cli.h"

namespace {

constexpr char kName[] = "vardimo-cli coords: ";

struct CoordsArgs {
    bool utm = false;
    bool south = false;
    int ellipsoid = 0;
    std::vector<std::string> values;
};

// The ellipsoid's place in the dialog's list, or a usage message.
bool ReadEllipsoid(CliContext& c, const std::string& n, int& ellipsoid) {
    std::size_t used = 0;
    const std::optional<std::int64_t> index = ParseInteger(n, 10, &used);
    if (index && used == n.size() && *index >= 0 &&
        *index < static_cast<std::int64_t>(kEllipsoids.size())) {
        ellipsoid = static_cast<int>(*index);
        return true;
    }
    // Only a plain number is quoted back: the text never reaches the terminal raw.
    const bool plain =
        !n.empty() && n.size() < 20 && n.find_first_not_of("0123456789+-") == std::string::npos;
    c.err << kName
          << (plain ? Tr("no ellipsoid '%1'; the list is:", n)
                    : std::string(Tr("no ellipsoid of that name; the list is:")))
          << '\n';
    for (std::size_t e = 0; e < kEllipsoids.size(); ++e)
        c.err << "  " << e << '\t' << kEllipsoids[e].name << '\n';
    return false;
}

// The options and the values; false after a usage message.
bool ReadArgs(CliContext& c, CoordsArgs& a) {
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        const std::string& arg = c.args[i];
        if (arg == "--utm") {
            a.utm = true;
        } else if (arg == "--south") {
            a.south = true;
        } else if (arg == "--ellipsoid" || arg.rfind("--ellipsoid=", 0) == 0) {
            if (arg == "--ellipsoid" && i + 1 == c.args.size()) {
                c.err << kName << "--ellipsoid needs a number 0.." << kEllipsoids.size() - 1
                      << '\n';
                return false;
            }
            if (!ReadEllipsoid(c, arg == "--ellipsoid" ? c.args[++i] : arg.substr(12), a.ellipsoid))
                return false;
        } else if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') {
            c.err << kName << Tr("unknown option (see vardimo-cli --help)") << '\n';
            return false;
        } else {
            a.values.push_back(arg);
        }
    }
    if (a.south && !a.utm) {
        c.err << kName << Tr("--south goes with --utm; a latitude carries its own hemisphere")
              << '\n';
        return false;
    }
    if (a.values.empty() || (a.utm && a.values.size() != 3)) {
        c.err << kName
              << (a.utm ? Tr("--utm needs NORTHING EASTING ZONE (see vardimo-cli --help)")
                        : Tr("needs a position (see vardimo-cli --help)"))
              << '\n';
        return false;
    }
    return true;
}

std::string DmsText(const MemoryCoordinateControls& f, int degreesId) {
    return f.EditText(degreesId) + ' ' + f.EditText(degreesId + 1) + ' ' +
           f.EditText(degreesId + 2);
}

int RunCoords(CliContext& c) {
    CoordsArgs a;
    if (!ReadArgs(c, a))
        return kExitUsage;
    CoordinatesModel model;
    MemoryCoordinateControls f;
    model.Open(f);
    f.selection = a.ellipsoid;
    model.ChangeEllipsoid(a.ellipsoid, f);
    CoordinateGroup from = CoordinateGroup::Position;
    if (a.utm) {
        from = CoordinateGroup::Grid;
        f.Text(coords_id::kNorthing) = a.values[0];
        f.Text(coords_id::kEasting) = a.values[1];
        f.Text(coords_id::kZone) = a.values[2];
        f.hemisphere = a.south ? 1 : 0;
    } else {
        std::string text;
        for (const std::string& v : a.values)
            text += (text.empty() ? "" : " ") + v;
        f.Text(coords_id::kPosition) = text;
    }
    model.Recompute(from, f);
    // The reasons quote only letters and digits the reading has checked.
    if (!model.GroupMessage(from).empty()) {
        c.err << kName << model.GroupMessage(from) << '\n';
        return kExitUsage;
    }
    c.out << "ellipsoid\t" << EllipsoidAt(f.selection).name << '\n'
          << "latitude\t" << f.EditText(coords_id::kLatitude) << '\n'
          << "longitude\t" << f.EditText(coords_id::kLongitude) << '\n'
          << "latitude_dms\t" << DmsText(f, coords_id::kLatitudeDegrees) << '\n'
          << "longitude_dms\t" << DmsText(f, coords_id::kLongitudeDegrees) << '\n'
          << "grid\t" << f.gridName << '\n'
          << "northing\t" << f.EditText(coords_id::kNorthing) << '\n'
          << "easting\t" << f.EditText(coords_id::kEasting) << '\n'
          << "zone\t" << f.EditText(coords_id::kZone) << '\n'
          << "hemisphere\t" << HemisphereName(f.hemisphere) << '\n'
          << "mgrs\t" << f.EditText(coords_id::kMgrs) << '\n';
    return kExitOk;
}

}  // namespace

VARDIMO_CLI_COMMAND(
    "coords",
    TrNoop("  coords POSITION [--ellipsoid N]\n"
           "  coords --utm NORTHING EASTING ZONE [--south] [--ellipsoid N]\n"
           "      Converts a position as the Coordinate Conversion dialog does and\n"
           "      prints its fields, one name<TAB>value line each. POSITION is any\n"
           "      form the dialog reads: 40.446 -79.982, 40.446N 79.982W,\n"
           "      40°26'46\"N 79°58'56\"W, N40°26.767' W79°58.933', 17T 589138 4477813\n"
           "      (UTM, easting first), Z 2000000 2000000 (UPS) or 17TNE8913877813\n"
           "      (MGRS); N is the ellipsoid's place in the list (0 NAD83/WGS84 .. 10).\n"
           "      Exit status 0; 2 for a position it cannot read and bad options."),
    RunCoords);
