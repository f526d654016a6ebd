// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinates/CoordinatesModel.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace coords_id;
using Texts = std::vector<std::string>;

// An opened dialog's model and fields.
class Dialog : public testing::Test {
  protected:
    // The model is handed the fields with each call, so a test can change a field directly and the
    // model sees it at the next Recompute.
    CoordinatesModel model;
    MemoryCoordinateControls fields;

    // Opening fills the fields with the default position, which the tests below use as their
    // starting figures.
    void SetUp() override { model.Open(fields); }

    // Returns a reference, so assigning to it changes the text without telling the model. Tests
    // use that to prepare several fields and then let Type recompute once.
    std::string& F(int id) { return fields.Text(id); }
    const std::string& Said(CoordinateGroup g) const { return fields.Message(g); }

    // Types into one field, as its change notification would recompute.
    void Type(int id, const std::string& text) {
        F(id) = text;
        // GroupOf finds the notation the field belongs to. That group is read as the source, and
        // the others are rewritten from it.
        model.Recompute(GroupOf(id), fields);
    }

    Texts Decimal() { return {F(kLatitude), F(kLongitude)}; }
    Texts Dms() {
        return {F(kLatitudeDegrees),  F(kLatitudeMinutes),  F(kLatitudeSeconds),
                F(kLongitudeDegrees), F(kLongitudeMinutes), F(kLongitudeSeconds)};
    }
    Texts Grid() {
        // The hemisphere button and the grid's name join the texts, so one comparison covers the
        // whole group. "0" is north and "1" is south.
        return {F(kNorthing), F(kEasting), F(kZone), std::to_string(fields.hemisphere),
                fields.gridName};
    }
    bool Quiet() const {
        for (const std::string& m : fields.messages) {
            if (!m.empty())
                return false;
        }
        return true;
    }
};

TEST_F(Dialog, OpensOnTheDefaultPositionInEveryNotation) {
    EXPECT_EQ(fields.selection, 0);
    EXPECT_EQ(Decimal(), (Texts{"33.732075", "-84.90558"}));
    // 0.732075 degrees is 43.9245 minutes, and 0.9245 minutes is 55.47 seconds. Only the degrees
    // carry the minus sign of a western or southern angle.
    EXPECT_EQ(Dms(), (Texts{"33", "43", "55.4700", "-84", "54", "20.0880"}));
    EXPECT_EQ(Grid(), (Texts{"3734419.547", "694036.964", "16 S", "0", "UTM"}));
    // The digits are the grid figures cut off, not rounded: easting 694036.964 gives 94036 and
    // northing 3734419.547 gives 34419.
    EXPECT_EQ(F(kMgrs), "16SFC9403634419");
    EXPECT_EQ(F(kPosition), "");
    EXPECT_TRUE(Quiet());
    EXPECT_FALSE(model.Updating());
}

TEST_F(Dialog, DecimalTextsAreLeftAsTypedAndTheRestFollows) {
    // Assigned without a recomputation, so that the latitude and the longitude typed next are read
    // together as one position.
    F(kLatitude) = "-33.86880";
    Type(kLongitude, "151.2093");
    EXPECT_EQ(Decimal(), (Texts{"-33.86880", "151.2093"}));
    EXPECT_EQ(Dms(), (Texts{"-33", "52", "7.6800", "151", "12", "33.4800"}));
    // A southern latitude also moves the hemisphere button, shown here as "1".
    EXPECT_EQ(Grid(), (Texts{"6250948.345", "334368.634", "56 H", "1", "UTM"}));
    EXPECT_EQ(F(kMgrs), "56HLH3436850948");
    EXPECT_TRUE(Quiet());
}

