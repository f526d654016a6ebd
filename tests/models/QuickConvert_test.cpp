// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/QuickConvert.h"

#include <string>

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/ConversionForm.h"
#include "models/HistoryRows.h"
#include "models/Session.h"

namespace {

class QuickModel : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    ConversionForm form{session, prefs};
    QuickConvert quick{session, form, prefs};

    void SetUp() override {
        form.SetShown(true);
        form.FillCategoryChooser();
        form.PickCategory(0);
    }

    std::string Category() const {
        return form.Categories()[static_cast<std::size_t>(form.CategoryIndex())];
    }
    std::string In() const { return form.Units()[static_cast<std::size_t>(form.InputIndex())]; }
    std::string Out() const { return form.Units()[static_cast<std::size_t>(form.OutputIndex())]; }
};

TEST_F(QuickModel, APhraseSetsTheFormAndTheHistory) {
    const ConversionForm::Changes changes = quick.Enter("60 mph to km/h");
    EXPECT_TRUE(changes.Has(ConversionForm::Change::ChooserSelection));
    EXPECT_TRUE(changes.Has(ConversionForm::Change::Result));
    EXPECT_EQ(Category(), "Velocity");
    EXPECT_EQ(In(), "mile/hour");
    EXPECT_EQ(Out(), "kilometer/hour");
    EXPECT_EQ(form.InputText(), "60");
    EXPECT_EQ(form.OutputText(), "96.56064");
    EXPECT_EQ(session.GetHistoryEntry(0),
              HistoryEntryText("Velocity", "mile/hour", "kilometer/hour"));
    EXPECT_TRUE(quick.Choices().empty());
    EXPECT_EQ(quick.Message(), "60 mile/hour = 96.56064 kilometer/hour");
}

TEST_F(QuickModel, ASumGoesInAsOneNumberAndAMixedResultIsSaid) {
    quick.Enter("5 ft 11 in");
    EXPECT_EQ(In(), "foot");
    EXPECT_EQ(form.InputText(), "5.916666666666667");
    // Said in the form's format, not with every digit of the sum.
    EXPECT_EQ(quick.Message().rfind("5.9166667 foot = ", 0), 0u) << quick.Message();
    quick.Enter("5 ft 11 in to cm");
    EXPECT_EQ(quick.Message(), "5.9166667 foot = 180.34 centimeter");
    quick.Enter("180 cm to ft in");
    EXPECT_EQ(In(), "centimeter");
    EXPECT_EQ(Out(), "foot");
    EXPECT_EQ(quick.Message(), "180 centimeter = 5 ft 10.866142 in");
}

// With the decimal comma the field reads and says the comma, through either
// reader, and the form gets the number in the mark it reads.
TEST_F(QuickModel, TheDecimalCommaIsReadAndSaid) {
    prefs.decimalComma = 1;
    quick.Enter("1,5 km to m");
    EXPECT_EQ(Category(), "Distance");
    EXPECT_EQ(In(), "kilometer");
    EXPECT_EQ(Out(), "meter");
    EXPECT_EQ(form.InputText(), "1,5");
    EXPECT_EQ(form.OutputText(), "1500");
    EXPECT_EQ(quick.Message(), "1,5 kilometer = 1500 meter");
    quick.Enter("5 ft 11 in to cm");
    EXPECT_EQ(form.InputText(), "5,916666666666667");
    EXPECT_EQ(quick.Message(), "5,9166667 foot = 180,34 centimeter");
    quick.Enter("180 cm to ft in");
    EXPECT_EQ(quick.Message(), "180 centimeter = 5 ft 10,866142 in");
    // The expression reader's answers, before Enter and after it.
    const QuickConvert::Preview peek = quick.Peek("98,6 F to C");
    EXPECT_EQ(peek.error, "");
    EXPECT_EQ(peek.shown.rfind("98,6 ", 0), 0u) << peek.shown;
    EXPECT_NE(peek.shown.find("= 37 "), std::string::npos) << peek.shown;
    EXPECT_EQ(quick.Peek("2,5 m * 2 m").shown.find("2.5"), std::string::npos);
    EXPECT_NE(quick.Peek("2,5 m * 2 m").shown.find("= 5 m²"), std::string::npos);
    quick.Enter("36,6 C to F");
    EXPECT_EQ(form.InputText(), "36,6");
    EXPECT_EQ(form.OutputText(), "97,88");
    // A pasted point still reads; two marks in a number do not.
    quick.Enter("1.5 km to m");
    EXPECT_EQ(form.OutputText(), "1500");
    EXPECT_NE(quick.Peek("1,5,5 km to m").error, "");
}

TEST_F(QuickModel, WithThePointACommaNumberIsNoNumber) {
    EXPECT_NE(quick.Peek("1,5 km to m").error, "");
    quick.Enter("1.5 km to m");
    EXPECT_EQ(form.OutputText(), "1500");
}

