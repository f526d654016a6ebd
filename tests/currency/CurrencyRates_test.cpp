// SPDX-License-Identifier: GPL-3.0-or-later

#include <chrono>
#include <climits>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "catalogue/UnitCatalog.h"
#include "currency/CurrencyUpdater.h"
#include "support/CatalogTestSupport.h"
#include "support/HttpTestServer.h"
#include "support/LoopbackServerTest.h"
#include "support/TempDir.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Follows currency rates from the bank's XML document into the unit catalogue and the settings
// store. The first suites read dates and rates from text, the next apply them to a catalogue, and
// the HTTP suites run the updater against a loopback server, both directly and in the background.
// A background fetch only gathers results; applying them is a separate step that changes the
// catalogue, preferences and store. The last suites decide when a download is due and describe how
// old the rates are. Fixtures build a fresh store, preferences and catalogue for each test, and an
// injected clock fixes the date where the day matters.
const std::string& RatesDocument() {
    // The function-local static is filled on the first call, so the table rows and the tests share
    // one read of the file and the returned reference stays valid between them.
    static const std::string bytes =
        ReadFileBytes(VARDIMO_TEST_DATA "/eurofxref-daily-2018-09-12.xml");
    return bytes;
}

// ---------------------------------------------------------------------------
// Reading the document

struct DateCase {
    const char* name;
    std::string text;
    // No value means that no date was found, which the tests keep apart from an empty date.
    std::optional<std::string> date;
};
// Printing the name keeps a failure short; the text of a row can be the bank's whole document.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class RatesDate : public testing::TestWithParam<DateCase> {};

TEST_P(RatesDate, IsReadBetweenTheMarkers) {
    EXPECT_EQ(ParseRatesDate(GetParam().text), GetParam().date);
}

// An empty pair of quotes gives no date rather than an empty one. In the NoEndMarker row the date
// is closed by a double quote, so the search for the single-quoted end fails. The row names become
// parts of test names, which GoogleTest requires to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, RatesDate,
    testing::Values(
        DateCase{"TheBanksDocument", RatesDocument(), "2018-09-12"},
        DateCase{"ASmallDocument", "<Cube><Cube time='2012-08-06'><Cube/>", "2012-08-06"},
        DateCase{"DoubleQuotesHaveNoDateMarker", "<Cube time=\"2018-09-12\">", std::nullopt},
        // The end marker is searched after the date marker.
        DateCase{"AnEndMarkerBeforeTheDateMarker", "<a b='c'><Cube time='2018-09-12'>",
                 "2018-09-12"},
        DateCase{"NoEndMarker", "<Cube time='2018-09-12\">", std::nullopt},
        DateCase{"AnEmptyDate", "<Cube time=''>", std::nullopt},
        DateCase{"NoText", "", std::nullopt}),
    [](const testing::TestParamInfo<DateCase>& row) { return row.param.name; });

struct RateCase {
    const char* name;
    std::string text;
    const char* code;
    std::optional<double> rate;
};
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

class RatesRead : public testing::TestWithParam<RateCase> {};

// The optionals are compared exactly, without a tolerance. ReadRate returns the rate as the
// document writes it; the reciprocal is taken later, when the rate is applied.
TEST_P(RatesRead, OnlyAPositiveDecimalIsARate) {
    EXPECT_EQ(ReadRate(GetParam().text, GetParam().code), GetParam().rate);
}

// Wraps a rate text in an otherwise valid dollar line, so that the rows built with it differ in
// nothing but the number. Line("Zero", "0", ...) reads "<Cube currency='USD' rate='0'/>".
RateCase Line(const char* name, const char* rate, std::optional<double> expected) {
    return {name, std::string("<Cube currency='USD' rate='") + rate + "'/>", "USD", expected};
}

// A positive number is not enough: 1e-320 can be held as a double, but its reciprocal of about
// 1e320 exceeds the largest double, near 1.8e308, and would make an infinite factor. Exponents as
// such are accepted, so 1.5e2 is 150.
INSTANTIATE_TEST_SUITE_P(
    Documents, RatesRead,
    testing::Values(
        RateCase{"DollarInTheBanksDocument", RatesDocument(), "USD", 1.1585},
        RateCase{"YenInTheBanksDocument", RatesDocument(), "JPY", 129.13},
        RateCase{"ACodeThatIsNotThere", RatesDocument(), "XAU", std::nullopt},
        RateCase{"ACodeAtTheVeryStartIsNotUsed", "USD' rate='1.5'/>", "USD", std::nullopt},
        RateCase{"ACodeOneCharacterIn", "xUSD' rate='1.5'/>", "USD", 1.5},
        RateCase{"DoubleQuotesReadTheSame", "<Cube currency=\"USD\" rate=\"1.5\"/>", "USD", 1.5},
        RateCase{"NoClosingBracket", "<Cube currency='USD' rate='1.5'", "USD", std::nullopt},
        RateCase{"TooShortForARate", "<Cube currency='USD'>", "USD", std::nullopt},
        Line("Exponent", "1.5e2", 150.0), Line("Letters", "abc", std::nullopt),
        Line("Zero", "0", std::nullopt), Line("Negative", "-1.5", std::nullopt),
        Line("NotANumber", "nan", std::nullopt), Line("Infinity", "inf", std::nullopt),
        Line("Overflow", "1e999", std::nullopt), Line("TrailingGarbage", "1.5x", std::nullopt),
        Line("Empty", "", std::nullopt), Line("Hexadecimal", "0x10", std::nullopt),
        Line("ReciprocalOverflows", "1e-320", std::nullopt)),
    [](const testing::TestParamInfo<RateCase>& row) { return row.param.name; });