TEST_F(Dialog, TheDecimalFieldsReadHemisphereLettersAndDegreeSigns) {
    F(kLatitude) = "40°26′46″N";
    Type(kLongitude, "79.982222 W");
    // The letter W makes the angle negative: 79.982222 west is -79 degrees, 58.93332 minutes, and
    // 0.93332 minutes is 55.9992 seconds.
    EXPECT_EQ(Dms(), (Texts{"40", "26", "46.0000", "-79", "58", "55.9992"}));
    EXPECT_EQ(F(kZone), "17 T");
    EXPECT_TRUE(Quiet());
}

// One refused edit: the text typed into a field, the group whose message must change, and the
// exact reason. The first member also names the test case, so it has to be unique and made of
// letters, digits and underscores.
struct Refusal {
    const char* what;
    int field;
    const char* text;
    CoordinateGroup group;
    const char* reason;
};

// GoogleTest finds this by argument-dependent look-up and prints the row's name; otherwise a
// failure would show the struct as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.what;
}

class Refused : public Dialog, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, TheReasonStandsBesideTheGroupAndNothingElseMoves) {
    const Refusal& r = GetParam();
    // Copies taken before the edit, to be compared with the fields after it.
    const Texts dms = Dms(), grid = Grid();
    const std::string mgrs = F(kMgrs);
    Type(r.field, r.text);
    EXPECT_EQ(Said(r.group), r.reason);
    EXPECT_EQ(F(r.field), r.text);  // left as typed, never rewritten
    // The group that was typed into is left out of the comparison, because its own text has just
    // been changed by the edit.
    if (r.group != CoordinateGroup::Dms) {
        EXPECT_EQ(Dms(), dms);
    }
    if (r.group != CoordinateGroup::Grid) {
        EXPECT_EQ(Grid(), grid);
    }
    if (r.group != CoordinateGroup::Mgrs) {
        EXPECT_EQ(F(kMgrs), mgrs);
    }
    // A refusal must also end the recomputation; if the guard stayed set, later edits would be
    // turned away.
    EXPECT_FALSE(model.Updating());
}

// Each row changes one field of the opening position, and the rest of its group still counts. So
// 95 degrees is reported as 95.732075, with the 43 minutes and 55.47 seconds already there, and
// minutes of 54.5 are refused because the seconds field is not empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, Refused,
    testing::Values(
        Refusal{"latitude_beyond_90", kLatitude, "91", CoordinateGroup::Decimal,
                "latitude 91 is outside -90 to 90"},
        Refusal{"longitude_beyond_180", kLongitude, "-180.5", CoordinateGroup::Decimal,
                "longitude -180.5 is outside -180 to 180"},
        Refusal{"a_lone_minus", kLatitude, "-", CoordinateGroup::Decimal,
                "latitude: not an angle (for example 40.446, 40.446 N or 40°26′46″N)"},
        Refusal{"east_on_a_latitude", kLatitude, "40 E", CoordinateGroup::Decimal,
                "latitude: a latitude takes N or S"},
        Refusal{"sixty_minutes", kLatitudeMinutes, "60", CoordinateGroup::Dms,
                "latitude: minutes must be less than 60"},
        Refusal{"decimal_minutes_before_seconds", kLongitudeMinutes, "54.5", CoordinateGroup::Dms,
                "longitude: only the last part of an angle may have decimals"},
        Refusal{"dms_beyond_90", kLatitudeDegrees, "95", CoordinateGroup::Dms,
                "latitude 95.732075 is outside -90 to 90"},
        Refusal{"northing_not_a_number", kNorthing, "37344x", CoordinateGroup::Grid,
                "northing: not a number of metres"},
        Refusal{"zone_61", kZone, "61", CoordinateGroup::Grid, "there is no UTM zone 61 (1 to 60)"},
        Refusal{
            "zone_empty", kZone, "", CoordinateGroup::Grid,
            "a zone is a number 1 to 60 with its band letter (16 S), or a polar zone A, B, Y or "
            "Z"},
        Refusal{"mgrs_of_another_zone", kMgrs, "17TAE", CoordinateGroup::Mgrs,
                "column letter A is not used in zone 17 (only JKLMNPQR)"},
        Refusal{"a_position_out_of_range", kPosition, "91 0", CoordinateGroup::Position,
                "latitude 91 is outside -90 to 90"},
        Refusal{"not_a_position", kPosition, "somewhere", CoordinateGroup::Position,
                "not a position (for example 40.446 -79.982, 40°26′46″N 79°58′56″W, "
                "17T 589138 4477813 or 17TNE8913877813)"}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.what); });

