// SPDX-License-Identifier: GPL-3.0-or-later

// vardimo-cli convert, units and categories, run as a process against a
// store in a temporary folder.
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SettingsStore.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Test names from the rows' sentences.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class ConvertCli : public testing::Test {
  protected:
    TempDir dir;
    std::string store = (dir / "Vardimo.INI").string();

    CliRun Cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--store", store});
        return RunCli(args);
    }

    CliRun Convert(const std::vector<std::string>& args) {
        std::vector<std::string> all{"convert"};
        all.insert(all.end(), args.begin(), args.end());
        return Cli(all);
    }
};

struct ConvertCase {
    const char* what;
    std::vector<std::string> args;
    std::string out;
};

class ConvertCliCases : public ConvertCli, public testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertCliCases, PrintsWhatTheOutputBoxShows) {
    const ConvertCase& c = GetParam();
    const CliRun run = Convert(c.args);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, c.out + "\n");
    EXPECT_EQ(run.err, "");
}

const ConvertCase kConvertCases[] = {
    {"abbreviations", {"1", "ft", "m"}, "0.3048"},
    // Where the phrase reader or the pair lookup refuses or reads otherwise,
    // the unit-expression reader answers: 98.6 °F is 37 °C, not faradays.
    {"bare F and C as temperatures", {"98.6", "F", "C"}, "37"},
    {"a phrase with bare F and C", {"-40 C to F"}, "-40"},
    {"a mixed number as the value", {"10 1/2", "in", "mm"}, "266.7"},
    {"a unit the lookup has under another spelling", {"1", "kWh", "J"}, "3600000"},
    // Plurals the phrase reader knows, which the pair lookup alone does not.
    {"a plural as FROM", {"5", "miles", "km"}, "8.04672"},
    {"plurals on both sides", {"1", "furlongs", "meters"}, "201.168"},
    {"a mixed number with a plural", {"10 1/2", "inches", "cm"}, "26.67"},
    {"units written as expressions", {"1", "m/s^2", "ft/s^2"}, "3.2808399"},
    {"a product in its named unit", {"2 A * 3 Ω"}, "6 V"},
    {"arithmetic with quantities", {"100 km / 2 h to mph"}, "31.06856"},
    {"a fraction as the value", {"7/8", "in", "mm"}, "22.225"},
    {"a mixed number written as a sum", {"2+3/4", "ft", "in"}, "33"},
    {"full names", {"1", "stone", "pound"}, "14"},
    {"offset units", {"212", "°F", "°C"}, "100"},
    {"a negative value is not an option", {"-40", "°C", "°F"}, "-40"},
    {"inverse units", {"10", "L/100-km", "km/L"}, "10"},
    {"a family converts exactly", {"1", "km²", "m²"}, "1000000"},
    {"the category settles a name found in two",
     {"1", "liter", "pint", "--category", "Volume"},
     "2.1133764"},
    {"format and precision override the store",
     {"1", "ft", "m", "--format", "1", "--precision", "3"},
     "3.048e-001"},
    {"options in the NAME=VALUE form", {"--format=2", "--precision=2", "1", "ft", "m"}, "0.30"},
    {"number bases go through the integer routine",
     {"ff", "base-16 (hexadecimal)", "base-10 (decimal)"},
     "255"},
    {"a negative number in base 16 is its two's complement",
     {"-1", "base-10 (decimal)", "base-16 (hexadecimal)"},
     "ffffffff"},
    {"a phrase", {"60 mph to km/h"}, "96.56064"},
    {"a phrase and its target apart", {"5 ft 11 in", "cm"}, "180.34"},
    {"a phrase to two units", {"180 cm", "ft in"}, "5 ft 10.866142 in"},
    {"the category settles a phrase", {"1 L to pt", "--category", "Volume"}, "2.1133764"},
    {"a phrase in the stored format",
     {"6'2\"", "cm", "--format", "2", "--precision", "1"},
     "188.0"},
    // Rows whose factor is their legal definition, to every digit shown.
    {"the EC therm is 105506000 joule exactly",
     {"1", "therm (EC)", "joule", "--format", "2", "--precision", "0"},
     "105506000"},
    {"the darcy is 1 cP by 1 cm2 over 1 s by 1 atm",
     {"1", "darcy", "meter²", "--format", "1", "--precision", "12"},
     "9.869232667160e-013"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConvertCliCases, testing::ValuesIn(kConvertCases),
                         CaseName<ConvertCase>);

struct FailureCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> mentions;  // texts the message must carry
};

