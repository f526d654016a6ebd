// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/ConversionForm.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ListOrder.h"
#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "models/Session.h"
#include "support/ScopedLanguage.h"

namespace {

// A form as the start-up leaves it: shown, chooser filled, first category
// with its first unit on both sides.
class FormModel : public testing::Test {
  protected:
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    Session session{catalog, store};
    ConversionForm form{session, prefs};
    int historySignals = 0;
    std::string title;

    void SetUp() override {
        form.historyChanged = [this] { ++historySignals; };
        form.titleChanged = [this](const std::string& t) { title = t; };
        form.SetShown(true);
        form.FillCategoryChooser();
        form.PickCategory(0);
    }

    int Row(const std::vector<std::string>& items, std::string_view name) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == name)
                return static_cast<int>(i);
        }
        ADD_FAILURE() << name << " not listed";
        return -1;
    }

    void Show(std::string_view category, std::string_view in, std::string_view out) {
        form.PickCategory(Row(form.Categories(), category));
        form.PickInputUnit(Row(form.Units(), in));
        form.PickOutputUnit(Row(form.Units(), out));
    }
};

// Lower-cased copy, compared independently of the form's own ordering.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(FormModel, FirstCategoryAndUnitAreTheAlphabeticallyFirst) {
    std::string first;
    for (const auto& category : catalog.Categories()) {
        if (category->visible == 1 && (first.empty() || Lower(category->name) < Lower(first)))
            first = category->name;
    }
    EXPECT_EQ(form.Categories()[static_cast<std::size_t>(form.CategoryIndex())], first);
    EXPECT_EQ(session.CurrentCategoryName(), first);
    EXPECT_EQ(form.InputIndex(), 0);
    EXPECT_EQ(form.OutputIndex(), 0);
    for (const auto& unit : session.Current()->Units())
        EXPECT_LE(Lower(form.Units()[0]), Lower(unit->name));
    EXPECT_EQ(title, first + ": Zentrik Converter");
    // The same unit on both sides is converted but never recorded.
    EXPECT_EQ(form.OutputText(), "1");
    EXPECT_EQ(session.GetHistoryEntry(0), "...");
    EXPECT_EQ(historySignals, 0);
}

TEST_F(FormModel, KeystrokeGivesTheFourTextsAndOneHistoryEntry) {
    Show("Distance", "meter", "foot");
    // Choosing the pair records nothing until it is used or rests.
    EXPECT_EQ(historySignals, 0);
    EXPECT_TRUE(form.RestPending());
    ConversionForm::Changes changes = form.EditInput("1");
    EXPECT_TRUE(changes.Has(ConversionForm::Change::Result));
    EXPECT_EQ(form.OutputText(), "3.2808399");
    EXPECT_EQ(form.InputLabel(), "meter \r\nm");
    EXPECT_EQ(form.OutputLabel(), "foot \r\nft");
    EXPECT_EQ(form.StatusText(), "1 meter = 3.2808399 foot");
    EXPECT_EQ(historySignals, 1);
    EXPECT_FALSE(form.RestPending());
    form.EditInput("12");
    form.EditInput("125");
    // Typing digit by digit keeps one entry for the pair, at the front, and
    // tells the history's pane nothing new.
    EXPECT_EQ(historySignals, 1);
    EXPECT_EQ(session.GetHistoryEntry(0), "Distance: meter >> foot");
    for (std::size_t i = 1; i < Session::kHistorySize; ++i)
        EXPECT_NE(session.GetHistoryEntry(i), "Distance: meter >> foot");
    EXPECT_EQ(form.InputText(), "125");
    // Another pair goes in front once it has rested; the first pair again
    // moves back to the top.
    form.PickOutputUnit(Row(form.Units(), "inch"));
    form.SelectionRested();
    EXPECT_EQ(session.GetHistoryEntry(0), "Distance: meter >> inch");
    form.PickOutputUnit(Row(form.Units(), "foot"));
    form.SelectionRested();
    EXPECT_EQ(session.GetHistoryEntry(0), "Distance: meter >> foot");
    EXPECT_EQ(session.GetHistoryEntry(1), "Distance: meter >> inch");
    EXPECT_EQ(historySignals, 3);
}

