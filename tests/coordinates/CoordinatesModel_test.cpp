#include "coordinates/CoordinatesModel.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace coords_id;

// An opened dialog's model and fields.
class Dialog : public testing::Test {
  protected:
    CoordinatesModel model;
    MemoryCoordinateControls fields;

    void SetUp() override { model.Open(fields); }

    std::string& F(int id) { return fields.Text(id); }

    std::vector<std::string> Dms() {
        return {F(kLatitudeDegrees),  F(kLatitudeMinutes),  F(kLatitudeSeconds),
                F(kLongitudeDegrees), F(kLongitudeMinutes), F(kLongitudeSeconds)};
    }
    std::vector<std::string> Utm() {
        return {F(kNorthing), F(kEasting), F(kZone), std::to_string(fields.hemisphere)};
    }
};

using Texts = std::vector<std::string>;

TEST_F(Dialog, OpensOnTheDefaultPositionInAllThreeNotations) {
    EXPECT_EQ(fields.selection, 0);
    EXPECT_EQ(F(kLatitude), "33.732075");
    EXPECT_EQ(F(kLongitude), "-84.90558");
    EXPECT_EQ(Dms(), (Texts{"33", "43", "55", "-84", "54", "20"}));
    EXPECT_EQ(Utm(), (Texts{"3734419.547", "694036.964", "16 S", "0"}));
    EXPECT_EQ(fields.messages, 0);
    EXPECT_FALSE(model.Updating());
}

TEST_F(Dialog, DecimalTextsAreLeftAsTyped) {
    F(kLatitude) = "-33.86880";
    F(kLongitude) = "151.2093";
    ASSERT_TRUE(model.Recompute(CoordinateNotation::Decimal, fields));
    EXPECT_EQ(F(kLatitude), "-33.86880");
    EXPECT_EQ(Dms(), (Texts{"-33", "52", "7", "151", "12", "33"}));
    EXPECT_EQ(Utm(), (Texts{"6250948.345", "334368.634", "56 H", "1"}));
}

TEST_F(Dialog, DecimalTextWithoutANumberCountsAsZero) {
    // A lone minus while the user starts typing a negative latitude.
    F(kLatitude) = "-";
    F(kLongitude) = "3abc";
    model.Recompute(CoordinateNotation::Decimal, fields);
    EXPECT_EQ(F(kLatitude), "-");
    EXPECT_EQ(Dms(), (Texts{"0", "0", "0", "3", "0", "0"}));
    EXPECT_EQ(Utm(), (Texts{"0.000", "500000.000", "31 N", "0"}));
}

TEST_F(Dialog, DmsEditRewritesTheDecimalTextsWithThreeDecimals) {
    // The typed 33.732075 comes back as 33.732 once the seconds are edited.
    F(kLatitudeSeconds) = "56";
    model.Recompute(CoordinateNotation::Dms, fields);
    EXPECT_EQ(F(kLatitude), "33.732");
    EXPECT_EQ(F(kLongitude), "-84.906");
    EXPECT_EQ(F(kLatitudeSeconds), "56");
    EXPECT_EQ(F(kZone), "16 S");

    // A leading zero is read as a whole number and written back without it.
    F(kLatitudeDegrees) = "05";
    model.Recompute(CoordinateNotation::Dms, fields);
    EXPECT_EQ(F(kLatitudeDegrees), "5");
    EXPECT_EQ(F(kLatitude), "5.732");
    EXPECT_EQ(F(kZone), "16 N");
}

TEST_F(Dialog, UtmEditKeepsTheUtmTextsAndFillsTheAngles) {
    fields.hemisphere = 1;  // "Southern" with the opening figures
    model.Recompute(CoordinateNotation::Utm, fields);
    EXPECT_EQ(F(kLatitude), "-56.495");
    EXPECT_EQ(F(kLongitude), "-83.848");
    EXPECT_EQ(Dms(), (Texts{"-56", "29", "40", "-83", "50", "52"}));
    EXPECT_EQ(Utm(), (Texts{"3734419.547", "694036.964", "16 S", "1"}));

    fields.hemisphere = 0;
    model.Recompute(CoordinateNotation::Utm, fields);
    EXPECT_EQ(F(kLatitude), "33.732");
    EXPECT_EQ(F(kLongitude), "-84.906");
}

struct ZoneText {
    const char* text;
    const char* longitude;  // on the central meridian
};

class ZoneField : public Dialog, public testing::WithParamInterface<ZoneText> {};