class ConvertCliFailures : public ConvertCli, public testing::WithParamInterface<FailureCase> {};

TEST_P(ConvertCliFailures, ExplainOnStandardErrorWithAStatus) {
    const FailureCase& c = GetParam();
    const CliRun run = Convert(c.args);
    EXPECT_EQ(run.exit, c.status) << run.err;
    for (const std::string& text : c.mentions)
        EXPECT_NE(run.err.find(text), std::string::npos) << text << " not in: " << run.err;
}

const FailureCase kFailureCases[] = {
    {"a ton is asked about, not guessed",
     {"1 ton to kg"},
     2,
     {"  ton (Mass)\n", "  ton(long) (Mass)\n", "  ton(metric) [t] (Mass)\n"}},
    {"both gallons of mpg",
     {"5 L/100km to mpg"},
     2,
     {"mile/gallon(US) [mi/gal (US)]", "mile/gallon(UK) [mi/gal (UK)]"}},
    {"the three kilocalories",
     {"1", "kcal", "kJ"},
     2,
     {"kilocalorie (IT)", "kilocalorie (th)", "kilocalorie (mean)"}},
    {"an unknown unit", {"1", "furlongz", "m"}, 2, {"unknown unit 'furlongz'"}},
    {"a name in the wrong case suggests the unit",
     {"1", "Meter", "ft"},
     2,
     {"Distance: meter [m]"}},
    {"part of a name suggests the units that contain it",
     {"1", "horse", "W"},
     2,
     {"Power: horsepower [hp]", "Power: horsepower (boiler)"}},
    {"an abbreviation two units share", {"1", "gr", "circle"}, 2, {"gon [gr]", "grade [gr]"}},
    {"names found in two categories",
     {"1", "liter", "pint"},
     2,
     {"Volume:", "Volume (Dry):", "--category"}},
    {"units of different categories",
     {"1", "kg", "m"},
     2,
     {"Mass: kilogram [kg]", "Distance: meter [m]"}},
    {"an unknown category", {"1", "ft", "m", "--category", "Lengths"}, 2, {"'Lengths'"}},
    {"a unit outside the chosen category",
     {"1", "ft", "m", "--category", "Mass"},
     2,
     {"unknown unit 'ft'"}},
    {"an unknown name in the value", {"12abc", "ft", "m"}, 1, {"error 2: "}},
    {"a division by zero in the value", {"1/0", "ft", "m"}, 1, {"error 18: "}},
    {"an empty value", {"", "ft", "m"}, 1, {"error 4: "}},
    // The evaluator answers it with its help text and 0, which is no value.
    {"the help word", {"help", "ft", "m"}, 1, {"'help' is not a value"}},
    {"the help word in capitals and blanks", {" /H ", "ft", "m"}, 1, {"is not a value"}},
    {"a format out of range", {"1", "ft", "m", "--format", "3"}, 2, {"--format"}},
    {"a precision that is not a number", {"1", "ft", "m", "--precision", "x"}, 2, {"--precision"}},
    {"too many arguments", {"1", "ft", "m", "cm"}, 2, {"VALUE FROM TO"}},
    {"a phrase without a unit", {"1", "ft"}, 2, {"'1' has no unit"}},
    {"an ambiguous word in a phrase",
     {"1 L to pt"},
     2,
     {"liter [L] (Volume)\n", "  liter [L] (Volume (Dry))\n", "--category"}},
    {"an unknown word in a phrase", {"5 fet to m"}, 2, {"did you mean foot [ft] (Distance)"}},
    {"a fault in a phrase's number", {"1/0 ft to m"}, 1, {"'1/0': "}},
    {"a phrase in an unknown category", {"1 ft to m", "--category", "Lengths"}, 2, {"'Lengths'"}},
    {"a number too large for 32 bits",
     {"2147483648", "base-10 (decimal)", "base-16 (hexadecimal)"},
     1,
     {"within 32 bits"}},
    // The C library would read 12, 0 and 2 of these and print them.
    {"letters after decimal digits",
     {"12abc", "base-10 (decimal)", "base-16 (hexadecimal)"},
     1,
     {"'12abc' is not a whole number in base-10 (decimal)"}},
    {"hexadecimal digits in base 10",
     {"ff", "base-10 (decimal)", "base-16 (hexadecimal)"},
     1,
     {"'ff' is not"}},
    {"a digit past the base", {"102", "base-02 (binary)", "base-10 (decimal)"}, 1, {"'102'"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConvertCliFailures, testing::ValuesIn(kFailureCases),
                         CaseName<FailureCase>);

// convert builds only the category a pair settles on: a store whose custom
// units share names with built-in units and abbreviations must give what the
// whole catalogue gives.
struct CustomStoreCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::vector<std::string> mentions;  // texts standard error must carry
};

class ConvertCliCustomStore : public ConvertCli,
                              public testing::WithParamInterface<CustomStoreCase> {
  protected:
    void SetUp() override {
        FileSettingsStore file(store);
        file.BeginBatch();
        file.WriteString("CustomCategories", "Strides", "");
        for (const char* key : {"leg@Strides?val=1?i=0", "m@Strides?val=3?i=0",
                                "ft@Strides?val=0.5?i=1", "stride@Distance?val=76.2?i=0",
                                "meter@Distance?val=5?i=0", "amble@Nowhere?val=1?i=0"})
            file.WriteString("CustomUnits", key, " ");
        file.WriteString("CurrencyValues", "United States dollar@Currency?val=0.5", " ");
        file.CommitBatch();
    }
};

TEST_P(ConvertCliCustomStore, GivesWhatTheWholeCatalogueGives) {
    const CustomStoreCase& c = GetParam();
    const CliRun run = Convert(c.args);
    EXPECT_EQ(run.exit, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    for (const std::string& text : c.mentions)
        EXPECT_NE(run.err.find(text), std::string::npos) << text << " not in: " << run.err;
}

const CustomStoreCase kCustomStoreCases[] = {
    {"a unit of a custom category only", {"1", "leg", "m"}, 0, "0.33333333\n", {}},
    {"a custom unit beside a built-in abbreviation", {"2", "stride", "m"}, 0, "1.524\n", {}},
    {"a custom unit the built-in name shadows", {"1", "meter", "ft"}, 0, "3.2808399\n", {}},
    {"names in a built-in and a custom category",
     {"1", "m", "m"},
     2,
     "",
     {"  Distance: meter -> meter\n", "  Strides: m -> m\n", "--category"}},
    {"the category chooses the custom units",
     {"1", "ft", "m", "--category", "Strides"},
     0,
     "0.16666667\n",
     {}},
    {"stored currency rates", {"10", "USD", "EUR"}, 0, "5\n", {}},
    {"a custom unit of a missing category", {"1", "amble", "m"}, 2, "", {"unknown unit 'amble'"}},
    {"a number base beside custom units",
     {"ff", "base-16 (hexadecimal)", "base-10 (decimal)"},
     0,
     "255\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConvertCliCustomStore, testing::ValuesIn(kCustomStoreCases),
                         CaseName<CustomStoreCase>);

// A lone argument that is no command is a phrase; the same rules as convert.
TEST_F(ConvertCli, ALonePhraseNeedsNoCommand) {
    const CliRun converted = Cli({"5 ft 11 in to cm"});
    EXPECT_EQ(converted.exit, 0) << converted.err;
    EXPECT_EQ(converted.out, "180.34\n");
    const CliRun asked = Cli({"2 fm to m"});
    EXPECT_EQ(asked.exit, 2);
    EXPECT_NE(asked.err.find("  fathom [fm] (Distance)\n  fermi [fm] (Distance)\n"),
              std::string::npos)
        << asked.err;
    const CliRun unknown = Cli({"frobnicate"});
    EXPECT_EQ(unknown.exit, 2);
    EXPECT_NE(unknown.err.find("unknown command 'frobnicate'"), std::string::npos) << unknown.err;
}

TEST_F(ConvertCli, UsesTheStoredResultFormatAndLeavesTheStoreAlone) {
    const std::string stored = "[Settings]\nFormat=1\nPrecision=2\n";
    WriteFileBytes(store, stored);
    const CliRun run = Cli({"convert", "1", "ft", "m"});
    EXPECT_EQ(run.out, "3.05e-001\n");
    EXPECT_EQ(ReadFileBytes(store), stored);
}

// Loading the customisations writes visibility flags back in the program; the
// tool must not.
TEST_F(ConvertCli, ReadsCustomUnitsCategoriesAndRatesButWritesNothing) {
    {
        FileSettingsStore file(store);
        file.WriteString("CustomCategories", "Strides", "");
        file.WriteString("CustomUnits", "stride@Distance?val=76.2?i=0", " ");
        file.WriteString("CustomUnits", "leg@Strides?val=1?i=0", " ");
        file.WriteString("CustomUnits", "double leg@Strides?val=2?i=0", " ");
        file.WriteString("CurrencyValues", "United States dollar@Currency?val=0.5", " ");
        file.WriteInt("Visibility", "Angle", 0);
    }
    const std::string stored = ReadFileBytes(store);
    EXPECT_EQ(Cli({"convert", "2", "stride", "m"}).out, "1.524\n");
    EXPECT_EQ(Cli({"convert", "3", "double leg", "leg"}).out, "6\n");
    EXPECT_EQ(Cli({"convert", "10", "USD", "EUR"}).out, "5\n");
    const std::vector<std::string> categories = OutputLines(Cli({"categories"}).out);
    EXPECT_EQ(categories.size(), 49u);
    EXPECT_NE(std::find(categories.begin(), categories.end(), "Angle\t16\t0"), categories.end());
    EXPECT_NE(std::find(categories.begin(), categories.end(), "Strides\t2\t1"), categories.end());
    EXPECT_NE(Cli({"units", "Distance"})
                  .out.find("Distance\tstride\t \t76.200000000000003\t0\t0\t1\t1\n"),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(store), stored);
}

TEST_F(ConvertCli, AMissingStoreMeansDefaultsAndIsNotCreated) {
    EXPECT_EQ(Cli({"convert", "1", "yd", "ft"}).out, "3\n");
    EXPECT_FALSE(std::filesystem::exists(store));
}

TEST_F(ConvertCli, UnitsListsTheWholeCatalogueInOrder) {
    const CliRun run = Cli({"units"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 1 + 1033u);
    EXPECT_EQ(lines[0], "category\tname\tabbreviation\tfactor\toffset\tinverse\tcustom\tvisible");
    std::vector<std::string> categories;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = Fields(lines[i]);
        ASSERT_EQ(f.size(), 8u) << lines[i];
        if (categories.empty() || categories.back() != f[0])
            categories.push_back(f[0]);
    }
    EXPECT_EQ(categories.size(), 48u);
    EXPECT_EQ(categories.front(), "Acceleration");
    EXPECT_EQ(categories.back(), "Volume (Dry)");
    EXPECT_EQ(lines[1], "Acceleration\tcentimeter/second²\tcm/s²\t1\t0\t0\t0\t1");
}

TEST_F(ConvertCli, UnitsOfOneCategoryCarryAllDigits) {
    const CliRun run = Cli({"units", "Temperature"});
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(
        OutputLines(run.out),
        (std::vector<std::string>{
            "category\tname\tabbreviation\tfactor\toffset\tinverse\tcustom\tvisible",
            "Temperature\tdegree Celsius\t°C\t1\t0\t0\t0\t1",
            "Temperature\tdegree Fahrenheit\t°F\t0.55555555555555558\t-17.777777777777779\t0\t0\t1",
            "Temperature\tKelvin\tK\t1\t-273.14999999999998\t0\t0\t1",
            "Temperature\tdegree Rankine\t°R\t0.55555555555555558\t-273.14999999999998\t0\t0\t1",
            "Temperature\tdegree Reaumur\t°r\t1.25\t0\t0\t0\t1",
        }));
    EXPECT_EQ(Cli({"units", "Lengths"}).exit, 2);
}

TEST_F(ConvertCli, CategoriesCountUnitsAndShowVisibility) {
    const CliRun run = Cli({"categories"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 48u);
    long total = 0;
    int hidden = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = Fields(line);
        ASSERT_EQ(f.size(), 3u) << line;
        total += std::stol(f[1]);
        hidden += f[2] == "0" ? 1 : 0;
    }
    EXPECT_EQ(total, 1033);
    EXPECT_EQ(hidden, 20);
    EXPECT_EQ(lines[14], "Data Transfer\t152\t1");
    EXPECT_EQ(lines[1], "Amount of Substance\t4\t0");
}

// --explain adds how the phrase was read, on a line of its own.
TEST_F(ConvertCli, ExplainSaysHowThePhraseWasRead) {
    const CliRun run = Cli({"98.6 F to C", "--explain"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "37\nread as: degree Fahrenheit → degree Celsius\n");
    const CliRun pair = Convert({"1", "kWh", "J", "--explain"});
    EXPECT_EQ(pair.out, "3600000\nread as: kilowatt hour → joule\n");
}

}  // namespace