TEST_F(QuickModel, WithoutATargetTheOutputUnitStays) {
    quick.Enter("1 m to yd");
    quick.Enter("3 ft");
    EXPECT_EQ(In(), "foot");
    EXPECT_EQ(Out(), "yard");
    EXPECT_EQ(form.OutputText(), "1");
}

TEST_F(QuickModel, AnAmbiguousWordIsPickedFromItsCandidates) {
    quick.Enter("1 m to yd");
    EXPECT_TRUE(quick.Enter("2 fm to m").Empty());
    EXPECT_EQ(In(), "meter");  // the form is left as it was
    ASSERT_EQ(quick.Choices().size(), 2U);
    EXPECT_EQ(quick.Choices()[0], "fathom [fm] (Distance)");
    EXPECT_NE(quick.Message().find("fathom"), std::string::npos);
    quick.Choose(0);
    EXPECT_EQ(In(), "fathom");
    EXPECT_EQ(Out(), "meter");
    EXPECT_EQ(form.OutputText(), "3.6576");
    EXPECT_TRUE(quick.Choices().empty());
    // A new phrase starts without the earlier pick.
    quick.Enter("3 fm");
    EXPECT_EQ(quick.Choices().size(), 2U);
}

TEST_F(QuickModel, ARefusedPhraseLeavesTheFormAlone) {
    quick.Enter("1 m to yd");
    EXPECT_TRUE(quick.Enter("5 ft to s").Empty());
    EXPECT_EQ(Category(), "Distance");
    EXPECT_EQ(Out(), "yard");
    EXPECT_NE(quick.Message().find("'s' is a unit of"), std::string::npos) << quick.Message();
    EXPECT_TRUE(quick.Choose(5).Empty());
}

// A unit removed after it was offered is no pick; nothing is left dangling.
TEST_F(QuickModel, ACandidateRemovedMeanwhileIsNoPick) {
    UnitCategory* distance = catalog.FindCategory("Distance");
    distance->AddUnit("old fathom", "fm", 180, 0, false, Origin::Custom, Persistence::MemoryOnly);
    quick.Enter("1 m to yd");
    quick.Enter("2 fm to m");
    ASSERT_EQ(quick.Choices().size(), 3U);
    ASSERT_EQ(quick.Choices()[2], "old fathom [fm] (Distance)");
    distance->RemoveUnit("old fathom");
    EXPECT_TRUE(quick.Choose(2).Empty());
    EXPECT_EQ(quick.Message(), "'old fathom' is no longer in the catalogue");
    EXPECT_EQ(Out(), "yard");
    EXPECT_TRUE(quick.Choices().empty());
}

// Where the phrase reader reads a phrase otherwise or refuses it, the
// expression reader answers: into the form for one unit to another of its
// category (98.6 °F is 37 °C, not faradays), beside the field otherwise.
TEST_F(QuickModel, TheExpressionReaderAnswersWhatThePhraseReaderMisreads) {
    quick.Enter("98.6 F to C");
    EXPECT_EQ(Category(), "Temperature");
    EXPECT_EQ(In(), "degree Fahrenheit");
    EXPECT_EQ(Out(), "degree Celsius");
    EXPECT_EQ(form.InputText(), "98.6");
    EXPECT_EQ(form.OutputText(), "37");
    EXPECT_EQ(quick.Reading(), "degree Fahrenheit → degree Celsius");
    EXPECT_EQ(quick.Message(), "");

    quick.Enter("2 A * 3 Ω");
    EXPECT_EQ(Category(), "Temperature");  // no category holds the product: the form stays
    EXPECT_EQ(quick.Message(), "2 A * 3 Ω = 6 V");
    EXPECT_EQ(quick.Reading(), "ampere·ohm");
}

TEST_F(QuickModel, AWordWithSeveralMeaningsIsAskedNotGuessed) {
    quick.Enter("1 m to yd");
    quick.Enter("1 ton to kg");
    EXPECT_EQ(Category(), "Distance");
    EXPECT_NE(quick.Message().find("ton(long) (Mass)"), std::string::npos) << quick.Message();
}

// As each key is typed: the answer and the reading, the form untouched.
TEST_F(QuickModel, PeekShowsTheAnswerAndTheReadingWithoutTheForm) {
    quick.Enter("1 m to yd");
    const QuickConvert::Preview p = quick.Peek("98.6 °F to °C");
    EXPECT_EQ(p.shown, "98.6 °F → °C = 37 °C");
    EXPECT_EQ(p.reading, "degree Fahrenheit → degree Celsius");
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(Category(), "Distance");
    EXPECT_NE(quick.Peek("98.6 °F to").error, "");
}

}  // namespace