TEST_P(ZoneField, OnlyTheNumberInTheFirstTwoCharactersCounts) {
    F(kEasting) = "500000";
    F(kZone) = GetParam().text;
    model.Recompute(CoordinateNotation::Utm, fields);
    EXPECT_EQ(F(kLongitude), GetParam().longitude);
    EXPECT_EQ(F(kZone), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ZoneField,
                         testing::Values(ZoneText{"16 S", "-87.000"}, ZoneText{"5", "-153.000"},
                                         ZoneText{"5 T", "-153.000"}, ZoneText{"60", "177.000"},
                                         ZoneText{"123", "-111.000"}, ZoneText{"", "-183.000"},
                                         ZoneText{"S", "-183.000"}, ZoneText{"-1", "-189.000"}));

TEST_F(Dialog, AnotherEllipsoidMovesOnlyTheUtmFields) {
    const Texts dmsBefore = Dms();
    const Texts utmBefore = Utm();
    fields.selection = 7;  // "Clarke 1866 (NAD27)"
    ASSERT_TRUE(model.ChangeEllipsoid(7, fields));
    EXPECT_EQ(model.ellipsoid, 7);
    EXPECT_EQ(fields.selection, 7);
    EXPECT_EQ(F(kLatitude), "33.732075");
    EXPECT_EQ(F(kLongitude), "-84.90558");
    EXPECT_EQ(Dms(), dmsBefore);
    EXPECT_NE(F(kNorthing), utmBefore[0]);
    EXPECT_NE(F(kEasting), utmBefore[1]);
    EXPECT_EQ(F(kZone), "16 S");

    // Converting back from UTM now uses Clarke too, so the angles survive.
    model.Recompute(CoordinateNotation::Utm, fields);
    EXPECT_EQ(F(kLatitude), "33.732");
    EXPECT_EQ(Dms(), dmsBefore);
}

struct NotWhole {
    const char* what;
    const char* text;
};

class WholeNumberRule : public Dialog, public testing::WithParamInterface<NotWhole> {};

TEST_P(WholeNumberRule, TellsTheUserAndRestoresThePreviousNumber) {
    // Degrees before the bad field in the reading order are read; the
    // longitude degrees after it keep their previous value.
    F(kLatitudeDegrees) = "20";
    F(kLatitudeMinutes) = GetParam().text;
    F(kLongitudeDegrees) = "10";
    model.Recompute(CoordinateNotation::Dms, fields);
    EXPECT_EQ(fields.messages, 1);
    EXPECT_EQ(fields.lastMessage, "Please enter a whole number of minutes.");
    EXPECT_EQ(Dms(), (Texts{"20", "43", "55", "-84", "54", "20"}));
    EXPECT_EQ(F(kLatitude), "20.732");
    EXPECT_EQ(F(kLongitude), "-84.906");
    EXPECT_FALSE(model.Updating());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumberRule,
    testing::Values(NotWhole{"empty", ""}, NotWhole{"lone_minus", "-"}, NotWhole{"point", "."},
                    NotWhole{"decimal", "1.5"}, NotWhole{"blank", " "},
                    NotWhole{"beyond_int", "2147483648"}, NotWhole{"trailing_text", "4x"}),
    [](const testing::TestParamInfo<NotWhole>& row) { return std::string(row.param.what); });

TEST_F(Dialog, TheMessageNamesTheField) {
    F(kLongitudeSeconds) = "";
    model.Recompute(CoordinateNotation::Dms, fields);
    EXPECT_EQ(fields.lastMessage, "Please enter a whole number of seconds.");
    EXPECT_EQ(F(kLongitudeSeconds), "20");
    F(kLongitudeDegrees) = "-";
    model.Recompute(CoordinateNotation::Dms, fields);
    EXPECT_EQ(fields.lastMessage, "Please enter a whole number of degrees.");
    EXPECT_EQ(F(kLongitudeDegrees), "-84");
    EXPECT_EQ(fields.messages, 2);
}

TEST_F(Dialog, TheRuleAppliesWhicheverNotationWasEdited) {
    // A bad D/M/S field stops the reading before the UTM fields, so an edited
    // northing is not seen by this recomputation and is written back.
    F(kLatitudeSeconds) = "";
    F(kNorthing) = "1000";
    model.Recompute(CoordinateNotation::Utm, fields);
    EXPECT_EQ(fields.messages, 1);
    EXPECT_EQ(F(kLatitudeSeconds), "55");
    EXPECT_EQ(F(kNorthing), "3734419.547");
}

// Fields that behave like widgets: every write raises a change notification
// that comes straight back into the model, and the message box runs while the
// recomputation is still going on.
class NotifyingFields : public MemoryCoordinateControls {
  public:
    CoordinatesModel* model = nullptr;
    int writes = 0;
    int nestedRuns = 0;
    bool guardSetDuringMessage = false;

    void SetEditText(int id, const std::string& text) override {
        ++writes;
        MemoryCoordinateControls::SetEditText(id, text);
        const CoordinateNotation from = id == kLatitude || id == kLongitude
                                            ? CoordinateNotation::Decimal
                                        : id >= kNorthing ? CoordinateNotation::Utm
                                                          : CoordinateNotation::Dms;
        if (model->Recompute(from, *this))
            ++nestedRuns;
    }
    void CheckHemisphere(int h) override {
        MemoryCoordinateControls::CheckHemisphere(h);
        if (model->Recompute(CoordinateNotation::Utm, *this))
            ++nestedRuns;
    }
    void TellNotWholeNumber(const std::string& message) override {
        guardSetDuringMessage = model->Updating();
        MemoryCoordinateControls::TellNotWholeNumber(message);
    }
};

TEST(UpdateGuard, WritesDoNotStartAnotherRecomputation) {
    CoordinatesModel model;
    NotifyingFields fields;
    fields.model = &model;
    model.Open(fields);
    EXPECT_EQ(fields.nestedRuns, 0);
    EXPECT_GT(fields.writes, 0);
    EXPECT_EQ(fields.Text(kZone), "16 S");

    fields.hemisphere = 1;
    EXPECT_TRUE(model.Recompute(CoordinateNotation::Utm, fields));
    EXPECT_EQ(fields.nestedRuns, 0);
    EXPECT_EQ(fields.Text(kLatitude), "-56.495");

    fields.Text(kLatitudeMinutes) = "";
    EXPECT_TRUE(model.Recompute(CoordinateNotation::Dms, fields));
    EXPECT_TRUE(fields.guardSetDuringMessage);
    EXPECT_EQ(fields.nestedRuns, 0);
    EXPECT_FALSE(model.Updating());
    // Once the recomputation is over, edits recompute again.
    EXPECT_TRUE(model.ChangeEllipsoid(0, fields));
}

TEST(UpdateGuard, FieldsThatWouldNotChangeAreLeftUntouched) {
    CoordinatesModel model;
    NotifyingFields fields;
    fields.model = &model;
    model.Open(fields);
    fields.writes = 0;
    // Recomputing from the very texts shown rewrites nothing, so the caret
    // stays where the user is typing.
    model.Recompute(CoordinateNotation::Decimal, fields);
    EXPECT_EQ(fields.writes, 0);
    // Only the fields whose text changes are written.
    fields.Text(kLongitude) = "-84.9";
    model.Recompute(CoordinateNotation::Decimal, fields);
    EXPECT_EQ(fields.writes, 3);  // longitude seconds, northing, easting
}

struct WholeCase {
    const char* text;
    std::optional<int> value;
};

class WholeNumbers : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumbers, ReadAsTheFieldReadsThem) {
    EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumbers,
    testing::Values(WholeCase{"05", 5}, WholeCase{" 7 ", 7}, WholeCase{"-0", 0},
                    WholeCase{"-12", -12}, WholeCase{"2147483647", 2147483647},
                    WholeCase{"-2147483648", std::numeric_limits<int>::min()},
                    WholeCase{"", std::nullopt}, WholeCase{"-", std::nullopt},
                    WholeCase{".", std::nullopt}, WholeCase{"1.5", std::nullopt},
                    WholeCase{"1e3", std::nullopt}, WholeCase{"0x10", std::nullopt},
                    WholeCase{"- 1", std::nullopt}, WholeCase{"2147483648", std::nullopt},
                    WholeCase{"99999999999999999999999", std::nullopt}));