// ---------------------------------------------------------------------------
// Applying rates to the catalogue

class CurrencyCatalog : public testing::Test {
  protected:
    // The built-in dollar factor is saved before a test can apply rates, as the value to compare
    // with when nothing should change. The extra units are added in memory only and leave the
    // store empty, which the tests that list whole sections of it rely on.
    void SetUp() override {
        currency = catalog.FindCategory("Currency");
        ASSERT_NE(currency, nullptr);
        dollar = Factor("United States dollar");
        // More codes, under names of their own so that the tests hold whatever
        // currencies the built-in table lists. The bank's document of
        // 2018-09-12 rates GBP and CHF, not XAU.
        ASSERT_EQ(currency->AddUnit("test pound", "GBP", 1.1, 0, false, Origin::BuiltIn,
                                    Persistence::MemoryOnly),
                  CatalogResult::Done);
        ASSERT_EQ(currency->AddUnit("test franc", "CHF", 0.87, 0, false, Origin::BuiltIn,
                                    Persistence::MemoryOnly),
                  CatalogResult::Done);
        ASSERT_EQ(currency->AddUnit("test gold", "XAU", 1000, 0, false, Origin::BuiltIn,
                                    Persistence::MemoryOnly),
                  CatalogResult::Done);
        // A user's unit in the Currency category has no code.
        ASSERT_EQ(currency->AddUnit("my coin", " ", 2.5, 0, false, Origin::Custom,
                                    Persistence::MemoryOnly),
                  CatalogResult::Done);
    }

    // The unit has to exist in the Currency category, because the result of the search is
    // dereferenced directly.
    double Factor(std::string_view unit) const { return currency->FindUnit(unit)->factor; }
    // A stored rate lives entirely in the name of its entry: unit, category, factor, date and
    // code. The value beside it is a single blank, so listing the names is enough to see
    // everything.
    std::vector<std::string> CurrencyValues() const {
        return store.EntryNames(settings::kCurrencyValuesSection);
    }

    // The store is declared before the catalogue that is constructed with it, since members are
    // initialised in order of declaration and destroyed in reverse.
    MemorySettingsStore store;
    Preferences prefs;
    UnitCatalog catalog{store};
    // Points into the catalogue, which owns the category; SetUp fills it in.
    UnitCategory* currency = nullptr;
    double dollar = 0;  // the built-in factor
};

TEST_F(CurrencyCatalog, ARateBecomesTheReciprocalFactorAndOneStoredEntry) {
    // The result is the number of rates applied. Rates count units per euro and factors count
    // euros per unit, so 1.2345 dollars to the euro makes a dollar worth 1 / 1.2345, about 0.81
    // euro.
    EXPECT_EQ(ApplyRates(catalog,
                         "<Cube time='2012-08-06'>\n"
                         "<Cube currency='USD' rate='1.2345'/>\n"),
              1);
    EXPECT_EQ(Factor("United States dollar"), 1 / 1.2345);
    // Every digit of the factor, the document's date and the code.
    EXPECT_THAT(CurrencyValues(),
                ElementsAre("United States dollar@Currency?val=0.81004455245038487?of=2012-08-06"
                            "?code=USD"));
    // The "?" would come back if the entry were missing, so the blank proves that it exists and
    // holds just that.
    EXPECT_EQ(store.ReadString("CurrencyValues", CurrencyValues()[0], "?"), " ");
}

TEST_F(CurrencyCatalog, TheBanksDocumentSetsEveryListedCodeAndNothingElse) {
    // The count is kept to be compared with the number of stored entries further down: one entry
    // for each applied rate.
    int applied = ApplyRates(catalog, RatesDocument());
    EXPECT_EQ(Factor("United States dollar"), 1 / 1.1585);
    EXPECT_EQ(Factor("Japanese yen"), 1 / 129.13);
    EXPECT_EQ(Factor("test pound"), 1 / 0.89028);
    EXPECT_EQ(Factor("test franc"), 1 / 1.1277);
    // No rate for these: the euro is the base, gold is not listed, and the
    // user's unit has no code (it would otherwise read a non-number).
    EXPECT_EQ(Factor("European euro"), 1.0);
    EXPECT_EQ(Factor("test gold"), 1000.0);
    EXPECT_EQ(Factor("my coin"), 2.5);
    std::vector<std::string> stored = CurrencyValues();
    EXPECT_EQ(stored.size(), static_cast<std::size_t>(applied));
    EXPECT_THAT(stored,
                IsSupersetOf({"United States dollar@Currency?val=0.8631851532153646?of=2018-09-12"
                              "?code=USD",
                              "Japanese yen@Currency?val=0.0077441338186323861?of=2018-09-12"
                              "?code=JPY",
                              "test pound@Currency?val=1.1232421260726964?of=2018-09-12?code=GBP",
                              "test franc@Currency?val=0.88676066329697623?of=2018-09-12"
                              "?code=CHF"}));
    for (const std::string& entry : stored) {
        // The "@" ends the unit's name in an entry, so the prefix matches that exact unit and not
        // one whose name merely begins the same way.
        EXPECT_FALSE(entry.starts_with("European euro@") || entry.starts_with("test gold@") ||
                     entry.starts_with("my coin@"))
            << entry;
    }
}