// An arrow walk down a list: each step recalculates, none records; only the
// pair the walk rests on, or the one a value is then typed for, enters.
TEST_F(FormModel, AWalkThroughAListRecordsOnlyWhereItRests) {
    Show("Distance", "meter", "foot");
    const int start = form.OutputIndex();
    for (int step = 1; step <= 5; ++step) {
        form.PickOutputUnit(start + step);
        EXPECT_FALSE(form.OutputText().empty());
    }
    EXPECT_EQ(session.GetHistoryEntry(0), "...");
    form.SelectionRested();
    const std::string rested =
        "Distance: meter >> " + form.Units()[static_cast<std::size_t>(start + 5)];
    EXPECT_EQ(session.GetHistoryEntry(0), rested);
    EXPECT_EQ(session.GetHistoryEntry(1), "...");
    // A second rest without a new selection adds nothing.
    form.SelectionRested();
    EXPECT_EQ(historySignals, 1);

    // A category walk and an invert wait for the rest too; a value typed
    // records the pair at once.
    form.PickCategory(Row(form.Categories(), "Mass"));
    form.Invert();
    EXPECT_EQ(historySignals, 1);
    form.PickOutputUnit(1);
    form.EditInput("3");
    EXPECT_EQ(historySignals, 2);
    EXPECT_TRUE(session.GetHistoryEntry(0).starts_with("Mass: "));
    EXPECT_EQ(session.GetHistoryEntry(1), rested);
}

TEST_F(FormModel, LabelsWithoutAbbreviationWhenSwitchedOff) {
    prefs.showAbbreviation = 0;
    Show("Distance", "meter", "foot");
    EXPECT_EQ(form.InputLabel(), "meter");
    EXPECT_EQ(form.OutputLabel(), "foot");
    prefs.showAbbreviation = 1;
    Show("Numbers", "base-02 (binary)", "base-16 (hexadecimal)");
    // The mark for "no abbreviation" is a blank, appended as it is.
    EXPECT_EQ(form.InputLabel(), "base-02 (binary) \r\n ");
}

TEST_F(FormModel, BoxNamesCarryTheirUnits) {
    Show("Temperature", "degree Celsius", "Kelvin");
    EXPECT_EQ(form.InputBoxName(), "Value to convert, in degree Celsius");
    EXPECT_EQ(form.OutputBoxName(), "Result, in Kelvin");
    form.Invert();
    EXPECT_EQ(form.OutputBoxName(), "Result, in degree Celsius");
}

TEST_F(FormModel, FaultyExpressionShowsTheMessageAndStillRecords) {
    Show("Distance", "meter", "foot");
    for (const char* faulty : {"", "1.5x"}) {
        form.EditInput(faulty);
        EXPECT_TRUE(form.OutputText().starts_with("Error: ")) << faulty;
        EXPECT_GT(form.OutputText().size(), 7u);
        EXPECT_EQ(form.StatusText(), form.OutputText());
        EXPECT_EQ(form.InputLabel(), "meter \r\nm");
    }
    EXPECT_EQ(session.GetHistoryEntry(0), "Distance: meter >> foot");
}

// The output box says what is wrong in words, and where; a typed fault
// waits for the pause, a good value never does.
TEST_F(FormModel, FaultsAreSaidInWordsWithTheirPlaceAfterAPause) {
    Show("Distance", "meter", "foot");
    const std::pair<const char*, const char*> cases[] = {
        {"2*-3", "Error: A number is missing before '-' (character 3)"},
        {"sqrt(2", "Error: A bracket is opened and not closed (character 5)"},
        {"(1+2))", "Error: A bracket is closed that was not opened (character 6)"},
        {"1+", "Error: A number is missing at the end (character 2)"},
        {"3..2", "Error: A number has a second decimal point (character 3)"},
        {"2#3", "Error: This character is not understood (character 2)"},
        {"1/0", "Error: Division by zero"},
        {"", "Error: Type a number or an expression"},
    };
    for (const auto& [input, said] : cases) {
        form.EditInput(input);
        EXPECT_EQ(form.OutputText(), said) << input;
        EXPECT_TRUE(form.FaultWaits()) << input;
        EXPECT_TRUE(form.ShowWaitingFault().Has(ConversionForm::Change::Result));
        EXPECT_FALSE(form.FaultWaits());
    }
    form.EditInput("2*3");
    EXPECT_FALSE(form.FaultWaits());
    EXPECT_TRUE(form.ShowWaitingFault().Empty());
    // A fault met by a pick rather than typing is said at once.
    form.EditInput("2*-3");
    form.PickOutputUnit(Row(form.Units(), "inch"));
    EXPECT_FALSE(form.FaultWaits());
}

