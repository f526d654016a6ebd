// coords: the Coordinate Conversion dialog from the command line. The fields
// are filled as a user would type them and printed after the dialog's own
// recomputation, so the texts are exactly those the dialog shows.
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "coordinates/CoordinatesModel.h"
#include "tools/cli/Cli.h"

namespace {

constexpr char kName[] = "vardimo-cli coords: ";

bool IsNumber(const std::string& text) {
    std::size_t used = 0;
    ParseDouble(text, &used);
    return !text.empty() && used == text.size();
}

// The dialog reads the zone from the number in its first two characters.
bool StartsWithZone(const std::string& text) {
    std::size_t used = 0;
    ParseInteger(std::string_view(text).substr(0, 2), 10, &used);
    return used > 0;
}

std::string DmsText(const MemoryCoordinateControls& f, int degreesId) {
    return f.EditText(degreesId) + ' ' + f.EditText(degreesId + 1) + ' ' +
           f.EditText(degreesId + 2);
}

int RunCoords(CliContext& c) {
    bool utm = false;
    bool south = false;
    int ellipsoid = 0;
    std::vector<std::string> values;
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        const std::string& a = c.args[i];
        if (a == "--utm") {
            utm = true;
        } else if (a == "--south") {
            south = true;
        } else if (a == "--ellipsoid" || a.rfind("--ellipsoid=", 0) == 0) {
            std::string n;
            if (a == "--ellipsoid") {
                if (++i == c.args.size()) {
                    c.err << kName << "--ellipsoid needs a number 0.." << kEllipsoids.size() - 1
                          << '\n';
                    return kExitUsage;
                }
                n = c.args[i];
            } else {
                n = a.substr(12);
            }
            const std::optional<int> index = ParseWholeNumber(n);
            if (!index || *index < 0 || *index >= static_cast<int>(kEllipsoids.size())) {
                c.err << kName << "no ellipsoid '" << n << "'; the list is:\n";
                for (std::size_t e = 0; e < kEllipsoids.size(); ++e)
                    c.err << "  " << e << '\t' << kEllipsoids[e].name << '\n';
                return kExitUsage;
            }
            ellipsoid = *index;
        } else if (a.size() > 2 && a[0] == '-' && a[1] == '-') {
            c.err << kName << "unknown option '" << a << "'\n";
            return kExitUsage;
        } else {
            values.push_back(a);
        }
    }
    if (south && !utm) {
        c.err << kName << "--south goes with --utm; a latitude carries its own hemisphere\n";
        return kExitUsage;
    }
    const std::size_t wanted = utm ? 3 : 2;
    if (values.size() != wanted) {
        c.err << kName << (utm ? "--utm needs NORTHING EASTING ZONE" : "needs LAT LON")
              << " (see vardimo-cli --help)\n";
        return kExitUsage;
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        const bool ok = utm && i == 2 ? StartsWithZone(values[i]) : IsNumber(values[i]);
        if (!ok) {
            c.err << kName << '\'' << values[i] << "' is not "
                  << (utm && i == 2 ? "a zone number" : "a number") << '\n';
            return kExitUsage;
        }
    }

    CoordinatesModel model;
    MemoryCoordinateControls f;
    model.Open(f);
    f.selection = ellipsoid;
    if (utm) {
        f.Text(coords_id::kNorthing) = values[0];
        f.Text(coords_id::kEasting) = values[1];
        f.Text(coords_id::kZone) = values[2];
        f.hemisphere = south ? 1 : 0;
        model.Recompute(CoordinateNotation::Utm, f);
    } else {
        f.Text(coords_id::kLatitude) = values[0];
        f.Text(coords_id::kLongitude) = values[1];
        model.ChangeEllipsoid(ellipsoid, f);
    }

    c.out << "ellipsoid\t" << EllipsoidAt(f.selection).name << '\n'
          << "latitude\t" << f.EditText(coords_id::kLatitude) << '\n'
          << "longitude\t" << f.EditText(coords_id::kLongitude) << '\n'
          << "latitude_dms\t" << DmsText(f, coords_id::kLatitudeDegrees) << '\n'
          << "longitude_dms\t" << DmsText(f, coords_id::kLongitudeDegrees) << '\n'
          << "northing\t" << f.EditText(coords_id::kNorthing) << '\n'
          << "easting\t" << f.EditText(coords_id::kEasting) << '\n'
          << "zone\t" << f.EditText(coords_id::kZone) << '\n'
          << "hemisphere\t" << HemisphereName(f.hemisphere) << '\n';
    return kExitOk;
}

}  // namespace

VARDIMO_CLI_COMMAND("coords",
                    "  coords LAT LON [--ellipsoid N]\n"
                    "  coords --utm NORTHING EASTING ZONE [--south] [--ellipsoid N]\n"
                    "      Converts a position as the Coordinate Conversion dialog does and\n"
                    "      prints its fields, one name<TAB>value line each; N is the\n"
                    "      ellipsoid's place in the dialog's list (0 NAD83/WGS84 .. 10).\n"
                    "      Exit status 0; 2 for a value that is no number and bad options.",
                    RunCoords);
