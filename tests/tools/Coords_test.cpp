// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "coordinates/CoordinatesModel.h"
#include "support/CliRun.h"

namespace {

// The value of one name<TAB>value line of the command's output.
std::string Field(const std::string& out, const std::string& name) {
    const std::string key = name + '\t';
    const std::size_t at = out.rfind(key, 0) == 0 ? 0 : out.find('\n' + key);
    if (at == std::string::npos)
        return "(missing)";
    const std::size_t from = at == 0 ? key.size() : at + 1 + key.size();
    return out.substr(from, out.find('\n', from) - from);
}

TEST(CoordsCommand, PrintsTheDialogFieldsInOrder) {
    const CliRun run = RunCli({"coords", "33.732075", "-84.90558"});
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out,
              "ellipsoid\tNAD83/WGS84\n"
              "latitude\t33.73207500\n"
              "longitude\t-84.90558000\n"
              "latitude_dms\t33 43 55.4700\n"
              "longitude_dms\t-84 54 20.0880\n"
              "grid\tUTM\n"
              "northing\t3734419.547\n"
              "easting\t694036.964\n"
              "zone\t16 S\n"
              "hemisphere\tNorthern\n"
              "mgrs\t16SFC9403634419\n");
}

TEST(CoordsCommand, FromUtmKeepsTheUtmTexts) {
    const CliRun run = RunCli({"coords", "--utm", "6250948.345", "334368.634", "56", "--south"});
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out,
              "ellipsoid\tNAD83/WGS84\n"
              "latitude\t-33.86880000\n"
              "longitude\t151.20930000\n"
              "latitude_dms\t-33 52 7.6800\n"
              "longitude_dms\t151 12 33.4800\n"
              "grid\tUTM\n"
              "northing\t6250948.345\n"
              "easting\t334368.634\n"
              "zone\t56\n"
              "hemisphere\tSouthern\n"
              "mgrs\t56HLH3436850948\n");
}

TEST(CoordsCommand, TheZoneMayCarryItsBandLetter) {
    const CliRun withBand = RunCli({"coords", "--utm", "3734419.547", "694036.964", "16 S"});
    const CliRun bare = RunCli({"coords", "--utm", "3734419.547", "694036.964", "16"});
    EXPECT_EQ(withBand.exit, 0);
    EXPECT_EQ(Field(withBand.out, "latitude"), "33.73207500");
    EXPECT_EQ(Field(withBand.out, "zone"), "16 S");
    EXPECT_EQ(Field(bare.out, "longitude"), "-84.90558000");
}

TEST(CoordsCommand, TheEllipsoidIsChosenByItsPlaceInTheList) {
    const CliRun clarke = RunCli({"coords", "33.732075", "-84.90558", "--ellipsoid", "7"});
    EXPECT_EQ(clarke.exit, 0);
    EXPECT_EQ(Field(clarke.out, "ellipsoid"), "Clarke 1866 (NAD27)");
    EXPECT_EQ(Field(clarke.out, "zone"), "16 S");
    EXPECT_EQ(Field(clarke.out, "northing"), "3734226.009");
    // No MGRS on an ellipsoid its lettering does not cover.
    EXPECT_EQ(Field(clarke.out, "mgrs"), "");
    const CliRun clake = RunCli({"coords", "--ellipsoid=6", "0", "0"});
    EXPECT_EQ(Field(clake.out, "ellipsoid"), "Clake 1880");
}

TEST(CoordsCommand, BeyondTheRangeIsRefusedWithTheReason) {
    const CliRun lat = RunCli({"coords", "91", "0"});
    EXPECT_EQ(lat.exit, 2);
    EXPECT_EQ(lat.out, "");
    EXPECT_EQ(lat.err, "vardimo-cli coords: latitude 91 is outside -90 to 90\n");
    const CliRun lon = RunCli({"coords", "0", "181"});
    EXPECT_EQ(lon.exit, 2);
    EXPECT_EQ(lon.err, "vardimo-cli coords: longitude 181 is outside -180 to 180\n");
    const CliRun mgrs = RunCli({"coords", "32XNE1234"});
    EXPECT_EQ(mgrs.exit, 2);
    EXPECT_EQ(mgrs.err,
              "vardimo-cli coords: zone 32X is not used: Svalbard lies in 31X, 33X, 35X and 37X\n");
}