TEST_F(FormModel, TheInputIsAnExpression) {
    Show("Distance", "meter", "centimeter");
    const std::pair<const char*, const char*> cases[] = {{"1.75", "175"},
                                                         {"1.2e-5", "0.0012"},
                                                         {"7/8", "87.5"},
                                                         {"2+3/4", "275"},
                                                         {"(1+1)*2", "400"}};
    for (const auto& [input, output] : cases) {
        form.EditInput(input);
        EXPECT_EQ(form.OutputText(), output) << input;
    }
    form.EditInput("1/0");
    EXPECT_TRUE(form.OutputText().starts_with("Error: ")) << form.OutputText();
}

TEST_F(FormModel, CurrencyStatusTextGivesTheRatesAgeWhateverTheInput) {
    prefs.lastUpdateDate = "2026-12-14";
    form.today = [] { return std::string("2026-12-17"); };
    Show("Currency", "European euro", "Japanese yen");
    for (const char* input : {"1", "abc"}) {
        form.EditInput(input);
        EXPECT_EQ(form.StatusText(), "Rates of 2026-12-14 (3 days old). Click here to update");
        EXPECT_FALSE(form.StatusIsWarning());
    }
    // The clock is asked at each recalculation; past the limit it warns.
    form.today = [] { return std::string("2026-12-19"); };
    form.EditInput("2");
    EXPECT_EQ(form.StatusText(),
              "Rates of 2026-12-14 (5 days old, out of date). Click here to update");
    EXPECT_TRUE(form.StatusIsWarning());
    prefs.lastUpdateDate = "";
    form.EditInput("3");
    EXPECT_EQ(form.StatusText(), "Built-in rates, never updated. Click here to update");
    EXPECT_FALSE(form.StatusIsWarning());
    // Elsewhere there is nothing to warn of.
    prefs.lastUpdateDate = "2026-12-14";
    form.EditInput("4");
    Show("Distance", "meter", "foot");
    EXPECT_FALSE(form.StatusIsWarning());
}

// The form names the trigger when Currency becomes the category shown, from
// the chooser or from a pane, and never for another category; whether it
// downloads is the currency room's to say.
TEST_F(FormModel, ShowingCurrencyAsksForTheSelectingTrigger) {
    std::vector<RatesTrigger> asked;
    form.ratesWanted = [&](RatesTrigger trigger) { asked.push_back(trigger); };
    Show("Distance", "meter", "foot");
    EXPECT_TRUE(asked.empty());
    Show("Currency", "European euro", "Japanese yen");
    EXPECT_EQ(asked, std::vector<RatesTrigger>{RatesTrigger::SelectingCurrency});
    Show("Distance", "meter", "foot");
    ASSERT_TRUE(session.SelectCategory("Currency"));
    form.ApplyCatalogSelection();
    EXPECT_EQ(asked, std::vector<RatesTrigger>(2, RatesTrigger::SelectingCurrency));
}

