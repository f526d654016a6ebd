#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status = -1;
    std::string out;
};

// Runs the built vardimo-cli with the given arguments; standard error is
// dropped, standard output kept.
CliRun RunCli(const std::vector<std::string>& args) {
    std::string command = std::string("'") + VARDIMO_CLI + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    command += " 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(CoordsCommand, FromDecimalPrintsTheDialogFieldsInOrder) {
    const CliRun run = RunCli({"coords", "33.732075", "-84.90558"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "ellipsoid\tNAD83/WGS84\n"
              "latitude\t33.732075\n"
              "longitude\t-84.90558\n"
              "latitude_dms\t33 43 55\n"
              "longitude_dms\t-84 54 20\n"
              "northing\t3734419.547\n"
              "easting\t694036.964\n"
              "zone\t16 S\n"
              "hemisphere\tNorthern\n");
}

TEST(CoordsCommand, FromUtmKeepsTheUtmTextsAndRoundsTheDegrees) {
    const CliRun run = RunCli({"coords", "--utm", "6250948.345", "334368.634", "56", "--south"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "ellipsoid\tNAD83/WGS84\n"
              "latitude\t-33.869\n"
              "longitude\t151.209\n"
              "latitude_dms\t-33 52 7\n"
              "longitude_dms\t151 12 33\n"
              "northing\t6250948.345\n"
              "easting\t334368.634\n"
              "zone\t56\n"
              "hemisphere\tSouthern\n");
}

TEST(CoordsCommand, TheZoneMayCarryItsBandLetter) {
    const CliRun withBand = RunCli({"coords", "--utm", "3734419.547", "694036.964", "16 S"});
    const CliRun bare = RunCli({"coords", "--utm", "3734419.547", "694036.964", "16"});
    EXPECT_EQ(withBand.status, 0);
    EXPECT_NE(withBand.out.find("latitude\t33.732\nlongitude\t-84.906\n"), std::string::npos);
    EXPECT_NE(withBand.out.find("zone\t16 S\n"), std::string::npos);
    EXPECT_NE(bare.out.find("latitude\t33.732\nlongitude\t-84.906\n"), std::string::npos);
}

TEST(CoordsCommand, TheEllipsoidIsChosenByItsPlaceInTheList) {
    const CliRun wgs84 = RunCli({"coords", "33.732075", "-84.90558"});
    const CliRun clarke = RunCli({"coords", "33.732075", "-84.90558", "--ellipsoid", "7"});
    EXPECT_EQ(clarke.status, 0);
    EXPECT_EQ(clarke.out.rfind("ellipsoid\tClarke 1866 (NAD27)\n", 0), 0u);
    EXPECT_NE(clarke.out.find("zone\t16 S\n"), std::string::npos);
    EXPECT_EQ(clarke.out.find("northing\t3734419.547\n"), std::string::npos);
    const CliRun clake = RunCli({"coords", "--ellipsoid=6", "0", "0"});
    EXPECT_EQ(clake.out.rfind("ellipsoid\tClake 1880\n", 0), 0u);
}

class CoordsUsage : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CoordsUsage, BadArgumentsAreAUsageErrorWithNoOutput) {
    std::vector<std::string> args = {"coords"};
    args.insert(args.end(), GetParam().begin(), GetParam().end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CoordsUsage,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"33.7"},
                    std::vector<std::string>{"33.7", "-84.9", "1"},
                    std::vector<std::string>{"abc", "-84.9"},
                    std::vector<std::string>{"33.7", "-84.9x"},
                    std::vector<std::string>{"33.7", "-84.9", "--ellipsoid", "11"},
                    std::vector<std::string>{"33.7", "-84.9", "--ellipsoid", "-1"},
                    std::vector<std::string>{"33.7", "-84.9", "--ellipsoid"},
                    std::vector<std::string>{"33.7", "-84.9", "--south"},
                    std::vector<std::string>{"33.7", "-84.9", "--north"},
                    std::vector<std::string>{"--utm", "3734419.547", "694036.964"},
                    std::vector<std::string>{"--utm", "3734419.547", "694036.964", "S"}));

}  // namespace