TEST_F(CurrencyCatalog, UnreadableRatesChangeNoFactorAndStoreNothing) {
    // Four ways for a rate to be refused: not a number, zero, negative and too large for a double.
    // The valid date in the same document does not cause an entry to be written.
    EXPECT_EQ(ApplyRates(catalog,
                         "<Cube time='2018-09-13'>\n"
                         "<Cube currency='USD' rate='abc'/>\n"
                         "<Cube currency='JPY' rate='0'/>\n"
                         "<Cube currency='GBP' rate='-2'/>\n"
                         "<Cube currency='CHF' rate='1e999'/>\n"),
              0);
    EXPECT_EQ(Factor("United States dollar"), dollar);
    EXPECT_EQ(Factor("test pound"), 1.1);
    EXPECT_EQ(Factor("test franc"), 0.87);
    EXPECT_THAT(CurrencyValues(), IsEmpty());
}

TEST_F(CurrencyCatalog, ANewRateReplacesTheCurrencysEarlierEntriesOnly) {
    // Two earlier dollar entries are planted around a yen entry, to show that both are removed and
    // that the yen keeps its place.
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.5", " ");
    store.WriteString("CurrencyValues", "Japanese yen@Currency?val=0.0077", " ");
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.6", " ");
    // Another unit whose name begins like the dollar's.
    store.WriteString("CurrencyValues", "United States dollar (old)@Currency?val=0.9", " ");
    // The same unit name in another section must survive, since pruning is confined to the rates
    // section.
    store.WriteString("CustomUnits", "United States dollar@Currency?val=0.5?i=0", " ");

    ApplyRates(catalog, "<Cube currency='USD' rate='1.2345'/>");

    // The new entry comes last, after the ones that were kept. It has no "?of=" part because the
    // document applied here carries no date.
    EXPECT_THAT(CurrencyValues(), ElementsAre("Japanese yen@Currency?val=0.0077",
                                              "United States dollar (old)@Currency?val=0.9",
                                              "United States dollar@Currency?val="
                                              "0.81004455245038487?code=USD"));
    EXPECT_THAT(store.EntryNames("CustomUnits"),
                ElementsAre("United States dollar@Currency?val=0.5?i=0"));
}

// The fault pruning removes: a rate that returns to an earlier value found
// that value's entry in its old place, so the start-up, which applies the
// entries in the store's order, ended on a newer entry with another rate.
TEST_F(CurrencyCatalog, AfterARestartTheLastRateReceivedHolds) {
    // The first planted value is the new factor cut to eight decimals and the second is a
    // different rate. If either were applied after the new entry, the exact comparison below would
    // fail.
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.81004455", " ");
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.6", " ");
    ApplyRates(catalog, "<Cube currency='USD' rate='1.2345'/>");

    Preferences restartedPrefs;
    // A second catalogue over the same store plays the part of the next program start; it knows
    // the rate solely through the stored entries.
    UnitCatalog restarted(store);
    restarted.LoadCustomizations();
    // Exact equality is possible because the entry holds 17 significant digits, which is enough to
    // restore a double bit for bit.
    EXPECT_EQ(restarted.FindCategory("Currency")->FindUnit("United States dollar")->factor,
              1 / 1.2345);
}

TEST_F(CurrencyCatalog, TheFormsCategoryUnitsAndWalkStayAsTheyWere) {
    // Units are chosen for the category selected at that moment, so Currency gets its pair first
    // and Distance is left as the current one. The rates then change a category that is not on the
    // form.
    Session session(catalog, store);
    ASSERT_TRUE(session.SelectCategory("Currency"));
    ASSERT_TRUE(session.SetInputUnit("Japanese yen"));
    ASSERT_TRUE(session.SetOutputUnit("European euro"));
    ASSERT_TRUE(session.SelectCategory("Distance"));
    UnitCategory* distance = session.Current();
    ASSERT_TRUE(session.SetInputUnit("meter"));
    ASSERT_TRUE(session.SetOutputUnit("foot"));
    // Remembers the address of the unit object, so that a rebuilt or reordered list would show up
    // even if names and factors were the same.
    const UnitEntry* first = distance->Units()[0].get();

    ApplyRates(catalog, RatesDocument());

    EXPECT_EQ(session.CurrentCategoryName(), "Distance");
    EXPECT_EQ(session.InputUnit()->name, "meter");
    EXPECT_EQ(session.OutputUnit()->name, "foot");
    // 30.48 metres are exactly 100 feet at 0.3048 metres to the foot, so the conversion still uses
    // the chosen pair.
    EXPECT_EQ(ShownInCurrent(session, prefs, 30.48), "100");
    EXPECT_EQ(session.InputUnitOf(*currency)->name, "Japanese yen");
    EXPECT_EQ(session.OutputUnitOf(*currency)->name, "European euro");
    // The units stay where they were: the form's pointers into them hold.
    EXPECT_EQ(distance->Units()[0].get(), first);
}