class CoordsUsage : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CoordsUsage, BadArgumentsAreAUsageErrorWithNoOutput) {
    std::vector<std::string> args = {"coords"};
    args.insert(args.end(), GetParam().begin(), GetParam().end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.rfind("vardimo-cli coords: ", 0), std::string::npos);
    // The user's text never reaches the terminal raw.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CoordsUsage,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"33.7"},
                    std::vector<std::string>{"33.7", "-84.9", "1"},
                    std::vector<std::string>{"abc", "-84.9"},
                    std::vector<std::string>{"33.7", "-84.9x"},
                    std::vector<std::string>{"33.7", "-84.9", "--ellipsoid", "11"},
                    std::vector<std::string>{"33.7", "-84.9", "--ellipsoid", "-1"},
                    std::vector<std::string>{"33.7", "-84.9", "--ellipsoid", "\x1b[31m"},
                    std::vector<std::string>{"33.7", "-84.9", "--ellipsoid"},
                    std::vector<std::string>{"33.7", "-84.9", "--south"},
                    std::vector<std::string>{"33.7", "-84.9", "--north"},
                    std::vector<std::string>{"\x1b[2J", "0"},
                    std::vector<std::string>{"--utm", "3734419.547", "694036.964"},
                    std::vector<std::string>{"--utm", "3734419.547", "694036.964", "S"}));

// Each pasted form, read by the dialog's model from its Position field and by
// the command line from its arguments: the same position, and the same texts.
struct Pasted {
    const char* what;
    const char* text;
    double latitude, longitude;
};

void PrintTo(const Pasted& p, std::ostream* os) {
    *os << p.what;
}

class PastedForms : public testing::TestWithParam<Pasted> {};

TEST_P(PastedForms, ReadInTheDialogAndOnTheCommandLine) {
    const Pasted& p = GetParam();
    CoordinatesModel model;
    MemoryCoordinateControls fields;
    model.Open(fields);
    fields.Text(coords_id::kPosition) = p.text;
    ASSERT_TRUE(model.Recompute(CoordinateGroup::Position, fields));
    EXPECT_EQ(fields.Message(CoordinateGroup::Position), "");
    // To the eighth decimal the fields show (about a millimetre).
    EXPECT_NEAR(ParseDouble(fields.Text(coords_id::kLatitude)), p.latitude, 1.5e-8);
    EXPECT_NEAR(ParseDouble(fields.Text(coords_id::kLongitude)), p.longitude, 1.5e-8);

    const CliRun run = RunCli({"coords", p.text});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(Field(run.out, "latitude"), fields.Text(coords_id::kLatitude));
    EXPECT_EQ(Field(run.out, "longitude"), fields.Text(coords_id::kLongitude));
    EXPECT_EQ(Field(run.out, "mgrs"), fields.Text(coords_id::kMgrs));
}

constexpr double kPittsburghLat = 40 + 26 / 60.0 + 46 / 3600.0;
constexpr double kPittsburghLon = -(79 + 58 / 60.0 + 56 / 3600.0);
// The grid point 17T 589138 4477813, which 17TNE8913877813 names.
constexpr double kGridLat = 40.44619608, kGridLon = -79.94887257;

INSTANTIATE_TEST_SUITE_P(
    Forms, PastedForms,
    testing::Values(
        Pasted{"decimal_with_signs", "40.446111 -79.982222", 40.446111, -79.982222},
        Pasted{"decimal_with_plus_and_comma", "+40.446111, -79.982222", 40.446111, -79.982222},
        Pasted{"decimal_with_letters_after", "40.446111N 79.982222W", 40.446111, -79.982222},
        Pasted{"decimal_with_letters_before", "N 40.446111 W 79.982222", 40.446111, -79.982222},
        Pasted{"southern_and_eastern", "33.8688 S, 151.2093 E", -33.8688, 151.2093},
        Pasted{"dms_with_signs", "40°26′46″N 79°58′56″W", kPittsburghLat, kPittsburghLon},
        Pasted{"dms_with_ascii_marks", "40°26'46\"N 79°58'56\"W", kPittsburghLat, kPittsburghLon},
        Pasted{"dms_with_two_primes", "40°26'46''N 79°58'56''W", kPittsburghLat, kPittsburghLon},
        Pasted{"dms_with_letters", "40d 26m 46s N 79d 58m 56s W", kPittsburghLat, kPittsburghLon},
        Pasted{"dms_bare_numbers", "40 26 46 -79 58 56", kPittsburghLat, kPittsburghLon},
        Pasted{"dms_decimal_seconds", "33°52′7.68″S 151°12′33.48″E", -33.8688, 151.2093},
        Pasted{"decimal_minutes", "N40°26.767′ W79°58.933′", 40 + 26.767 / 60, -(79 + 58.933 / 60)},
        Pasted{"utm", "17T 589138 4477813", kGridLat, kGridLon},
        Pasted{"utm_band_apart", "17 T 589138 4477813", kGridLat, kGridLon},
        Pasted{"mgrs", "17TNE8913877813", kGridLat, kGridLon},
        Pasted{"mgrs_with_blanks", "17T NE 89138 77813", kGridLat, kGridLon},
        Pasted{"ups_north_pole", "Z 2000000 2000000", 90, 180},
        Pasted{"mgrs_south_pole", "BAN0000000000", -90, 0}),
    [](const testing::TestParamInfo<Pasted>& row) { return std::string(row.param.what); });

}  // namespace