// After a document that lacks a currency, that currency is marked beside
// its value and in the status, and the status gives no date for its rate.
TEST(FormModelRates, ACurrencyTheLastDocumentLackedIsMarked) {
    auto store = std::make_unique<MemorySettingsStore>();
    store->WriteString("Settings", "LastUpdateDate", "2025-05-29");
    store->WriteString("CurrencyValues",
                       "United States dollar@Currency?val=0.88644623703572379?of=2025-05-29"
                       "?code=USD",
                       " ");
    auto session =
        Session::Open(StoreSource::Given(std::move(store)), Session::Parts(Session::kWindow));
    ConversionForm form(*session, session->Prefs());
    form.today = [] { return std::string("2025-05-29"); };
    form.SetShown(true);
    form.FillCategoryChooser();
    auto row = [](const std::vector<std::string>& items, std::string_view name) {
        return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    };
    form.PickCategory(row(form.Categories(), "Currency"));
    form.PickInputUnit(row(form.Units(), "European euro"));

    form.PickOutputUnit(row(form.Units(), "United States dollar"));
    EXPECT_EQ(form.StatusText(), "Rates of 2025-05-29 (today). Click here to update");
    EXPECT_FALSE(form.StatusIsWarning());

    form.PickOutputUnit(row(form.Units(), "Croatian kuna"));
    EXPECT_EQ(form.StatusText(),
              "Croatian kuna not in the rates of 2025-05-29: built-in rate. Click here to update");
    EXPECT_TRUE(form.StatusIsWarning());
    EXPECT_EQ(form.OutputLabel(),
              "Croatian kuna \r\nHRK (not in the rates of 2025-05-29: built-in rate)");
    EXPECT_EQ(form.InputLabel(), "European euro \r\nEUR");
}

TEST_F(FormModel, NumbersBypassTheEvaluator) {
    Show("Numbers", "base-16 (hexadecimal)", "base-10 (decimal)");
    form.EditInput("ff");
    EXPECT_EQ(form.OutputText(), "255");
    // No digit of the base: refused, not read as the 0 before it.
    form.EditInput("zz");
    EXPECT_EQ(form.OutputText(), "Error");
    Show("Numbers", "base-10 (decimal)", "base-02 (binary)");
    form.EditInput("99999999999");
    EXPECT_EQ(form.OutputText(), "Error");
}

TEST_F(FormModel, InvertTwiceRestoresThePairAndKeepsTheInput) {
    Show("Distance", "meter", "foot");
    form.EditInput("2");
    int in = form.InputIndex();
    int out = form.OutputIndex();
    form.Invert();
    EXPECT_EQ(form.InputIndex(), out);
    EXPECT_EQ(form.OutputIndex(), in);
    EXPECT_EQ(form.OutputText(), "0.6096");
    form.SelectionRested();
    EXPECT_EQ(session.GetHistoryEntry(0), "Distance: foot >> meter");
    form.Invert();
    EXPECT_EQ(form.InputIndex(), in);
    EXPECT_EQ(form.InputText(), "2");
    EXPECT_EQ(form.CopyText(), "6.5616798");
}

TEST_F(FormModel, NoSelectionLeavesEverythingAsItWas) {
    Show("Distance", "meter", "foot");
    const std::string output = form.OutputText();
    const std::string status = form.StatusText();
    form.SelectUnitRows(-1, 0);
    EXPECT_TRUE(form.EditInput("7").Empty());
    EXPECT_EQ(form.OutputText(), output);
    EXPECT_EQ(form.StatusText(), status);
}

TEST_F(FormModel, CategoryChangeBeforeFirstShowingDoesNothing) {
    ConversionForm unshown(session, prefs);
    unshown.FillCategoryChooser();
    EXPECT_FALSE(unshown.PickCategory(1).Has(ConversionForm::Change::UnitItems));
    EXPECT_TRUE(unshown.Units().empty());
}

TEST_F(FormModel, SelectionFromAPaneMakesAHiddenCategoryVisible) {
    catalog.SetCategoryVisible("Temperature", 0);
    form.FillCategoryChooser();
    // Exact names: "Temperature Difference" stays in the chooser and begins alike.
    ASSERT_EQ(std::find(form.Categories().begin(), form.Categories().end(), "Temperature"),
              form.Categories().end());
    ASSERT_TRUE(session.SelectCategory("Temperature"));
    session.SetInputUnit("Kelvin");
    session.SetOutputUnit("degree Celsius");
    form.ApplyCatalogSelection();
    EXPECT_EQ(form.Categories()[static_cast<std::size_t>(form.CategoryIndex())], "Temperature");
    EXPECT_EQ(form.Units()[static_cast<std::size_t>(form.InputIndex())], "Kelvin");
    EXPECT_EQ(form.Units()[static_cast<std::size_t>(form.OutputIndex())], "degree Celsius");
    EXPECT_EQ(store.ReadInt("Visibility", "Temperature", -1), 1);
    EXPECT_EQ(session.GetHistoryEntry(0), "Temperature: Kelvin >> degree Celsius");
}