// Key by key: the answer as soon as there is one, an error only once the
// typing pauses; a blank field shows nothing.
TEST_F(QuickModel, TypingShowsAnswersAtOnceAndErrorsAfterThePause) {
    const std::string before = Category();
    const std::string phrase = "98.6 °F to °C";
    for (std::size_t n = 1; n < phrase.size(); ++n) {
        const std::string typed = phrase.substr(0, n);
        const QuickConvert::Preview& live = quick.Type(typed);
        if (quick.ErrorWaits()) {
            EXPECT_EQ(live.shown + live.reading + live.error, "") << typed;
            EXPECT_NE(quick.TypingPaused().error, "") << typed;
            EXPECT_FALSE(quick.ErrorWaits());
        } else {
            EXPECT_NE(live.shown, "") << typed;
        }
    }
    EXPECT_TRUE(quick.Type("98.6 °F to").shown.empty());
    EXPECT_TRUE(quick.ErrorWaits());
    const QuickConvert::Preview& live = quick.Type(phrase);
    EXPECT_FALSE(quick.ErrorWaits());
    EXPECT_EQ(live.shown, "98.6 °F → °C = 37 °C");
    EXPECT_EQ(live.reading, "degree Fahrenheit → degree Celsius");
    // The pause after an answer changes nothing.
    EXPECT_EQ(quick.TypingPaused().shown, "98.6 °F → °C = 37 °C");
    EXPECT_EQ(Category(), before);  // the form waits for Enter

    quick.Type("5 ft to s");
    EXPECT_TRUE(quick.ErrorWaits());
    quick.Type("");
    EXPECT_FALSE(quick.ErrorWaits());
    EXPECT_EQ(quick.Live().shown + quick.Live().error, "");
}

// The readers' indexes are kept between keys: a unit added meanwhile must
// still be read, one removed no longer.
TEST_F(QuickModel, TheLivePreviewFollowsTheCatalogue) {
    quick.Type("2 glorp to m");
    EXPECT_TRUE(quick.ErrorWaits());
    UnitCategory* distance = catalog.FindCategory("Distance");
    ASSERT_EQ(
        distance->AddUnit("glorp", "glp", 3, 0, false, Origin::Custom, Persistence::MemoryOnly),
        CatalogResult::Done);
    // Distance's base is the centimetre.
    EXPECT_EQ(quick.Type("2 glorp to m").shown, "2 glorp → m = 0.06 m") << quick.Live().error;
    distance->RemoveUnit("glorp");
    quick.Type("2 glorp to m");
    EXPECT_TRUE(quick.ErrorWaits());
}

// The drop-down offers the expression reader's candidates, inside compound
// units too, and a pick answers.
struct PickCase {
    const char* what;
    const char* phrase;
    std::size_t candidates;
    const char* label;    // the candidate picked
    const char* message;  // what the field says then; empty: the form answers
    const char* output;   // the output box after the pick
    const char* reading;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.what;
}

class QuickPicks : public QuickModel, public testing::WithParamInterface<PickCase> {};

TEST_P(QuickPicks, APickedCandidateAnswers) {
    const PickCase& c = GetParam();
    quick.Enter("1 m to yd");
    EXPECT_TRUE(quick.Enter(c.phrase).Empty());
    EXPECT_EQ(In(), "meter");  // asked, not guessed
    ASSERT_EQ(quick.Choices().size(), c.candidates) << quick.Message();
    std::size_t row = 0;
    while (row < quick.Choices().size() && quick.Choices()[row] != c.label)
        ++row;
    ASSERT_LT(row, quick.Choices().size()) << c.label << " not offered";
    quick.Choose(row);
    EXPECT_TRUE(quick.Choices().empty()) << quick.Message();
    EXPECT_EQ(quick.Message(), c.message);
    EXPECT_EQ(form.OutputText(), c.output);
    EXPECT_EQ(quick.Reading(), c.reading);
    // The label beside the field now answers, the question gone.
    EXPECT_EQ(quick.Live().reading, c.reading);
    EXPECT_EQ(quick.Live().error, "");
    EXPECT_NE(quick.Live().shown, "");
}

const PickCase kPickCases[] = {
    {"the three kilocalories", "1 kcal to kJ", 3, "kilocalorie (IT) [kcal (IT)] (Energy)", "",
     "4.1868", "kilocalorie (IT) → kilojoule"},
    {"a kilocalorie inside a quotient", "1 kcal/h to W", 3, "kilocalorie (IT) [kcal (IT)] (Energy)",
     "1 kcal/h → W = 1.163 W", "1.0936133",  // the form as it was: no category holds kcal/h
     "kilocalorie (IT)/hour → watt"},
    // The phrase reader's own question, which the expression reader leaves
    // to it: its pick answers as before.
    {"two units of one abbreviation", "2 fm to m", 2, "fathom [fm] (Distance)",
     "2 fathom = 3.6576 meter", "3.6576", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, QuickPicks, testing::ValuesIn(kPickCases));