TEST_F(Dialog, AReasonGoesOnceTheGroupReads) {
    Type(kLatitude, "91");
    EXPECT_FALSE(Said(CoordinateGroup::Decimal).empty());
    Type(kLatitude, "9");
    EXPECT_TRUE(Quiet());
    // Latitude 9 was converted as usual after the refusal: it lies in band P, and the untouched
    // longitude keeps the zone at 16.
    EXPECT_EQ(F(kZone), "16 P");
}

TEST_F(Dialog, SecondsAndMinutesTakeDecimals) {
    // "29." is what a user has typed on the way to 29.5.
    Type(kLatitudeSeconds, "29.");
    // 33 + 43/60 + 29/3600 = 33.72472222. Both angles are rewritten from the DMS fields, so the
    // longitude, which was not edited, now shows eight decimals as well.
    EXPECT_EQ(Decimal(), (Texts{"33.72472222", "-84.90558000"}));
    EXPECT_EQ(F(kLatitudeSeconds), "29.");
    EXPECT_TRUE(Quiet());
    // Decimal minutes with no seconds.
    F(kLatitudeSeconds) = "";
    // 26.767/60 = 0.44611667. Decimals are accepted here because the emptied seconds field makes
    // the minutes the last part of the angle.
    Type(kLatitudeMinutes, "26.767");
    EXPECT_EQ(F(kLatitude), "33.44611667");
    // The sign of the whole angle is the degrees' own, -0 included.
    F(kLongitudeMinutes) = "30";
    // Minutes and seconds are set first and the degrees typed last, so the recomputation sees the
    // three parts of the new angle together.
    F(kLongitudeSeconds) = "0";
    Type(kLongitudeDegrees, "-0");
    EXPECT_EQ(F(kLongitude), "-0.50000000");
}

TEST_F(Dialog, DmsShowsAFractionOfASecondAndCarriesIt) {
    Type(kLatitude, "-0.5");
    // The whole degrees are 0, and a plain integer would lose the sign. The text has to be -0, or
    // reading the fields back would give +0.5.
    EXPECT_EQ(Dms()[0], "-0");
    EXPECT_EQ(Dms()[1], "30");
    // 59.99999 seconds round to the next minute, not to "60.0000".
    Type(kLatitude, "10.99999999");
    // The carry runs through both places: 0.99999999 degrees is 59.9999994 minutes, and the rest
    // is 59.999964 seconds, which rounds to 60.0000. That makes 60 minutes, and so 11 degrees.
    EXPECT_EQ(Dms()[0], "11");
    EXPECT_EQ(Dms()[1], "0");
    EXPECT_EQ(Dms()[2], "0.0000");
}

TEST_F(Dialog, GridEditKeepsItsTextsAndTheButtonsPickTheHemisphere) {
    fields.hemisphere = 1;  // "Southern" with the opening figures
    model.Recompute(CoordinateGroup::Grid, fields);
    // In the south the northing is counted from 10,000,000 at the equator, so 3734419.547 now
    // means about 6,265,580 metres south of it.
    EXPECT_EQ(Decimal(), (Texts{"-56.49458732", "-83.84784181"}));
    EXPECT_EQ(Dms(), (Texts{"-56", "29", "40.5143", "-83", "50", "52.2305"}));
    // The zone text still says 16 S although the position has left that band: the grid fields are
    // the source here and keep what they held.
    EXPECT_EQ(Grid(), (Texts{"3734419.547", "694036.964", "16 S", "1", "UTM"}));
    // MGRS gives the standard zone of that position.
    EXPECT_EQ(F(kMgrs), "17ELT2468935237");

    fields.hemisphere = 0;
    model.Recompute(CoordinateGroup::Grid, fields);
    // Turning the button back gives the opening position again, now with eight decimals because it
    // was computed from the grid.
    EXPECT_EQ(Decimal(), (Texts{"33.73207500", "-84.90558000"}));
}

