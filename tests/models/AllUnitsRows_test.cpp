// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/AllUnitsRows.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ConversionForm.h"
#include "models/Session.h"

namespace {

class AllUnits : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    ConversionForm form{session, prefs};
    AllUnitsRows rows;

    void Show(std::string_view category, std::string_view inputUnit, std::string typed) {
        form.SetShown(true);
        form.FillCategoryChooser();
        form.PickCategory(FindPrefix(form.Categories(), category));
        form.SelectUnitRows(FindPrefix(form.Units(), inputUnit), 0);
        form.EditInput(std::move(typed));
        rows.Update(session, form, prefs);
    }

    std::string ValueIn(std::string_view unit) const {
        for (const AllUnitsRow& row : rows.Rows())
            if (row.unit == unit)
                return row.value;
        return "no row for " + std::string(unit);
    }
};

struct ShownCase {
    const char* name;
    const char* category;
    const char* inputUnit;
    const char* typed;
    int format;
    const char* unit;
    const char* expected;
};

class AllUnitsValues : public AllUnits, public testing::WithParamInterface<ShownCase> {};

// Every row is what the output box shows with that row's unit as the output:
// picking each output unit in turn must give the row's text exactly.
TEST_P(AllUnitsValues, EveryRowReadsAsTheOutputBoxWouldShowIt) {
    const ShownCase& c = GetParam();
    prefs.format = c.format;
    prefs.precision = 4;
    Show(c.category, c.inputUnit, c.typed);
    EXPECT_EQ(ValueIn(c.unit), c.expected);
    ASSERT_EQ(rows.Rows().size(), form.Units().size());
    for (std::size_t i = 0; i < form.Units().size(); ++i) {
        EXPECT_EQ(rows.Rows()[i].unit, form.Units()[i]) << "rows follow the lists' order";
        form.PickOutputUnit(static_cast<int>(i));
        EXPECT_EQ(rows.Rows()[i].value, form.OutputText()) << form.Units()[i];
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, AllUnitsValues,
    testing::Values(
        ShownCase{"linear", "Distance", "meter", "2", 0, "foot", "6.5616798"},
        ShownCase{"linear_scientific", "Distance", "meter", "1500", 1, "kilometer", "1.5000e+000"},
        ShownCase{"expression", "Distance", "foot", "3*(1+1)", 0, "yard", "2"},
        ShownCase{"inverse", "Fuel Consumption", "kilometer/liter", "20", 0, "liter/100-kilometer", "5"},
        ShownCase{"offset", "Temperature", "degree Celsius", "100", 0, "degree Fahrenheit", "212"},
        ShownCase{"offset_to_kelvin", "Temperature", "degree Fahrenheit", "-40", 0, "Kelvin", "233.15"},
        ShownCase{"difference", "Temperature Difference", "degree Celsius (difference)", "10", 0,
                  "degree Fahrenheit (difference)", "18"},
        ShownCase{"numbers", "Numbers", "base-10 (decimal)", "255", 0, "base-16 (hexadecimal)", "ff"},
        ShownCase{"numbers_binary", "Numbers", "base-16 (hexadecimal)", "ff", 0, "base-02 (binary)", "11111111"},
        ShownCase{"numbers_too_big", "Numbers", "base-10 (decimal)", "2147483648", 0, "base-16 (hexadecimal)", "Error"}),
    [](const testing::TestParamInfo<ShownCase>& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(AllUnits, AFaultyInputLeavesEveryValueEmptyAndSaysWhy) {
    Show("Distance", "meter", "2+");
    ASSERT_FALSE(rows.Rows().empty());
    EXPECT_FALSE(rows.Fault().empty());
    for (const AllUnitsRow& row : rows.Rows())
        EXPECT_EQ(row.value, "") << row.unit;
    form.EditInput("3");
    rows.Update(session, form, prefs);
    EXPECT_TRUE(rows.Fault().empty());
    EXPECT_EQ(ValueIn("meter"), "3");
}

TEST_F(AllUnits, RowsCarryTheAbbreviationAndFollowAChangeOfCategory) {
    Show("Distance", "meter", "1");
    EXPECT_NE(std::find_if(rows.Rows().begin(), rows.Rows().end(),
                           [](const AllUnitsRow& row) { return row.label == "foot [ft]"; }),
              rows.Rows().end());
    Show("Temperature", "Kelvin", "0");
    EXPECT_EQ(rows.Rows().size(), 5u);
    EXPECT_EQ(ValueIn("degree Celsius"), "-273.15");
}

struct TinyCase {
    const char* name;
    const char* typed;  // meters
    int format;
    int precision;
    const char* unit;
    const char* expected;
};

class AllUnitsTiny : public AllUnits, public testing::WithParamInterface<TinyCase> {};

// Under Fixed, "0.00" for a value that is not zero read as zero; the row
// says the value lies below the last place shown. Zero itself, a value the
// digits do reach and the other formats are as the output box writes them.
TEST_P(AllUnitsTiny, FixedSaysWhenTheDigitsShownCannotReachTheValue) {
    const TinyCase& c = GetParam();
    prefs.format = c.format;
    prefs.precision = c.precision;
    Show("Distance", "meter", c.typed);
    EXPECT_EQ(ValueIn(c.unit), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, AllUnitsTiny,
    testing::Values(
        TinyCase{"a_small_value_is_below_the_last_place", "4", 2, 2, "kilometer", "< 0.01"},
        TinyCase{"a_negative_one_above_minus_it", "-4", 2, 2, "kilometer", "> -0.01"},
        TinyCase{"three_places", "4", 2, 3, "kilometer", "0.004"},
        TinyCase{"no_places", "400", 2, 0, "kilometer", "< 1"},
        TinyCase{"rounding_up_reaches_the_last_place", "6", 2, 2, "kilometer", "0.01"},
        TinyCase{"zero_is_zero", "0", 2, 2, "kilometer", "0.00"},
        TinyCase{"scientific_writes_it", "4", 1, 2, "kilometer", "4.00e-003"},
        TinyCase{"auto_writes_it", "4", 0, 2, "kilometer", "0.004"}),
    [](const testing::TestParamInfo<TinyCase>& row) { return std::string(row.param.name); });
// clang-format on

TEST(AllUnitsAlignment, ValuesLineUpOnTheirPointElseTheExponentElseTheEnd) {
    for (const auto& [value, point] : {std::pair<const char*, std::size_t>{"6.5616798", 1},
                                       {"65.616798", 2},
                                       {"-273.15", 4},
                                       {"1.5000e+000", 1},
                                       {"1e+010", 1},
                                       {"255", 3},
                                       {"ff", 2},
                                       {"< 0.01", 3},
                                       {"", 0}}) {
        EXPECT_EQ(AlignmentPoint(value), point) << value;
    }
}

// The pane reads and writes the mark the output box does, and lines the
// values up on their comma.
TEST_F(AllUnits, TheDecimalCommaIsReadAndShownInEveryRow) {
    prefs.decimalComma = 1;
    Show("Distance", "meter", "1,5");
    EXPECT_TRUE(rows.Fault().empty()) << rows.Fault();
    EXPECT_EQ(ValueIn("foot"), "4,9212598");
    EXPECT_EQ(ValueIn("kilometer"), "0,0015");
    EXPECT_EQ(AlignmentPoint(ValueIn("foot")), 1u);
    prefs.format = 2;
    prefs.precision = 2;
    Show("Distance", "meter", "4");
    EXPECT_EQ(ValueIn("kilometer"), "< 0,01");
    Show("Distance", "meter", "1,5,5");
    EXPECT_FALSE(rows.Fault().empty());
}

TEST_F(AllUnits, NoInputUnitOrCategoryMeansNoRows) {
    Show("Distance", "meter", "1");
    rows.Update(session.Current(), form.Units(), -1, "1", prefs);
    EXPECT_TRUE(rows.Rows().empty());
    rows.Update(nullptr, form.Units(), 0, "1", prefs);
    EXPECT_TRUE(rows.Rows().empty());
}

}  // namespace