// ---------------------------------------------------------------------------
// The update over HTTP

class CurrencyUpdate : public LoopbackServerTest<CurrencyCatalog> {
  protected:
    void SetUp() override {
        // The base set-up has to run first: it fills in the currency pointer that the helpers
        // below dereference.
        LoopbackServerTest::SetUp();
        // The lambda reads the member at the time of the call, so a test moves the clock by
        // assigning to today, without setting it again.
        updater.SetClock([this] { return today; });
    }

    // Runs the whole update on the calling thread and returns when it is over, so the results can
    // be checked straight away.
    CatalogResult UpdateFrom(std::string url) {
        updater.SetRatesDocumentUrl(std::move(url));
        return updater.UpdateCurrencyRates();
    }

    // Everything an update may change.
    struct Snapshot {
        std::vector<double> factors;
        std::string lastUpdateDate;
        std::string storedDate;
        std::vector<std::string> currencyValues;
        // The defaulted comparison covers the members as declared, so a field added to the
        // snapshot is compared without further work.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        Snapshot s;
        for (const auto& unit : currency->Units())
            s.factors.push_back(unit->factor);
        s.lastUpdateDate = prefs.lastUpdateDate;
        // The date is held twice, in the preferences and in the store, and both copies are
        // recorded. "(none)" tells a missing entry from one that is present but empty.
        s.storedDate = store.ReadString("Settings", "LastUpdateDate", "(none)");
        s.currencyValues = CurrencyValues();
        return s;
    }

    std::string today = "2018-09-12";  // the updater's clock
    CurrencyUpdater updater{catalog, prefs, store};
};

TEST_F(CurrencyUpdate, TheBanksDocumentUpdatesDateRatesAndStore) {
    // One day before the fixture's clock, so the rates do not count as current and the download
    // takes place.
    prefs.lastUpdateDate = "2018-09-11";
    EXPECT_EQ(UpdateFrom(Url("/rates.xml")), CatalogResult::Done);
    EXPECT_EQ(prefs.lastUpdateDate, "2018-09-12");
    EXPECT_EQ(store.ReadString("Settings", "LastUpdateDate", ""), "2018-09-12");
    EXPECT_EQ(Factor("United States dollar"), 1 / 1.1585);
    EXPECT_EQ(Factor("test pound"), 1 / 0.89028);
    EXPECT_THAT(CurrencyValues(),
                Contains("United States dollar@Currency?val=0.8631851532153646?of=2018-09-12"
                         "?code=USD"));
    // The received document is kept by the updater as it came, byte for byte.
    EXPECT_EQ(updater.RatesText(), RatesDocument());
    EXPECT_EQ(RatesOutcomeText(CatalogResult::Done, prefs.lastUpdateDate),
              "Download success. Currency last updated 2018-09-12");
}

TEST_F(CurrencyUpdate, ADocumentDatedTodayStopsFurtherDownloadsThatDay) {
    // The document's date, 2018-09-12, equals the fixture's clock. The second call therefore
    // answers Done without connecting, although its address could not be reached.
    ASSERT_EQ(UpdateFrom(Url("/rates.xml")), CatalogResult::Done);
    // Nothing listens there: only a download could fail.
    EXPECT_EQ(UpdateFrom(UnusedLoopbackUrl()), CatalogResult::Done);
    // On the next day the rule no longer holds: the clock is asked again.
    today = "2018-09-13";
    EXPECT_EQ(UpdateFrom(UnusedLoopbackUrl()), CatalogResult::Failed);
}

TEST_F(CurrencyUpdate, AnEmptyLastUpdateDateAlwaysDownloads) {
    // Clock and last date are made equal on purpose: equality alone would pass for current rates,
    // so an empty last date has to be ruled out separately.
    today = "";
    prefs.lastUpdateDate = "";
    EXPECT_EQ(UpdateFrom(UnusedLoopbackUrl()), CatalogResult::Failed);
}