// A zone as typed and the longitude it must lead to.
struct ZoneText {
    const char* text;
    const char* longitude;  // on the central meridian
};

// The quotes make blanks at either end of the text visible in a failure.
void PrintTo(const ZoneText& z, std::ostream* os) {
    *os << '"' << z.text << '"';
}

class ZoneField : public Dialog, public testing::WithParamInterface<ZoneText> {};

TEST_P(ZoneField, TheNumberCountsAndTheBandLetterIsLeftToTheButtons) {
    // 500000 is the easting of a zone's central meridian, so the longitude depends on the zone
    // number alone: 6 * zone - 183, which is -87 for zone 16 and 177 for zone 60.
    F(kEasting) = "500000";
    Type(kZone, GetParam().text);
    EXPECT_EQ(F(kLongitude), GetParam().longitude);
    // The text stays as typed, blanks and a missing or different band letter included.
    EXPECT_EQ(F(kZone), GetParam().text);
    EXPECT_EQ(Said(CoordinateGroup::Grid), "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ZoneField,
    testing::Values(ZoneText{"16 S", "-87.00000000"}, ZoneText{"16S", "-87.00000000"},
                    ZoneText{"5", "-153.00000000"}, ZoneText{"5 T", "-153.00000000"},
                    ZoneText{"60", "177.00000000"}, ZoneText{" 1 ", "-177.00000000"}));

TEST_F(Dialog, UpsWhereUtmDoesNotReach) {
    F(kLatitude) = "86";
    Type(kLongitude, "-45");
    // At 45 degrees west both coordinates lie equally far from the pole's 2,000,000, so northing
    // and easting are the same. Y is the western half of the north polar area.
    EXPECT_EQ(Grid(), (Texts{"1685854.781", "1685854.781", "Y", "0", "UPS"}));
    EXPECT_EQ(F(kMgrs), "YUD8585485854");
    Type(kLatitude, "-85");
    // The same longitude near the other pole gives A, the western half in the south, and the
    // hemisphere button follows.
    EXPECT_EQ(Grid()[2], "A");
    EXPECT_EQ(Grid()[3], "1");
    // Back inside 80 S..84 N it is UTM again.
    Type(kLatitude, "84");
    // Latitude 84 itself still belongs to UTM, in band X; longitude -45 lies in zone 23.
    EXPECT_EQ(Grid()[2], "23 X");
    EXPECT_EQ(Grid()[4], "UTM");

    // Typed as UPS: the letter decides the pole and the buttons follow.
    F(kNorthing) = "2000000";
    // 2,000,000 in both directions is the pole itself, so the letter alone decides which pole is
    // meant.
    F(kEasting) = "2000000";
    Type(kZone, "B");
    EXPECT_EQ(F(kLatitude), "-90.00000000");
    // The button stood at north after latitude 84, so this shows that the letter B moved it.
    EXPECT_EQ(fields.hemisphere, 1);
    EXPECT_EQ(fields.gridName, "UPS");
    EXPECT_EQ(F(kMgrs), "BAN0000000000");
}

TEST_F(Dialog, MgrsReadsToItsSquaresCorner) {
    Type(kMgrs, "17TNE8913877813");
    // Ten digits are five of easting and five of northing, in metres: 89138 and 77813 end the two
    // grid figures.
    EXPECT_EQ(Grid(), (Texts{"4477813.000", "589138.000", "17 T", "0", "UTM"}));
    EXPECT_EQ(F(kMgrs), "17TNE8913877813");
    Type(kMgrs, "17tne 891 778");  // 100 m squares, blanks and lower case
    // With three digits each the square is 100 metres wide, and 891 and 778 become 89100 and
    // 77800, its south-western corner.
    EXPECT_EQ(Grid()[0], "4477800.000");
    EXPECT_EQ(Grid()[1], "589100.000");
    EXPECT_TRUE(Quiet());
}

TEST_F(Dialog, MgrsIsNotDefinedOnTheOlderEllipsoids) {
    fields.selection = 9;  // "Bessel 1841"
    // The field's selection and the argument are given the same index, as a choice from the list
    // would do.
    ASSERT_TRUE(model.ChangeEllipsoid(9, fields));
    EXPECT_EQ(F(kMgrs), "");
    EXPECT_EQ(Said(CoordinateGroup::Mgrs), "MGRS is not defined on Bessel 1841");
    Type(kMgrs, "17TNE8913877813");
    // Typing a reference asks for more than the change of ellipsoid did, so the reason now also
    // says which ellipsoids have one.
    EXPECT_EQ(Said(CoordinateGroup::Mgrs),
              "MGRS is not defined on Bessel 1841: its letters belong to WGS84, GRS 80 and WGS72");
    // WGS72 has it.
    fields.selection = 2;
    model.ChangeEllipsoid(2, fields);
    // The refused text moved nothing, so the opening position comes back. Its last digits are one
    // metre off those on WGS84 because the same angles are projected with another ellipsoid.
    EXPECT_EQ(F(kMgrs), "16SFC9403634418");
    EXPECT_TRUE(Quiet());
}

TEST_F(Dialog, AnotherEllipsoidMovesOnlyTheGridAndMgrs) {
    // Taken before the change, since the angles must come through it unaltered.
    const Texts dmsBefore = Dms();
    const Texts gridBefore = Grid();
    fields.selection = 7;  // "Clarke 1866 (NAD27)"
    ASSERT_TRUE(model.ChangeEllipsoid(7, fields));
    EXPECT_EQ(model.ellipsoid, 7);
    EXPECT_EQ(Decimal(), (Texts{"33.732075", "-84.90558"}));
    EXPECT_EQ(Dms(), dmsBefore);
    // The angles are kept and projected anew, with no shift between datums: the northing falls by
    // about 194 metres while the zone stays the same.
    EXPECT_EQ(Grid(), (Texts{"3734226.009", "694041.304", "16 S", "0", "UTM"}));

    // Converting back from the grid now uses Clarke too, so the angles survive
    // to the millimetre the grid fields hold.
    model.Recompute(CoordinateGroup::Grid, fields);
    // The last digit of the longitude differs by 0.00000001 degrees, about a millimetre on the
    // ground here, which is as fine as the grid texts go.
    EXPECT_EQ(Decimal(), (Texts{"33.73207500", "-84.90557999"}));
    EXPECT_EQ(Dms(), dmsBefore);
}

TEST_F(Dialog, APastedPositionFillsEveryGroupAndStaysAsPasted) {
    Type(kPosition, "N40°26.767′ W79°58.933′");
    EXPECT_EQ(F(kPosition), "N40°26.767′ W79°58.933′");
    // 26.767 minutes is 26 minutes and 0.767 * 60 = 46.02 seconds. Unlike an edit in another
    // group, the paste itself leaves the position field alone.
    EXPECT_EQ(Dms(), (Texts{"40", "26", "46.0200", "-79", "58", "55.9800"}));
    EXPECT_EQ(F(kMgrs), "17TNE8631077771");
    EXPECT_TRUE(Quiet());
    // An edit elsewhere makes the pasted text stale: it goes.
    Type(kLatitude, "40");
    EXPECT_EQ(F(kPosition), "");
    // Clearing the field says nothing and moves nothing.
    const Texts grid = Grid();
    Type(kPosition, "");
    EXPECT_EQ(Grid(), grid);
    EXPECT_TRUE(Quiet());
}

// Fields that behave like widgets: every write raises a change notification
// that comes straight back into the model.
class NotifyingFields : public MemoryCoordinateControls {
  public:
    // Has to be set before the fields are passed to Open, because the first write already calls
    // back through it.
    CoordinatesModel* model = nullptr;
    int writes = 0;
    // Counts the calls back that the model accepted. Recompute returns false when it turns one
    // away, so this must stay 0.
    int nestedRuns = 0;
    bool guardSetDuringMessage = false;

    void SetEditText(int id, const std::string& text) override {
        ++writes;
        MemoryCoordinateControls::SetEditText(id, text);
        // Called after the text is stored, as a widget would notify. Without the model's guard
        // each write would start a recomputation that writes again.
        if (model->Recompute(GroupOf(id), *this))
            ++nestedRuns;
    }
    void CheckHemisphere(int h) override {
        MemoryCoordinateControls::CheckHemisphere(h);
        // The hemisphere button belongs to the grid group and would start a recomputation from the
        // grid in the same way.
        if (model->Recompute(CoordinateGroup::Grid, *this))
            ++nestedRuns;
    }
    void ShowGroupMessage(CoordinateGroup g, const std::string& message) override {
        // Noted while the message is being shown, because the guard is down again by the time the
        // test can look.
        guardSetDuringMessage = model->Updating();
        MemoryCoordinateControls::ShowGroupMessage(g, message);
    }
};

TEST(UpdateGuard, WritesDoNotStartAnotherRecomputation) {
    CoordinatesModel model;
    NotifyingFields fields;
    fields.model = &model;
    model.Open(fields);
    EXPECT_EQ(fields.nestedRuns, 0);
    // Shows that notifications were raised at all; without writes, a count of no nested runs would
    // prove nothing.
    EXPECT_GT(fields.writes, 0);
    EXPECT_EQ(fields.Text(kZone), "16 S");

    // Set directly on the member, so it raises no notification; the recomputation that follows is
    // the test's own.
    fields.hemisphere = 1;
    EXPECT_TRUE(model.Recompute(CoordinateGroup::Grid, fields));
    EXPECT_EQ(fields.nestedRuns, 0);
    EXPECT_EQ(fields.Text(kLatitude), "-56.49458732");

    fields.Text(kLatitudeMinutes) = "";
    fields.Text(kLatitudeDegrees) = "x";
    // True means that the recomputation ran, not that the fields could be read: the x is refused,
    // and the reason is shown while the guard is set.
    EXPECT_TRUE(model.Recompute(CoordinateGroup::Dms, fields));
    EXPECT_TRUE(fields.guardSetDuringMessage);
    EXPECT_EQ(fields.nestedRuns, 0);
    // The guard is released after a refused input as well, which the accepted call below depends
    // on.
    EXPECT_FALSE(model.Updating());
    // Once the recomputation is over, edits recompute again.
    EXPECT_TRUE(model.ChangeEllipsoid(0, fields));
}

TEST(UpdateGuard, FieldsThatWouldNotChangeAreLeftUntouched) {
    CoordinatesModel model;
    NotifyingFields fields;
    fields.model = &model;
    model.Open(fields);
    // Drops the writes that opening made, so the count starts with the recomputation under test.
    fields.writes = 0;
    // Recomputing from the very texts shown rewrites nothing, so the caret
    // stays where the user is typing.
    model.Recompute(CoordinateGroup::Decimal, fields);
    EXPECT_EQ(fields.writes, 0);
    // Only the fields whose text changes are written.
    fields.Text(kLongitude) = "-84.9";
    model.Recompute(CoordinateGroup::Decimal, fields);
    // -84.9 is -84 degrees, 54 minutes and 0 seconds, so degrees and minutes stay as they are. The
    // zone remains 16 S, the latitude's texts do not change, and the longitude set above bypassed
    // the counter.
    EXPECT_EQ(fields.writes, 4);  // longitude seconds, northing, easting, MGRS
}

TEST(UpdateGuard, HoldsOnlyItsOwnModel) {
    // A recomputation running in one dialog does not turn away another's.
    class BesideAnotherDialog : public MemoryCoordinateControls {
      public:
        CoordinatesModel other;
        MemoryCoordinateControls otherFields;
        bool otherRecomputed = false;
        void ShowGroupMessage(CoordinateGroup g, const std::string& message) override {
            // Runs inside the first model's recomputation, while that model's guard is set. With a
            // guard shared between models this call would return false.
            otherRecomputed = other.Recompute(CoordinateGroup::Decimal, otherFields);
            MemoryCoordinateControls::ShowGroupMessage(g, message);
        }
    };
    CoordinatesModel model;
    BesideAnotherDialog fields;
    model.Open(fields);
    // The second dialog is opened and given its own position beforehand, so that its recomputation
    // has something to read and a result that can be told from the opening one.
    fields.other.Open(fields.otherFields);
    fields.otherFields.Text(kLatitude) = "-33.86880";
    fields.otherFields.Text(kLongitude) = "151.2093";
    // 61 minutes are refused, which makes the first model show a message in the middle of its
    // recomputation.
    fields.Text(kLatitudeMinutes) = "61";
    EXPECT_TRUE(model.Recompute(CoordinateGroup::Dms, fields));
    EXPECT_TRUE(fields.otherRecomputed);
    // Zone 56 H belongs to the position of the second dialog, so its recomputation really ran to
    // the end.
    EXPECT_EQ(fields.otherFields.Text(kZone), "56 H");
    EXPECT_FALSE(fields.other.Updating());
    EXPECT_FALSE(model.Updating());
}

TEST(KeyboardFilter, NumericFieldsTakeDigitsMinusPointAndBackspace) {
    // The fields that hold plain numbers. The zone is not among them, since it takes a band
    // letter.
    for (int id : {kLatitudeDegrees, kLatitudeMinutes, kLatitudeSeconds, kLongitudeDegrees,
                   kLongitudeMinutes, kLongitudeSeconds, kNorthing, kEasting}) {
        // The view ends before the literal's terminating null; looping over the literal itself
        // would also test U'\0', which is not an allowed key.
        for (char32_t c : std::u32string_view(U"0123456789-.\b"))
            EXPECT_TRUE(CoordinateKeyAllowed(id, c)) << id << ' ' << static_cast<int>(c);
        // Exponents, a plus sign, a decimal comma and blanks cannot be typed into these fields.
        // U+0016 is the character that the paste shortcut sends.
        for (char32_t c : {U'a', U'S', U'e', U' ', U'+', U',', U'\x16', U'\r', U'°'})
            EXPECT_FALSE(CoordinateKeyAllowed(id, c)) << id << ' ' << static_cast<int>(c);
    }
}

TEST(KeyboardFilter, TextFieldsTakeAnyPrintableCharacter) {
    // These fields accept hemisphere letters, band letters, blanks and degree signs, so the filter
    // cannot limit them to digits. Backspace is let through although it is a control character, or
    // typed text could not be corrected.
    for (int id : {kLatitude, kLongitude, kZone, kMgrs, kPosition}) {
        for (char32_t c : {U'N', U'w', U' ', U'°', U'′', U'″', U'\'', U'"', U'-', U'5', U'\b'})
            EXPECT_TRUE(CoordinateKeyAllowed(id, c)) << id << ' ' << static_cast<int>(c);
        // Control characters, the paste shortcut's among them, are not text.
        for (char32_t c : {U'\x16', U'\x03', U'\r', U'\0', U'\x7f'})
            EXPECT_FALSE(CoordinateKeyAllowed(id, c)) << id << ' ' << static_cast<int>(c);
    }
}

}  // namespace