TEST(KeyboardFilter, LetsThroughOnlyDigitsMinusPointAndBackspace) {
    for (char32_t c : std::u32string_view(U"0123456789-.\b"))
        EXPECT_TRUE(CoordinateKeyAllowed(c)) << static_cast<int>(c);
    // Letters (the zone field included), blanks, other signs and separators,
    // and the control character of the paste shortcut.
    for (char32_t c : {U'a', U'S', U'e', U' ', U'+', U',', U'\x16', U'\x03', U'\r', U'\0', U'é'})
        EXPECT_FALSE(CoordinateKeyAllowed(c)) << static_cast<int>(c);
}

}  // namespace

// The guard belongs to one model: a recomputation running in one dialog (here
// held open by its message box) does not turn away another model's.
class FieldsBesideAnotherDialog : public MemoryCoordinateControls {
  public:
    CoordinatesModel other;
    MemoryCoordinateControls otherFields;
    bool otherRecomputed = false;

    void TellNotWholeNumber(const std::string& message) override {
        otherRecomputed = other.Recompute(CoordinateNotation::Decimal, otherFields);
        MemoryCoordinateControls::TellNotWholeNumber(message);
    }
};

TEST(UpdateGuard, HoldsOnlyItsOwnModel) {
    CoordinatesModel model;
    FieldsBesideAnotherDialog fields;
    model.Open(fields);
    fields.other.Open(fields.otherFields);
    fields.otherFields.Text(kLatitude) = "-33.86880";
    fields.otherFields.Text(kLongitude) = "151.2093";

    fields.Text(kLatitudeMinutes) = "";
    EXPECT_TRUE(model.Recompute(CoordinateNotation::Dms, fields));
    EXPECT_EQ(fields.messages, 1);
    EXPECT_TRUE(fields.otherRecomputed);
    EXPECT_EQ(fields.otherFields.Text(kZone), "56 H");
    EXPECT_FALSE(fields.other.Updating());
    EXPECT_FALSE(model.Updating());
}