TEST_F(CurrencyUpdate, WithoutAStoredAddressTheBanksHttpsDocumentIsUsed) {
    EXPECT_TRUE(updater.RatesDocumentUrl().starts_with("https://"));
    EXPECT_TRUE(updater.RatesDocumentUrl().ends_with("/stats/eurofxref/eurofxref-daily.xml"));
    store.WriteString("Settings", "RatesDocumentUrl", Url("/rates-2012.xml"));
    // Created after the address was written, and used without setting one, so the address can come
    // only from the store. The date checked below is the document's own, not that of a clock.
    CurrencyUpdater fromStore(catalog, prefs, store);
    EXPECT_EQ(fromStore.UpdateCurrencyRates(), CatalogResult::Done);
    EXPECT_EQ(prefs.lastUpdateDate, "2012-08-06");
}

struct FailureCase {
    const char* name;
    const char* path;  // nullptr: nothing listens
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CurrencyUpdateFailure : public CurrencyUpdate,
                              public testing::WithParamInterface<FailureCase> {};

TEST_P(CurrencyUpdateFailure, FailsAndChangesNothing) {
    // The date lies before the fixture's clock, so the download is really attempted. The date and
    // an old rate are also put into the store, to give the failed update something it could
    // damage.
    prefs.lastUpdateDate = "2018-09-10";
    store.WriteString("Settings", "LastUpdateDate", "2018-09-10");
    store.WriteString("CurrencyValues", "United States dollar@Currency?val=0.5", " ");
    // Taken after the preparations above and before the update, so that it differs afterwards only
    // if the update changed something.
    Snapshot before = Take();
    std::vector<std::string> shown;
    updater.SetRatesDocumentUrl(GetParam().path ? Url(GetParam().path) : UnusedLoopbackUrl());
    EXPECT_EQ(updater.UpdateShowingProgress([&](const std::string& t) { shown.push_back(t); }),
              CatalogResult::Failed);
    EXPECT_EQ(Take(), before);
    // Exactly two messages in this order: the start and the failure. ElementsAre would also reject
    // an additional progress text between them.
    EXPECT_THAT(shown, ElementsAre("Connecting to site...",
                                   "Could not download currency rates. This may be due to server "
                                   "being down. Please check your internet connection and try "
                                   "again later."));
}

// The rows share one expectation wherever the download breaks down: Failed, the same two messages
// and an unchanged snapshot.
INSTANTIATE_TEST_SUITE_P(Loopback, CurrencyUpdateFailure,
                         testing::Values(FailureCase{"NothingListens", nullptr},
                                         FailureCase{"NotFound", "/404"},
                                         FailureCase{"TheDocumentBehindAServerError", "/500"},
                                         FailureCase{"AnEmptyBody", "/empty"},
                                         FailureCase{"APageWithoutDateOrRates", "/not-rates.html"},
                                         FailureCase{"ABodyOverEightMiB", "/oversized"},
                                         FailureCase{"AConnectionClosedMidBody", "/close-mid-body"},
                                         FailureCase{"ARedirectToAFile", "/redirect-file"}),
                         [](const testing::TestParamInfo<FailureCase>& row) {
                             return row.param.name;
                         });

struct PartialCase {
    const char* name;
    const char* path;
    const char* date;            // LastUpdateDate afterwards
    std::optional<double> rate;  // the dollar's, none: unchanged
    int storedValues;            // "CurrencyValues" entries afterwards; -1: one per rate
};
void PrintTo(const PartialCase& c, std::ostream* os) {
    *os << c.name;
}

class CurrencyUpdatePartial : public CurrencyUpdate,
                              public testing::WithParamInterface<PartialCase> {};

TEST_P(CurrencyUpdatePartial, TakesWhatTheDocumentHolds) {
    const PartialCase& c = GetParam();
    prefs.lastUpdateDate = "2018-09-10";
    std::vector<std::string> shown;
    updater.SetRatesDocumentUrl(Url(c.path));
    EXPECT_EQ(updater.UpdateShowingProgress([&](const std::string& t) { shown.push_back(t); }),
              CatalogResult::Done);
    EXPECT_EQ(prefs.lastUpdateDate, c.date);
    // Without an expected rate the factor has to be the built-in one saved in SetUp; otherwise it
    // is the reciprocal, 1 / 1.1585 for the bank's dollar.
    EXPECT_EQ(Factor("United States dollar"), c.rate ? 1 / *c.rate : dollar);
    // A count of -1 checks just the dollar's entry. The expected prefix stops at the "?" after the
    // factor, because what follows is "?of=" with a readable date and "?code=" without one.
    if (c.storedValues >= 0)
        EXPECT_EQ(CurrencyValues().size(), static_cast<std::size_t>(c.storedValues));
    else
        EXPECT_THAT(
            CurrencyValues(),
            Contains(testing::StartsWith("United States dollar@Currency?val=0.8631851532153646?")));
    EXPECT_EQ(Factor("my coin"), 2.5);
    // The success message names the date held in the preferences. A document without a readable
    // date leaves that at 2018-09-10, and the message says so.
    EXPECT_THAT(shown,
                ElementsAre("Connecting to site...",
                            "Download success. Currency last updated " + std::string(c.date)));
}

// Either half of a document is enough for success: rates without a date keep the earlier date, and
// a date without rates still moves it forward. The failure table above has the page that offers
// neither.
INSTANTIATE_TEST_SUITE_P(
    Loopback, CurrencyUpdatePartial,
    testing::Values(
        // The date marker needs single quotes; the rates are read all the same.
        PartialCase{"DoubleQuotedAttributes", "/rates-double-quoted.xml", "2018-09-10", 1.1585, -1},
        PartialCase{"NoDate", "/rates-no-date.xml", "2018-09-10", 1.1585, -1},
        PartialCase{"ACompressedDocument", "/gzip", "2018-09-12", 1.1585, -1},
        // Only the dollar's rate reads as a number; nothing is stored for the rest.
        PartialCase{"BadRates", "/rates-bad.xml", "2018-09-13", 1.25, 1},
        // Nothing after a zero byte is read.
        PartialCase{"RatesAfterAZeroByte", "/rates-after-nul.xml", "2018-09-14", std::nullopt, 0}),
    [](const testing::TestParamInfo<PartialCase>& row) { return row.param.name; });

TEST_F(CurrencyUpdate, TheStoredTimeOutBoundsTheDownload) {
    // The preference counts seconds and the request milliseconds, so 1 becomes the 1000 checked
    // below.
    prefs.currencyTimeout = 1;
    // A steady clock is used because it cannot be set back or forward during the wait. The limit
    // of two seconds leaves one second of slack over the time-out.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(UpdateFrom(Url("/stall")), CatalogResult::Failed);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(updater.Http().Timeout(), 1000);
    EXPECT_EQ(updater.RatesText(), "");
}

TEST_F(CurrencyUpdate, ATimeOutBeyondTheIntRangeIsALongBoundNotNone) {
    // The first text exceeds a 32-bit int but fits 64 bits; the second, with 26 digits, fits
    // neither. Both must end at INT_MAX instead of wrapping round or being dropped.
    for (const char* stored : {"99999999999", "99999999999999999999999999"}) {
        store.WriteString("Settings", "CurrencyTimeout", stored);
        prefs.Load(store);
        EXPECT_EQ(prefs.currencyTimeout, INT_MAX) << stored;
        // Dividing first gives the largest number of whole seconds whose milliseconds still fit an
        // int: 2147483647 / 1000 is 2147483, times 1000 is 2147483000.
        EXPECT_EQ(updater.Request().timeoutMs, INT_MAX / 1000 * 1000) << stored;
    }
    store.WriteString("Settings", "CurrencyTimeout", "-99999999999");
    prefs.Load(store);
    // A negative time-out becomes 0, which stands for no time-out.
    EXPECT_EQ(updater.Request().timeoutMs, 0);
    store.WriteString("Settings", "CurrencyTimeout", "ten");
    prefs.Load(store);
    // An unreadable entry leaves the preference as the previous load set it, so this result
    // depends on the negative value having been loaded just before.
    EXPECT_EQ(updater.Request().timeoutMs, 0) << "unreadable: the value before";
}

// Waits for the background fetch's result, at most limit.
std::optional<FetchedRates> TakeWithin(BackgroundRatesFetch& fetch,
                                       std::chrono::milliseconds limit) {
    // The deadline is fixed once, so the sleeps between polls cannot stretch the total wait. With
    // a limit of zero the loop is not entered and nothing is taken.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Take answers at once, with nothing while the fetch is still running, so it has to be
        // polled.
        if (std::optional<FetchedRates> fetched = fetch.Take())
            return fetched;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

TEST_F(CurrencyUpdate, ABackgroundFetchChangesNothingUntilItIsApplied) {
    prefs.lastUpdateDate = "2018-09-10";
    // This is the fixture's snapshot; the Take of the fetch object is a different function that
    // hands over the download's result.
    const Snapshot before = Take();
    updater.SetRatesDocumentUrl(Url("/rates.xml"));
    BackgroundRatesFetch fetch;
    ASSERT_TRUE(fetch.Start(updater.Request()));
    // Refused because the first fetch has not been taken yet. The first one carries on undisturbed
    // and delivers its result below.
    EXPECT_FALSE(fetch.Start(updater.Request())) << "one at a time";
    std::optional<FetchedRates> fetched = TakeWithin(fetch, std::chrono::seconds(10));
    ASSERT_TRUE(fetched);
    EXPECT_FALSE(fetch.Running());
    EXPECT_TRUE(fetched->received);
    EXPECT_EQ(fetched->date, "2018-09-12");
    // The factors arrive already turned into reciprocals and paired with unit names, so applying
    // them needs no further look at the document.
    EXPECT_THAT(fetched->factors, Contains(CurrencyFactor{"United States dollar", 1 / 1.1585}));
    // Fetched and taken, yet nothing has changed: Apply is the step that writes to the catalogue,
    // the preferences and the store.
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(updater.Apply(*fetched), CatalogResult::Done);
    EXPECT_EQ(Factor("United States dollar"), 1 / 1.1585);
    EXPECT_EQ(store.ReadString("Settings", "LastUpdateDate", ""), "2018-09-12");
}

TEST_F(CurrencyUpdate, ACancelEndsAStalledBackgroundFetchAtOnce) {
    updater.SetRatesDocumentUrl(Url("/stall"));  // no time-out: only a cancel ends it
    BackgroundRatesFetch fetch;
    ASSERT_TRUE(fetch.Start(updater.Request()));
    // Gives the request time to reach the stalling address, so that the cancel meets a download in
    // progress and not one about to start.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fetch.Take());
    fetch.Cancel();
    // With no time-out set, a result within this second can only be due to the cancel.
    std::optional<FetchedRates> fetched = TakeWithin(fetch, std::chrono::seconds(1));
    ASSERT_TRUE(fetched);
    // A cancelled fetch still delivers a result, marked as not received, and Apply answers it with
    // Failed. Callers can therefore wait for the end in the same way in both cases.
    EXPECT_FALSE(fetched->received);
    EXPECT_EQ(updater.Apply(*fetched), CatalogResult::Failed);
    // A second stalled fetch is dropped by the destructor's wait.
    ASSERT_TRUE(fetch.Start(updater.Request()));
    // A new start is possible once the cancelled result has been taken. The fetch is left running
    // here so that leaving the scope has something to end.
    EXPECT_TRUE(fetch.Running());
}

struct TriggerCase {
    const char* name;
    CurrencyUpdateOption option;
    RatesTrigger trigger;
    const char* shown;  // the category on the form
    bool fires;
};
void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class RatesTriggers : public testing::TestWithParam<TriggerCase> {};

TEST_P(RatesTriggers, FireOnlyWhereTheOptionSays) {
    const TriggerCase& c = GetParam();
    Preferences prefs;
    // Preferences hold the option as a plain int, hence the cast from the enumeration.
    prefs.currencyUpdateOption = static_cast<int>(c.option);
    // Older than the clock below, so that a trigger which fires ends in Download and not in the
    // answer for current rates.
    prefs.lastUpdateDate = "2018-09-10";
    RatesPolicy policy(prefs, [] { return std::string("2018-09-12"); });
    // The last argument says whether a download is already running. A trigger that the option does
    // not allow is answered with Stay.
    EXPECT_EQ(policy.Decide(c.trigger, c.shown, false),
              c.fires ? RatesDecision::Download : RatesDecision::Stay);
}

constexpr auto kOnSelecting = CurrencyUpdateOption::OnSelecting;
constexpr auto kAtStartUp = CurrencyUpdateOption::AtStartUp;
constexpr auto kManual = CurrencyUpdateOption::Manual;

// The option governs the two automatic triggers. Under Manual the status bar still works, but just
// while Currency is shown, and UpdateNow works with another category on the form.
INSTANTIATE_TEST_SUITE_P(
    Options, RatesTriggers,
    testing::Values(
        TriggerCase{"StartUpUnderAtStartUp", kAtStartUp, RatesTrigger::StartUp, "", true},
        TriggerCase{"StartUpUnderOnSelecting", kOnSelecting, RatesTrigger::StartUp, "", false},
        TriggerCase{"StartUpUnderManual", kManual, RatesTrigger::StartUp, "", false},
        TriggerCase{"SelectingCurrencyUnderOnSelecting", kOnSelecting,
                    RatesTrigger::SelectingCurrency, "Currency", true},
        TriggerCase{"SelectingDistanceUnderOnSelecting", kOnSelecting,
                    RatesTrigger::SelectingCurrency, "Distance", false},
        TriggerCase{"SelectingCurrencyUnderAtStartUp", kAtStartUp, RatesTrigger::SelectingCurrency,
                    "Currency", false},
        TriggerCase{"SelectingCurrencyUnderManual", kManual, RatesTrigger::SelectingCurrency,
                    "Currency", false},
        TriggerCase{"StatusBarOnCurrencyUnderManual", kManual, RatesTrigger::StatusBar, "Currency",
                    true},
        TriggerCase{"StatusBarOnDistance", kOnSelecting, RatesTrigger::StatusBar, "Distance",
                    false},
        TriggerCase{"UpdateNowUnderManual", kManual, RatesTrigger::UpdateNow, "Distance", true},
        TriggerCase{"NoTrigger", kAtStartUp, RatesTrigger::None, "Currency", false}),
    [](const testing::TestParamInfo<TriggerCase>& row) { return row.param.name; });

TEST(RatesPolicyDecisions, TodaysRatesAndARunningDownloadAreAnsweredWithoutANewOne) {
    Preferences prefs;
    std::string today = "2018-09-12";
    // The clock captures today by reference, so the assignment further down moves the policy to
    // the next day.
    RatesPolicy policy(prefs, [&] { return today; });
    prefs.lastUpdateDate = "2018-09-12";
    EXPECT_EQ(policy.Decide(RatesTrigger::UpdateNow, "", false), RatesDecision::Current);
    // The date is still today's here, so the case also fixes the order of the checks: a running
    // download is reported before current rates are.
    EXPECT_EQ(policy.Decide(RatesTrigger::UpdateNow, "", true), RatesDecision::Busy);
    today = "2018-09-13";
    EXPECT_EQ(policy.Decide(RatesTrigger::UpdateNow, "", false), RatesDecision::Download);
}

TEST(RatesPolicyDecisions, SelectingCurrencyFiresOnceADayUnlessADownloadWasRunning) {
    Preferences prefs;                    // option 0: on selecting Currency
    prefs.lastUpdateDate = "2018-09-08";  // a weekend: the bank's newest is older
    std::string today = "2018-09-09";
    RatesPolicy policy(prefs, [&] { return today; });
    // A selection while another download runs does not use up the day.
    EXPECT_EQ(policy.Decide(RatesTrigger::SelectingCurrency, "Currency", true),
              RatesDecision::Busy);
    EXPECT_EQ(policy.Decide(RatesTrigger::SelectingCurrency, "Currency", false),
              RatesDecision::Download);
    EXPECT_EQ(policy.Decide(RatesTrigger::SelectingCurrency, "Currency", false),
              RatesDecision::Stay);
    // The user's own triggers are not limited by it.
    EXPECT_EQ(policy.Decide(RatesTrigger::StatusBar, "Currency", false), RatesDecision::Download);
    // A change of date is enough to let a selection fire again; the same policy object is used and
    // nothing resets it.
    today = "2018-09-10";
    EXPECT_EQ(policy.Decide(RatesTrigger::SelectingCurrency, "Currency", false),
              RatesDecision::Download);
}

TEST(RatesPolicyDecisions, AStoredOptionOutsideThePagesIsManual) {
    Preferences prefs;
    // One value below the range, the first one above it and one far above. A stored number of this
    // kind must not lead to a download at start-up.
    for (int stored : {-1, 3, 99}) {
        prefs.currencyUpdateOption = stored;
        EXPECT_EQ(UpdateOptionOf(prefs), CurrencyUpdateOption::Manual) << stored;
        EXPECT_EQ(RatesPolicy(prefs).AtStartUp(), RatesTrigger::None) << stored;
    }
    prefs.currencyUpdateOption = 1;
    EXPECT_EQ(RatesPolicy(prefs).AtStartUp(), RatesTrigger::StartUp);
}

struct AgeCase {
    const char* name;
    const char* lastUpdateDate;
    const char* today;
    const char* text;
    bool stale;
};
void PrintTo(const AgeCase& c, std::ostream* os) {
    *os << c.name;
}

class RatesAgeText : public testing::TestWithParam<AgeCase> {};

TEST_P(RatesAgeText, SaysHowOldAndWarnsAfterTheLimit) {
    const AgeCase& c = GetParam();
    // The 4 is the limit in days and still counts as fresh: four days are not stale, five are.
    const RatesAge age = DescribeRatesAge(c.lastUpdateDate, c.today, 4);
    EXPECT_EQ(age.text, c.text);
    EXPECT_EQ(age.stale, c.stale);
}

// From 2019-12-31 to 2020-03-01 there are 31 days of January, 29 of February and one more, 61 in
// all. A date that is in the future, malformed or not in the calendar is shown as it stands,
// without an age and without a warning.
INSTANTIATE_TEST_SUITE_P(
    Days, RatesAgeText,
    testing::Values(
        AgeCase{"Today", "2018-09-12", "2018-09-12", "Rates of 2018-09-12 (today)", false},
        AgeCase{"OneDay", "2018-09-12", "2018-09-13", "Rates of 2018-09-12 (1 day old)", false},
        AgeCase{"FourDaysIsTheLimit", "2018-09-12", "2018-09-16",
                "Rates of 2018-09-12 (4 days old)", false},
        AgeCase{"FiveDaysWarns", "2018-09-12", "2018-09-17",
                "Rates of 2018-09-12 (5 days old, out of date)", true},
        AgeCase{"AcrossAYearAndALeapDay", "2019-12-31", "2020-03-01",
                "Rates of 2019-12-31 (61 days old, out of date)", true},
        AgeCase{"NeverUpdated", "", "2018-09-12", "Built-in rates, never updated", false},
        AgeCase{"ADateAfterToday", "2018-09-13", "2018-09-12", "Rates of 2018-09-13", false},
        AgeCase{"NotADate", "12.09.2018", "2018-09-12", "Rates of 12.09.2018", false},
        AgeCase{"NoSuchDay", "2018-02-30", "2018-09-12", "Rates of 2018-02-30", false}),
    [](const testing::TestParamInfo<AgeCase>& row) { return std::string(row.param.name); });

TEST(CurrencyTriggers, TodayIsTheLocalDateAsTheDocumentWritesDates) {
    // Single-digit months and days are padded with a zero, as in the document. The policy compares
    // dates as texts, so an unpadded one would not match.
    EXPECT_EQ(DateText(2012, 8, 6), "2012-08-06");
    EXPECT_EQ(DateText(2026, 12, 31), "2026-12-31");
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The re-entrant form fills the caller's structure instead of a shared static one.
    localtime_r(&now, &local);
    std::string today = TodayDate();
    // Unless midnight passed in between.
    EXPECT_EQ(today, DateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

}  // namespace