TEST_F(FormModel, RestoreLastConversionReappliesTheNewestEntry) {
    session.AddHistoryEntry("Temperature: Kelvin >> degree Fahrenheit");
    form.RestoreLastConversion();
    EXPECT_EQ(session.CurrentCategoryName(), "Temperature");
    EXPECT_EQ(form.InputLabel(), "Kelvin \r\nK");
    EXPECT_EQ(form.OutputText(), "-457.87");
}

TEST_F(FormModel, RestoreLastConversionStopsOnStaleOrPlaceholderEntries) {
    Show("Distance", "meter", "foot");
    const std::string output = form.OutputText();
    for (const char* entry : {"Gone: a >> b", "Distance meter foot"}) {
        session.AddHistoryEntry(entry);
        EXPECT_TRUE(form.RestoreLastConversion().Empty()) << entry;
        EXPECT_EQ(session.CurrentCategoryName(), "Distance");
        EXPECT_EQ(form.OutputText(), output);
    }
}

TEST_F(FormModel, LongInputsAreConvertedWhole) {
    Show("Distance", "meter", "centimeter");
    std::string input(300, '0');
    input += "1";
    form.EditInput(input);
    EXPECT_EQ(form.OutputText(), "100");
    EXPECT_EQ(form.InputText(), input);
}

struct OrderCase {
    std::vector<std::string> items;
    std::vector<std::string> sorted;
};

class ListOrderTable : public testing::TestWithParam<OrderCase> {};

TEST_P(ListOrderTable, SortsCaseInsensitively) {
    std::vector<std::string> items = GetParam().items;
    SortList(items);
    EXPECT_EQ(items, GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListOrderTable,
    testing::Values(OrderCase{{"meter", "Kelvin", "foot"}, {"foot", "Kelvin", "meter"}},
                    OrderCase{{"meter per second", "meter", "Meter"},
                              {"Meter", "meter", "meter per second"}},
                    OrderCase{{"degree Celsius", "Degree Rankine", "degree"},
                              {"degree", "degree Celsius", "Degree Rankine"}}));

TEST(ListOrder, PrefixSearchFindsTheShorterNameFirst) {
    std::vector<std::string> items = {"foot", "foot (US survey)", "Meter", "meter per second"};
    SortList(items);
    EXPECT_EQ(FindPrefix(items, "foot"), 0);
    EXPECT_EQ(FindPrefix(items, "meter"), 2);
    EXPECT_EQ(FindPrefix(items, "METER PER"), 3);
    EXPECT_EQ(FindPrefix(items, "yard"), -1);
}

}  // namespace

namespace {

// The form decides what the window says, in the user's language: faults in
// words and the number base's error in German, the numbers themselves with
// the point all the same.
TEST_F(FormModel, SaysItsFaultsInTheUsersLanguageAndKeepsThePoint) {
    const ScopedLanguage german("de");
    Show("Distance", "meter", "centimeter");
    form.EditInput("1.75");
    EXPECT_EQ(form.OutputText(), "175");
    form.EditInput("1/0");
    EXPECT_EQ(form.OutputText(), "Fehler: Division durch null");
    form.EditInput("2*-3");
    EXPECT_EQ(form.OutputText(), "Fehler: Vor '-' fehlt eine Zahl (Zeichen 3)");
    Show("Numbers", "base-16 (hexadecimal)", "base-10 (decimal)");
    form.EditInput("xyz");
    EXPECT_EQ(form.OutputText(), "Fehler");
    EXPECT_EQ(form.InputBoxName(), "Umzurechnender Wert, in base-16 (hexadecimal)");
}

}  // namespace
